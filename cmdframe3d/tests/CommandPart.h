#pragma once
// A part document open in the windowless editor (with its undo manager) for the command tests
// and benchmarks: a 20 x 20 x 10 block made from a sketch, and the 6 x 6 outline of a boss drawn
// in a sketch on the block's top at (7, 7). The history starts empty.
#include "basekit/SPtr.h"
#include "geomix/MbPlacement3D.h"
#include "partmodel3d/PartObject.h"

#include <string>

class D3Document;
class D3DocumentEditor;
class IfComponent;
class PartRebuildResult;
namespace undoredo {
class IManager;
}

namespace cmdframe3d_tests {

class CommandPart
{
public:
    CommandPart();
    CommandPart(const CommandPart&) = delete;
    CommandPart& operator=(const CommandPart&) = delete;
    ~CommandPart();

    D3DocumentEditor& Editor() const { return *m_editor; }
    IfComponent& Top() const;
    PartRebuildResult& Part() const;
    undoredo::IManager& Undo() const;

    // The planar face of the part's body whose outward normal is `normal`; null when none is.
    SPtr<IfSomething> Face(const MbVector3D& normal) const;
    // The outline's sketch, as a pick finds it.
    SPtr<IfSomething> Outline() const;
    double Volume() const;
    // The part's objects as text.
    std::wstring Dump() const;
    // Adds an extrusion of the outline up by `depth` in one undo step, as the command does.
    bool AddBoss(double depth) const;

private:
    SPtr<PartObject> Sketch(const MbPlacement3D& placement, double size) const;

    D3Document* m_document;
    SPtr<D3DocumentEditor> m_editor;
    SPtr<PartObject> m_outline;
};

} // namespace cmdframe3d_tests
