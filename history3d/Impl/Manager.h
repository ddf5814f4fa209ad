#pragma once
// The undo manager of one document (see IManager for what callers rely on).
//
// Levels live in a vector whose last element is the top level; there is always at least one.
// The recording lock is a re-entrance guard, not a thread lock: Undo and Redo hold it while the
// commands change the model, so those changes never enter the history.
#include "history3d/DocumentWeakRef.h"
#include "history3d/IManager.h"
#include "history3d/Impl/UndoLevel.h"
#include "history3d/Impl/Utils.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace undoredo::impl {

class TransactionQueue;

class Manager final : public IManager
{
public:
    // The model subscriber of the outermost transaction (TransactionSubscribe.h).
    class TransactionQueueAndSubscribe;

    explicit Manager(D3Document* document);
    ~Manager() override;

    std::unique_ptr<ISequencingOfActions> BeginTransaction() override;
    void EnableRecording(bool enable) override;
    bool IsRecordingEnabled() const override { return m_recordingLock == 0; }
    void LockUndoRedo(bool lock) override;
    bool CanUndoRedo(bool undo) const override;
    void ClearHistory() override;
    void AddCommands(std::vector<std::unique_ptr<Command>> commands) override;
    bool AddCommand(std::unique_ptr<Command>&& command, bool snapshot) override;
    void SetMark(bool set) override;
    void NestLevel(bool open) override;
    bool IsNested() const override { return m_levels.size() > 1; }
    std::unique_ptr<ISequencingOfActions>
    CollapseSinceMark(bool newestFirst, std::function<bool(VexlorDocument*)> filter) override;
    void Undo() override;
    void Redo() override;
    void DropLastRedo() override;
    void DiscardSinceMark() override;
    void ClearLevel() override;
    void DiscardOpenTurn() override;
    bool IsTransactionOpen() const override { return m_levels.front().openStep != nullptr; }
    D3Document* GetDocument() const override { return m_document.Get(); }
    bool AddVariablesUndo(std::unique_ptr<MdUndoItem>& item, IfComponent& component) override;

    // Whether the top level has an open step.
    bool HasOpenStep() const { return Top().openStep != nullptr; }
    // How many steps the top level's undo (or redo) stack holds.
    int CountSteps(bool undo) const { return (undo ? Top().undo : Top().redo).Count(); }
    // Expires when the manager goes; what may outlive the manager (deferred recording) asks it.
    std::weak_ptr<Manager*> GetAliveToken() const { return m_alive; }

private:
    friend class TransactionQueue;

    UndoLevel& Top() { return m_levels.back(); }
    const UndoLevel& Top() const { return m_levels.back(); }
    // Runs the newest step of the top level's undo (or redo) stack and moves it to the other
    // stack; steps whose commands ran nowhere are passed over.
    void Execute(ExecuteType type);
    // The two ends of a transaction: opening gives the top level a new step unless recording is
    // locked or a step is open there already (answers whether it did); closing moves the top
    // level's open step onto its undo stack, clearing the redo stack, or drops it when empty.
    bool OpenStep();
    void CloseStep();
    // The transactions that opened a step and are not destroyed yet; each is orphaned when the
    // manager goes first.
    void Register(TransactionQueue& transaction) { m_transactions.push_back(&transaction); }
    void Unregister(TransactionQueue& transaction) { std::erase(m_transactions, &transaction); }

    DocumentWeakRef m_document;
    std::vector<UndoLevel> m_levels;
    std::int32_t m_recordingLock = 0;
    std::vector<TransactionQueue*> m_transactions;
    std::shared_ptr<Manager*> m_alive = std::make_shared<Manager*>(this);
};

} // namespace undoredo::impl
