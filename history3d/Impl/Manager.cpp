#include "history3d/Impl/Manager.h"

#include "history3d/Impl/TimingPoints.h"
#include "history3d/Impl/TransactionQueue.h"

#include "diagkit/Assert.h"

#include <algorithm>
#include <utility>

namespace undoredo {

std::unique_ptr<IManager> CreateManager(D3Document* document)
{
    return std::make_unique<impl::Manager>(document);
}

namespace impl {

namespace timelogger = vx3d::tests::timelogger;

Manager::Manager(D3Document* document) : m_document(document)
{
    m_levels.emplace_back();
}

Manager::~Manager()
{
    // Whatever still refers to the manager learns first that it is gone: deferred recording
    // that runs while the open transactions let go of their subscriptions records nothing.
    m_alive.reset();
    for (TransactionQueue* transaction : std::exchange(m_transactions, {}))
        transaction->Orphan();
    while (!m_levels.empty())
        m_levels.pop_back();
}

std::unique_ptr<ISequencingOfActions> Manager::BeginTransaction()
{
    if (!m_document.IsAlive())
        return nullptr;
    return std::make_unique<TransactionQueue>(*this);
}

bool Manager::OpenStep()
{
    if (m_recordingLock != 0 || Top().openStep)
        return false;
    Top().openStep = std::make_unique<TurnCommand>();
    return true;
}

void Manager::CloseStep()
{
    UndoLevel& level = Top();
    std::unique_ptr<TurnCommand> step = std::move(level.openStep);
    if (!step || step->IsEmpty())
        return;
    level.PushUndo(std::move(step));
    level.redo.Clear();
}

void Manager::EnableRecording(bool enable)
{
    if (!enable)
        ++m_recordingLock;
    else if (m_recordingLock > 0)
        --m_recordingLock;
}

void Manager::LockUndoRedo(bool lock)
{
    std::int32_t& undoRedoLock = Top().undoRedoLock;
    if (lock)
        ++undoRedoLock;
    else if (VX_ASSERT(undoRedoLock > 0))
        --undoRedoLock;
}

bool Manager::CanUndoRedo(bool undo) const
{
    const UndoLevel& level = Top();
    if (level.undoRedoLock != 0)
        return false;
    const StepRing& stack = undo ? level.undo : level.redo;
    return stack.Top() != nullptr && level.openStep == nullptr;
}

void Manager::ClearHistory()
{
    if (m_levels.empty())
        m_levels.emplace_back();
    while (m_levels.size() > 1)
        m_levels.pop_back();
    m_levels.front().undo.Clear();
    m_levels.front().redo.Clear();
}

void Manager::AddCommands(std::vector<std::unique_ptr<Command>> commands)
{
    const std::unique_ptr<ISequencingOfActions> transaction = BeginTransaction();
    for (std::unique_ptr<Command>& command : commands)
        AddCommand(std::move(command), false);
}

bool Manager::AddCommand(std::unique_ptr<Command>&& command, bool snapshot)
{
    if (!command)
        return false;
    if (m_recordingLock != 0)
        return true;
    const std::unique_ptr<ISequencingOfActions> transaction = BeginTransaction();
    TurnCommand* step = Top().openStep.get();
    if (!step)
        return false; // the document is gone: the command could never run
    Command& added = step->Add(std::move(command));
    if (snapshot)
        added.Snapshot();
    return true;
}

void Manager::SetMark(bool set)
{
    Top().mark = set ? Top().undo.Count() : -1;
}

void Manager::NestLevel(bool open)
{
    if (open) {
        m_levels.emplace_back();
        return;
    }
    if (m_levels.size() <= 1)
        return;

    UndoLevel& closing = Top();
    std::vector<std::unique_ptr<TurnCommand>> handed;
    while (std::unique_ptr<TurnCommand> step = closing.undo.Pop())
        handed.push_back(std::move(step));
    std::reverse(handed.begin(), handed.end());
    // A step still being recorded here holds changes already made: they go down with the
    // finished steps rather than being lost.
    if (!VX_ASSERT(!closing.openStep) && !closing.openStep->IsEmpty())
        handed.push_back(std::move(closing.openStep));
    m_levels.pop_back();

    UndoLevel& below = Top();
    for (std::unique_ptr<TurnCommand>& step : handed) {
        if (below.openStep) {
            below.openStep->Append(step->TakeCommands());
            continue;
        }
        below.PushUndo(std::move(step));
        below.redo.Clear();
    }
}

std::unique_ptr<ISequencingOfActions>
Manager::CollapseSinceMark(bool newestFirst, std::function<bool(VexlorDocument*)> filter)
{
    UndoLevel& level = Top();
    if (level.mark == -1)
        return nullptr;
    // Nothing could hold the folded step: the steps stay as they are, still marked.
    if (!VX_ASSERT(IsRecordingEnabled()))
        return nullptr;

    TurnCommand::CommandList collected;
    while (level.mark < level.undo.Count()) {
        std::unique_ptr<TurnCommand> step = level.undo.Pop();
        if (filter)
            step->Filter(filter);
        TurnCommand::CommandList commands = step->TakeCommands();
        if (newestFirst) {
            std::move(commands.begin(), commands.end(), std::back_inserter(collected));
        } else {
            std::move(collected.begin(), collected.end(), std::back_inserter(commands));
            collected = std::move(commands);
        }
    }
    level.mark = -1;

    if (collected.empty())
        return nullptr;
    std::unique_ptr<ISequencingOfActions> transaction = BeginTransaction();
    AddCommands(std::move(collected));
    return transaction;
}

void Manager::Undo()
{
    if (!VX_ASSERT(!Top().openStep))
        return;
    const timelogger::TstPOIDefinition<timelogger::poi::TransactionModel_POI> point(L"Undo");
    const timelogger::utility::CPoiTracer tracer(point);
    Execute(ExecuteType::Undo);
}

void Manager::Redo()
{
    if (!VX_ASSERT(!Top().openStep))
        return;
    const timelogger::TstPOIDefinition<timelogger::poi::TransactionModel_POI> point(L"Redo");
    const timelogger::utility::CPoiTracer tracer(point);
    Execute(ExecuteType::Redo);
}

void Manager::Execute(ExecuteType type)
{
    const bool undo = type == ExecuteType::Undo;
    ++m_recordingLock;
    while (std::unique_ptr<TurnCommand> step = undo ? Top().undo.Pop() : Top().redo.Pop()) {
        undo ? SetUndoInProgress(true) : SetRedoInProgress(true);
        D3Document* document = m_document.Get();
        const StepRun run =
            document ? ExecuteUndoCommand(document, step.get(), type) : StepRun::nothing;
        undo ? SetUndoInProgress(false) : SetRedoInProgress(false);
        // A refused step was not done: it stays where it was, to be tried again.
        const bool toUndoStack = run == StepRun::refused ? undo : !undo;
        if (toUndoStack)
            Top().PushUndo(std::move(step));
        else
            Top().PushRedo(std::move(step));
        if (run != StepRun::nothing)
            break;
    }
    m_recordingLock = m_recordingLock > 0 ? m_recordingLock - 1 : 0;
}

void Manager::DropLastRedo()
{
    Top().redo.Pop();
}

void Manager::DiscardSinceMark()
{
    UndoLevel& level = Top();
    if (level.mark != -1) {
        while (level.mark < level.undo.Count())
            level.undo.Pop();
    }
    level.mark = -1;
}

void Manager::ClearLevel()
{
    Top().undo.Clear();
    Top().redo.Clear();
}

void Manager::DiscardOpenTurn()
{
    Top().openStep.reset();
}

} // namespace impl
} // namespace undoredo
