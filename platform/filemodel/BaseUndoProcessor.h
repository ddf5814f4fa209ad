#pragma once
// The host's undo base: what the host asks of a document's undo engine without knowing it.
//
// Both flags are false after construction. Only the engine that derives from this class sets
// them, and only while it runs a step backwards (undo) or forwards (redo); the host and the
// model read them to tell a change made by undo or redo from a change made by the user.
// Not thread-safe: the engine and its readers run on the UI thread.
class BaseUndoProcessor
{
public:
    bool IsUndoInProgress() const { return m_undoInProgress; }
    bool IsRedoInProgress() const { return m_redoInProgress; }

protected:
    BaseUndoProcessor() = default;
    BaseUndoProcessor(const BaseUndoProcessor&) = delete;
    BaseUndoProcessor& operator=(const BaseUndoProcessor&) = delete;
    // Never deleted through this base: the engine's owner holds the engine's own interface.
    ~BaseUndoProcessor() = default;

    void SetUndoInProgress(bool inProgress) { m_undoInProgress = inProgress; }
    void SetRedoInProgress(bool inProgress) { m_redoInProgress = inProgress; }

private:
    bool m_undoInProgress = false;
    bool m_redoInProgress = false;
};
