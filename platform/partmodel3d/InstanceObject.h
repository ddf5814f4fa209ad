#pragma once
// Instance objects: the objects of an assembly's part list that insert other documents
// (IfAssmComponent). Their kind is "PartInstance", object type 0. Its record keeps the placement
// ("placement"), the simplified load type ("loadType"), whether it is a copy of another
// instance ("componentCopy") and its states ("fixed", "flexible", "flexibleValue",
// "levelDependence", "addNum", "instanceSetting", "observeSourceFile", "layoutGeometry",
// "createSpcObject", "revealComposition"; see IfAssmComponent); the source is held by the object
// itself, since it is an open document rather than a parameter.
//
// The kind is registered by its class name, so that the document file reads instances; one made
// that way shows nothing until it is given its source (SetSource).
#include <memory>
#include <string>

#include "basekit/SPtr.h"
#include "geomix/MbPath.h"
#include "partmodel3d/IfComponent.h"
#include "partmodel3d/PartObject.h"

class IfAssmComponent;
class UniqueName;

namespace model::instance {

// What an instance shows and what keeps it open: the top component of the source embodiment,
// and a hold on the source's document, given up after the component.
// The file name and the embodiment path say where the source is to be found again: the document
// file keeps them, also for a source that could not be found when the file was read.
// A local source is a copy of no file that the assembly owns (MakeInstancesLocal): the
// assembly's own file keeps it whole.
struct Source
{
    std::shared_ptr<void> hold;
    SPtr<IfComponent> top;
    std::wstring fileName;
    MbPath embodimentPath;
    bool local = false;
};

const std::shared_ptr<const KindInfo>& GetKind();

// A new instance object outside any part, named from `names`, showing the source at the
// placement, fully loaded.
SPtr<PartObject> Make(UniqueName& names, Source source, const MbPlacement3D& placement);

// A copy of an instance object, outside any part, named from `names`: it shows the same source,
// sharing the original's hold on it, at the same placement and load type, and is marked as a
// component copy. Null when the object is not an instance.
SPtr<PartObject> MakeCopy(UniqueName& names, const PartObject& instance);
// The same, under the given name rather than the one of its id (the copies an array generates).
SPtr<PartObject> MakeCopy(UniqueName& names, const PartObject& instance, const MbName& name);

// The source an instance object shows; null for an object that is not an instance.
const Source* GetSource(const PartObject& instance);

// The instance that inserts the component; null for a component no instance inserts.
IfAssmComponent* OfComponent(const IfComponent* component);

// Whether the object is an instance object.
bool IsInstance(const PartObject& object);

// Gives an instance object another source (the old one is let go); for the controllers, inside a
// model change. False for an object that is not an instance.
bool SetSource(PartObject& instance, Source source);

} // namespace model::instance
