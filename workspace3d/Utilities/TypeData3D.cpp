#include "workspace3d/Utilities/TypeData3D.h"

#include "geomix/topology/MbCurveEdge.h"
#include "geomix/topology/MbFace.h"
#include "geomix/topology/MbVertex.h"
#include "partmodel3d/PartObject.h"
#include "partmodel3d/PartPrimitive.h"

#include <memory>

namespace {

struct Row
{
    const char* name;
    unsigned editCommand;
    unsigned popupMenu;
    unsigned cursorId;
    unsigned objectType;
};

// The kinds of object the model has, in the table's order: class name, edit command, context
// menu, cursor, object type.
constexpr Row rows[] = {
    {"Detail3D", 10463, 15200, 0, 0},
    {"PartInstance", 10441, 15373, 234, 0},
    {"Assembly3D", 10463, 15372, 0, 53},
    {"AssemblyInstance", 10441, 15375, 234, 53},
    {"BaseCPlane", 0, 15201, 211, 1},
    {"OffsetCPlane", 10398, 15202, 211, 2},
    {"CPlane3Vertices", 10399, 15202, 211, 3},
    {"CPlaneAngle", 10400, 15202, 211, 4},
    {"CPlaneParallel", 10402, 15202, 211, 6},
    {"CPlaneEdgePoint", 10401, 15202, 211, 5},
    {"CPlanePerpendicular", 10403, 15202, 211, 7},
    {"CPlaneNormalToSurface", 10404, 15202, 211, 8},
    {"CPlaneTangentToSurface", 10405, 15202, 211, 49},
    {"CPlaneLineToEdge", 10406, 15202, 211, 47},
    {"CPlaneLineToFlat", 10407, 15202, 211, 48},
    {"SpiralCylindric", 10408, 15360, 216, 62},
    {"SpiralConic", 10409, 15360, 216, 63},
    {"CPolygonalLine3D", 10410, 15365, 216, 64},
    {"CSpline3D", 10411, 15365, 216, 65},
    {"BaseCPlacement", 0, 15203, 229, 50},
    {"CAxis2Vertices", 10414, 15204, 210, 9},
    {"CAxis2Planes", 10415, 15204, 210, 46},
    {"CAxisOperation", 10416, 15204, 210, 10},
    {"CAxisConeFace", 10417, 15204, 210, 11},
    {"CAxisEdge", 10418, 15204, 210, 12},
    {"CPoint3D", 10317, 15284, 220, 103},
    {"ControlPoint", 10490, 15285, 215, 101},
    {"ConjunctivePoint", 10491, 15285, 215, 102},
    {"Sketch", 8965, 15205, 212, 13},
    {"BaseEvolution", 10379, 15208, 0, 16},
    {"BaseLoft", 10380, 15208, 0, 17},
    {"BossExtrusion", 10377, 15207, 0, 19},
    {"BossRevolve", 10378, 15207, 0, 20},
    {"BossEvolution", 10379, 15208, 0, 21},
    {"BossLoft", 10380, 15208, 0, 22},
    {"CutExtrusion", 10386, 15207, 0, 23},
    {"CutRevolve", 10387, 15207, 0, 24},
    {"CutEvolution", 10388, 15208, 0, 25},
    {"CutLoft", 10389, 15208, 0, 26},
    {"FilletOperation", 10390, 15208, 0, 28},
    {"ChamferOperation", 10391, 15208, 0, 29},
    {"RibOperation", 10392, 15207, 0, 30},
    {"DraftOperation", 10393, 15207, 0, 54},
    {"ShellOperation", 10396, 15208, 0, 33},
    {"PartVertex", 0, 15213, 215, 43},
    {"PartEdge", 0, 15212, 214, 41},
    {"PartFace", 0, 15211, 213, 39},
    {"MtMateGroup", 0, 15409, 0, 96},
    {"MtMateConstraint", 0, 15380, 0, 95},
    {"SymbolicThread", 10426, 15343, 219, 55},
    {"CircularArrayComponent", 10455, 15210, 0, 58},
    {"MeshArrayComponent", 10456, 15210, 0, 59},
    {"EvolutionSurface", 10613, 15207, 218, 74},
    {"LoftSurface", 10469, 15207, 218, 76},
    {"PartMacro", 10804, 15383, 0, 94},
    {"CMiddlePlane", 10489, 15202, 211, 100},
    {"AggregateOperation", 10465, 15208, 0, 107},
    {"BaseCAxis", 0, 15392, 210, 110},
    {"CLocalCSOrientParamAxis", 10532, 15393, 229, 111},
    {"CLocalCSOrientParamByObject", 10521, 15393, 229, 111},
    {"Arc3D", 10789, 15365, 216, 132},
    {"TrimmedCurveOperation", 10524, 15365, 216, 134},
    {"FilletCurveOperation", 10525, 15365, 216, 135},
    {"ConnectCurveOperation", 10523, 15365, 216, 133},
    {"CurveCrossing", 10541, 15435, 216, 139},
    {"RangingOperation", 10530, 15208, 0, 137},
    {"PointsArrayOnCurve", 10552, 15397, 220, 145},
    {"PointsArrayFromFile", 10551, 15396, 220, 147},
    {"OffsetCurve3D", 10553, 15435, 216, 148},
    {"CAxis1PointDirection", 10560, 15204, 210, 156},
    {"CUnhistoredCurve3D", 0, 15399, 216, 157},
    {"ReliefOperation", 63804, 15208, 0, 327},
    {"CVector3D", 10713, 15208, 0, 161},
    {"PlaneTangentAtPoint", 10576, 15202, 211, 164},
    {"PlaneByPlaneCurve", 10577, 15202, 211, 165},
    {"PointsArrayOnSurface", 10578, 15397, 220, 166},
    {"Contour3D", 10596, 15365, 216, 183},
    {"Curve2Projection", 10597, 15435, 216, 185},
    {"CurveByLaw", 10598, 15365, 216, 186},
    {"BodyReposition", 10599, 15208, 0, 190},
    {"IsoParamCurve", 10601, 15365, 216, 187},
    {"OutLineCurve", 10384, 15435, 216, 188},
    {"SplineOnSurface", 10385, 15365, 216, 189},
    {"IsoParamCurvesSet", 10602, 15397, 216, 191},
    {"ProjectionCurve", 10604, 15435, 216, 192},
    {"LineSegment3D", 10788, 15365, 216, 195},
    {"HoleOper3D", 10627, 15208, 0, 207},
    {"DynamicCrossSection", 10732, 15365, 229, 209},
    {"ZoneCoordPar", 10639, 15412, 235, 212},
    {"ZoneObjectPar", 10640, 15412, 235, 212},
    {"ZoneFreePar", 10641, 15412, 235, 212},
    {"ZoneRegularDivPar", 10641, 15413, 235, 213},
    {"ZonePlanesDivPar", 10649, 15413, 235, 213},
    {"D3Zones", 0, 15417, 235, 227},
    {"CollectionCopyGeometry", 10657, 15216, 0, 222},
    {"CWireFrame3D", 0, 15419, 212, 229},
    {"ExtrusionOperation", 10377, 15207, 0, 238},
    {"RevolveOperation", 10378, 15207, 0, 239},
    {"CutOperation", 10677, 15208, 0, 240},
    {"EvolutionOperation", 10379, 15208, 0, 241},
    {"LoftOperation", 10380, 15208, 0, 242},
    {"FullFilletOperation", 10444, 15208, 0, 251},
    {"D3AxisObject", 10516, 15381, 210, 252},
    {"SplitSolidOp", 10499, 15208, 0, 263},
    {"VertexAndHeightSupports", 63704, 15365, 216, 273},
    {"VertexAndPointOnCurveSupports", 63705, 15365, 216, 273},
    {"TangentsAndHeightSupports", 63706, 15365, 216, 273},
    {"TangentsAndPointOnCurveSupports", 63707, 15365, 216, 273},
    {"ExtensionCurve", 63708, 15365, 216, 281},
    {"DraftFromEdges", 63714, 15207, 0, 282},
    {"WrappedCurve", 63716, 15450, 216, 285},
    {"UnwrappedCurve", 63717, 15450, 216, 286},
    {"UnhistoriedConstrPlane", 0, 15202, 211, 287},
    {"MultiSplines", 10540, 15441, 216, 289},
    {"PipeOperation", 63790, 15208, 0, 321},
    {"MiddleLine3D", 63798, 15435, 216, 323},
    {"MeshOperation3D", 10702, 15457, 238, 324},
};

std::unique_ptr<ApGlobalTypeData3D>& Owner()
{
    static std::unique_ptr<ApGlobalTypeData3D> table;
    return table;
}

} // namespace

TypeData3D* ApGlobalTypeData3D::FindByKey(std::uint16_t key)
{
    for (TypeData3D& entry : m_entries)
        if (entry.key == key)
            return &entry;
    return nullptr;
}

TypeData3D* ApGlobalTypeData3D::FindByType(unsigned objectType)
{
    TypeData3D* found = nullptr;
    for (TypeData3D& entry : m_entries)
        if (entry.objectType == objectType)
            found = &entry;
    return found;
}

std::uint16_t GetTypeKey3D(std::string_view name)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(name.data());
    const std::size_t n = name.size();
    auto key = static_cast<std::uint16_t>(n);
    for (std::size_t i = 0; i + 1 < n; i += 2)
        key ^= static_cast<std::uint16_t>(bytes[i] | (bytes[i + 1] << 8));
    if (n % 2 == 1)
        key ^= bytes[n - 1];
    return key;
}

ApGlobalTypeData3D* GetGlobalTypeData3D()
{
    if (!Owner()) {
        auto table = std::make_unique<ApGlobalTypeData3D>(unsigned(std::size(rows)));
        for (const Row& row : rows)
            table->Append({GetTypeKey3D(row.name), row.editCommand, row.popupMenu, row.cursorId,
                           row.objectType});
        Owner() = std::move(table);
    }
    return Owner().get();
}

std::string PureClassName3D(const IfSomething& object)
{
    if (const auto* part = dynamic_cast<const PartObject*>(&object)) {
        const model::KindInfo& kind = part->GetKind();
        std::string name = kind.classNameOf ? kind.classNameOf(part->GetRecord()) : std::string();
        return name.empty() ? kind.className : name;
    }
    if (const auto* primitive = dynamic_cast<const model::PartPrimitive*>(&object)) {
        const MbTopologyItem& item = primitive->GetItem();
        if (dynamic_cast<const MbFace*>(&item))
            return "PartFace";
        if (dynamic_cast<const MbCurveEdge*>(&item))
            return "PartEdge";
        if (dynamic_cast<const MbVertex*>(&item))
            return "PartVertex";
    }
    return {};
}

TypeData3D* FindTypeData3D(const IfSomething& object)
{
    const std::string name = PureClassName3D(object);
    return name.empty() ? nullptr : GetGlobalTypeData3D()->FindByKey(GetTypeKey3D(name));
}

unsigned GetEditCommandOfType3D(CompTrObject<IfSomething>& object)
{
    if (!object.obj || !object.component)
        return 0;
    const TypeData3D* entry = FindTypeData3D(*object.obj);
    return entry ? entry->editCommand : 0;
}

unsigned GetPopupOfType3D(const IfSomething& object)
{
    const TypeData3D* entry = FindTypeData3D(object);
    return entry ? entry->popupMenu : 0;
}
