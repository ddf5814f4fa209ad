#pragma once
// The one set of naming rules of the kernel: builders name what they make with it, and callers
// that look an item up by name predict the name with it. Names never depend on shape order or
// addresses, only on what made the item, so a face keeps its name when a depth or a radius
// changes.
//
// - An item made from one input: base [main, input] (MakeName). A sketch edge is named from
//   its segment's simple name, a body from its shell-thread id.
// - A face of a sweep or a primitive: base [main, generator], extra [role]. The generator of a
//   lateral face is the simple name of the profile segment it was swept from; that of a start
//   or end cap is the smallest simple name of its region's outer contour. A box and a cylinder
//   are named as the extrusion of their base would be (box sides: generators 1-4 from the -Y
//   side round counter-clockwise; cylinder wall: generator 1).
// - A face that an operation modifies or splits keeps its name; the extra pieces of a split
//   get the first free cut index (third base id).
// - An edge: base [main of A, hash of A], extra [edge tag, main of B, hash of B], with A and B
//   its two faces in name order (B = A on a seam, no B on a sheet's border).
// - A vertex: base [main of F1, hash of F1], extra [vertex tag, then main and hash of each
//   further face], over its faces in name order.
// Items whose names coincide are told apart by cut indices in the order of their position.
#include "basekit/SPtr.h"
#include "geomix/MbName.h"
#include "geomix/VersionContainer.h"

#include <vector>

class MbTopologyItem;

// Tags in the first extra id that say how a face, edge or vertex was made.
enum class MbItemRole : SimpleName {
    lateralFace = 1, // swept from a profile segment
    startFace = 2,   // the profile in its start position
    endFace = 3,     // the profile in its end position
    unnamedFace = 4, // no history reached it (named from the operation alone)
    blendFace = 5,   // a fillet or chamfer face, generator: its edge's or vertex's name hash
    offsetFace = 6,  // a face offset from a face of the body, generator: its source's name hash
    copyFace = 7,    // a face of a moved copy, generator: its source's name hash
    faceEdge = 16,   // where two faces meet
    faceVertex = 17, // where faces meet in a point
};

class MbNameMaker
{
public:
    explicit MbNameMaker(SimpleName mainName, const VersionContainer& version =
                                                  VersionContainer::defaultVersionContainer());

    SimpleName GetMainName() const { return m_mainName; }
    void SetMainName(SimpleName mainName) { m_mainName = mainName; }
    // The naming version the object was built with; kept and saved by the model so that old
    // files keep their names.
    const VersionContainer& GetVersionContainer() const { return m_version; }

    // [main, simpleName].
    MbName MakeName(SimpleName simpleName) const;
    void MakeName(SimpleName simpleName, MbTopologyItem& item) const;
    // A bare item that carries a name, for callers that predict a name to look it up.
    static SPtr<MbTopologyItem> CreateTopologyProxy();

    MbName MakeFaceName(SimpleName generator, MbItemRole role) const;
    // faceB null: an edge on the border of a sheet.
    static MbName MakeEdgeName(const MbName& faceA, const MbName* faceB);
    static MbName MakeVertexName(std::vector<const MbName*> faces);
    // The name with the cut index as its third base id (two base ids filled up as by
    // MbName::SetCutIndex), its extra ids kept.
    static MbName MakeCutName(const MbName& name, SimpleName cutIndex);
    // Whether a comes before b in the name order used above (ids word by word, then base size).
    static bool NameLess(const MbName& a, const MbName& b);

private:
    SimpleName m_mainName;
    VersionContainer m_version;
};
