#pragma once
// Controller operations on assembly instances. Create makes an instance object; the others
// return a ModelAction (ModelAction.h) over the assembly's model that checks its arguments when
// it runs, offers its notification for veto, changes the model and answers 1, or answers 0 and
// changes nothing.
//
// An instance keeps its source document open through the document registrar (D3DocRegistrar):
// one hold per instance (shared with its copies, model::instance::MakeCopy), given up when the
// instance and its copies let the source go; the last hold deletes the document. An instance is
// refused wherever it would make an assembly show itself: its source may not be the assembly's
// document nor show it at any depth.
//
// Kinds sent and the fields they fill: platform/README.md.
#include <string>

#include "basekit/SPtr.h"
#include "geomix/MbPath.h"
#include "geomix/MbPlacement3D.h"
#include "modelctl3d/ModelAction.h"
#include "partmodel3d/InstanceObject.h"
#include "partmodel3d/SALoadType.h"

class D3Document;
class IfAssmComponent;
class IfComponent;
class PartObject;

namespace controller::instance {

// A new instance object, outside any part, of the embodiment at the path of the source document,
// at the placement, named for the assembly whose component is given; it holds the source open.
// Null when the component is not an assembly's own component or the source has no such
// embodiment.
SPtr<PartObject> Create(IfComponent& assembly, D3Document& source, const MbPath& embodimentPath,
                        const MbPlacement3D& placement);

// Adds an instance object that is in no part to the end of the assembly's part (after the
// roll-back object when there is one), as controller::feature::Add does.
ModelActionPtr Add(IfComponent& assembly, IfAssmComponent& instance);

// Makes a listed instance show the embodiment at the path of another source (or another
// embodiment of the same one); the old source is let go.
ModelActionPtr ChangeSourceDoc(IfAssmComponent& instance, D3Document& source,
                               const MbPath& embodimentPath);

// Makes a listed instance show another embodiment of the document it shows, announced as a
// change of the current embodiment of the instance's component (D3NotifySetCurrentEmbodiment:
// that component, the source document, the path). 0 when the source has no such embodiment;
// 1 without a notification when the instance shows it already.
ModelActionPtr ShowEmbodiment(IfAssmComponent& instance, const MbPath& embodimentPath);

// The same with the source named by its file: the open document of that file, else the file
// read. A file that cannot be read, or a source refused, changes nothing (0); a document read
// for a refused source is let go.
ModelActionPtr ChangeSourceDoc(IfAssmComponent& instance, const std::wstring& fileName,
                               const MbPath& embodimentPath);

// Gives a listed instance a source it showed before, as undo keeps it (also one not found),
// with its observe-source-file flag; no check is made of a source once shown.
ModelActionPtr RestoreSource(IfAssmComponent& instance, model::instance::Source source,
                             bool observe);

// Sets the simplified load type of a listed instance (also when it has it already).
ModelActionPtr SetLoadType(IfAssmComponent& instance, SALoadType loadType);

} // namespace controller::instance
