#pragma once
// Undo records of the bindings of assembly instances to their source files.
//
// ExternalSourceFileBind keeps, per instance, its path from the record's component, the file
// and embodiment it shows and its observe-source-file flag, as they were before the change; its
// undo gives every instance still there its source by file name (ChangeSourceDoc) and its flag
// back, all in one lock. It also keeps each source held, so the document is found open again
// (and one that was never saved, which no name finds, is given back as it was). Its redo does
// nothing: DeleteInstancesBind deletes the bindings again, MakeComponentSelf makes the
// instances local again.
#include <string>
#include <vector>

#include "geomix/ComponentPath.h"
#include "geomix/MbPath.h"
#include "history3d/Command.h"
#include "partmodel3d/InstanceObject.h"

class IfAssmComponent;
class IfComponent;

namespace undoredo::impl {

struct InstanceSourceFileBindParams
{
    ComponentPath path;
    std::wstring fileName;
    MbPath embodimentPath;
    bool observe = false;
    model::instance::Source source;
};

// The bindings of the instances as they are now, with their paths from `component`.
std::vector<InstanceSourceFileBindParams>
MakeBindParams(IfComponent& component, const std::vector<IfAssmComponent*>& instances);

class ExternalSourceFileBind : public Command
{
public:
    ExternalSourceFileBind(const CommandLocation& location,
                           std::vector<InstanceSourceFileBindParams> bindings);

    bool Undo() override { return RestoreBindings(); }

    // True, doing nothing, when the component is gone.
    bool RestoreBindings();

protected:
    // The instances still found at the kept paths below the component, in order.
    std::vector<IfAssmComponent*> FoundInstances(IfComponent& component) const;

private:
    std::vector<InstanceSourceFileBindParams> m_bindings;
};

class DeleteInstancesBind final : public ExternalSourceFileBind
{
public:
    using ExternalSourceFileBind::ExternalSourceFileBind;

    bool Redo() override { return DeleteBindings(); }

    // False when the component or its assembly is gone.
    bool DeleteBindings();
};

class MakeComponentSelf final : public ExternalSourceFileBind
{
public:
    using ExternalSourceFileBind::ExternalSourceFileBind;

    // True, doing nothing, when the component is gone.
    bool Redo() override;
};

} // namespace undoredo::impl
