#include "history3d/Command.h"

namespace undoredo {

Command::Command(const CommandLocation& location) : m_location(location) {}

Command::~Command() = default;

bool Command::IsEnabled() const
{
    return m_enabled;
}

void Command::SetEnabled(bool enabled)
{
    m_enabled = enabled;
}

bool Command::Redo()
{
    return true;
}

void Command::AfterRedo() {}

bool Command::Undo()
{
    return true;
}

void Command::AfterUndo() {}

void Command::Snapshot() {}

bool Command::Read(IfVexlorRWModel*)
{
    return true;
}

bool Command::Write(IfVexlorRWModel*)
{
    return true;
}

void Command::AfterRead() {}

void Command::AfterWrite() {}

} // namespace undoredo
