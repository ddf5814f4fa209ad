#pragma once
// Creating a new component (a new part or subassembly document) inside an assembly component:
// its document is made, saved to its file and inserted as an instance at a placement.
#include <cstdint>

#include "basekit/OldString.h"
#include "basekit/SPtr.h"
#include "geomix/MbPlacement3D.h"
#include "modelstore3d/VariantMarking.h"
#include "uishell/SysDocumentType.h"

class IfAssmComponent;
class IfComponent;
class IfD3Editor;

struct MakeComponentDescription
{
    // The component has no file of its own: no file name is asked for, checked or written.
    static constexpr std::uint8_t noFile = 0x01;
    // After creation the component becomes one of layout geometry.
    static constexpr std::uint8_t layoutGeometry = 0x02;
    // The user is asked for the file name even when the description has one.
    static constexpr std::uint8_t askFileName = 0x08;

    old::string name;
    VariantMarking marking;
    old::string fileName;
    std::uint8_t flags = 0;
};

// The new instance inserted into parent at the placement, or null: when the user cancels the
// file choice, the file name is empty, the type is no 3D document type or the new document
// cannot be written. A file name of a document that is open already inserts that document:
// nothing is made or written then.
SPtr<IfAssmComponent> MakeNewSaveComponent(IfComponent& parent, const MbPlacement3D& placement,
                                           SysDocumentType type,
                                           const MakeComponentDescription& description);

// The same at the global placement, as one change of the editor's document.
SPtr<IfAssmComponent> MakeNewComponent(IfD3Editor& editor, IfComponent& parent,
                                       SysDocumentType type,
                                       const MakeComponentDescription& description);
