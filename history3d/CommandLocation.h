#pragma once
// Where an undo command applies: the document of the manager that recorded it and the paths
// that find its component again. A command keeps no pointer to its component; each time it
// runs, the component is found again from the location, or the command is skipped.
#include "history3d/DocumentWeakRef.h"

#include "geomix/ComponentPath.h"
#include "geomix/MbPath.h"

#include <optional>

class IfComponent;
class VexlorDocument;

namespace undoredo {

class IManager;

struct CommandLocation
{
    DocumentWeakRef document;
    // Ids of the components from the document's top component down to the component; empty for
    // the top component itself.
    ComponentPath componentPath;
    MbPath componentEmbodimentPath;
    MbPath topEmbodimentPath;
};

// The location of the component for the manager, present only while recording is enabled and
// only when the location finds exactly this component again.
std::optional<CommandLocation> MakeCommandLocation(IManager& manager, IfComponent& component);

// Fills the three paths of the component as seen from the document; leaves them empty when the
// component cannot be placed in it.
void FillCommandLocation(IfComponent& component, D3Document* document, ComponentPath& componentPath,
                         MbPath& componentEmbodimentPath, MbPath& topEmbodimentPath);

// The component the location designates now, or null.
IfComponent* ResolveCommandLocation(const CommandLocation& location);

// The document that holds the component at the path below the top component, or null.
VexlorDocument* FindComponentDocument(IfComponent* top, const ComponentPath& componentPath);
// The document that holds the location's component (FindComponentDocument below the top
// component of the location's document), or null.
D3Document* FindCommandDocument(const CommandLocation& location);

} // namespace undoredo
