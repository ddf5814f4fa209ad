#pragma once
// Undo commands of the tests' own: each writes what is done to it into a shared journal, and a
// fixture with one part document and its undo manager.
#include "history3d/Command.h"
#include "history3d/IManager.h"

#include "modelstore3d/D3Document.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace undoredo::tests {

using Journal = std::vector<std::string>;

class JournalCommand : public Command
{
public:
    JournalCommand(const CommandLocation& location, std::string name, Journal& journal)
        : Command(location), m_name(std::move(name)), m_journal(journal)
    {
    }
    ~JournalCommand() override { m_journal.push_back("destroy " + m_name); }

    bool Undo() override
    {
        m_journal.push_back("undo " + m_name);
        if (onRun)
            onRun();
        return true;
    }
    void AfterUndo() override { m_journal.push_back("after undo " + m_name); }
    bool Redo() override
    {
        m_journal.push_back("redo " + m_name);
        if (onRun)
            onRun();
        return true;
    }
    void AfterRedo() override { m_journal.push_back("after redo " + m_name); }
    void Snapshot() override { m_journal.push_back("snapshot " + m_name); }

    // Called from Undo and Redo, to act on the model or the manager while the step runs.
    std::function<void()> onRun;

private:
    std::string m_name;
    Journal& m_journal;
};

class UndoManagerTest : public testing::Test
{
protected:
    UndoManagerTest() : top(*document->GetTopComponent(false)) {}

    std::unique_ptr<JournalCommand> Make(std::string name)
    {
        const std::optional<CommandLocation> location = MakeCommandLocation(*manager, top);
        EXPECT_TRUE(location);
        return std::make_unique<JournalCommand>(location.value_or(CommandLocation{}),
                                                std::move(name), journal);
    }

    // Records one step holding one command per name.
    void Record(std::initializer_list<std::string> names)
    {
        const std::unique_ptr<ISequencingOfActions> transaction = manager->BeginTransaction();
        for (const std::string& name : names)
            manager->AddCommand(Make(name), false);
    }

    // Records one step per name.
    void RecordSteps(int count, const std::string& prefix = "s")
    {
        for (int i = 1; i <= count; ++i)
            Record({prefix + std::to_string(i)});
    }

    // The commands that one Undo (or Redo) ran: their "undo" or "redo" entries.
    Journal Run(bool undo)
    {
        journal.clear();
        undo ? manager->Undo() : manager->Redo();
        Journal ran;
        for (const std::string& entry : journal) {
            if (entry.rfind("undo ", 0) == 0 || entry.rfind("redo ", 0) == 0)
                ran.push_back(entry);
        }
        return ran;
    }

    // Undoes everything; the names undone, newest first.
    Journal UndoAll()
    {
        Journal undone;
        while (manager->CanUndoRedo(true)) {
            for (const std::string& entry : Run(true))
                undone.push_back(entry.substr(std::string("undo ").size()));
        }
        return undone;
    }

    Journal journal; // first in, last out: commands write into it while they are destroyed
    std::unique_ptr<D3Document> document = D3Document::Create(SysDocumentType::dt_3DPart);
    std::unique_ptr<IManager> manager = CreateManager(document.get());
    IfComponent& top;
};

} // namespace undoredo::tests
