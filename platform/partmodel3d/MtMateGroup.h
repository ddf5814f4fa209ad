#pragma once
// The mates of an assembly as one (class "MtMateGroup", object type 96): the mate objects of the
// assembly's own part in list order, solved together by mate_solver::Solve with the assembly's
// instances as bodies (the assembly itself a fixed body; fixed instances fixed). A group is a
// view made when needed over the assembly's own component; what lasts between preparing a mate
// and confirming or cancelling it (the temporary mate, its solve's result, the places kept to
// put back) is the model's MateGroupState.
//
// A sub-assembly moves as one body, unless its instance is flexible (IfAssmComponent::GetFlexible
// 1): then the instances of its source are bodies of their own too, held by the sub-assembly's
// own mates, and a solve moves them inside it. Their places are the source document's (as every
// change through an inserted component is), so a source shown by two instances of the assembly
// stays rigid: its instances have one place only. State 2 (as the source says) is rigid, since
// no document says so here.
#include <vector>

#include "basekit/SPtr.h"
#include "geomix/ComponentPath.h"
#include "geomix/MbPlacement3D.h"
#include "geomix/solver/MateSolver.h"
#include "partmodel3d/ObjectRef.h"

class IfAssmComponent;
class IfComponent;
class PartObject;

namespace model {

class D3Model;

struct MateGroupState
{
    SPtr<PartObject> tempMate;
    int tempError = mate_solver::GCM_RESULT_Moved;
    // The places of the movable components when the temporary mate was first prepared.
    bool kept = false;
    std::vector<ComponentPath> keptPaths;
    std::vector<MbPlacement3D> keptPlacements;
};

} // namespace model

// Whether two places of a component are the same within the length tolerance (Math::region):
// the origins by at most, each axis coordinate by less than it. A solve moves, and a kept place
// is put back, only beyond it.
bool IsSamePlace(const MbPlacement3D& a, const MbPlacement3D& b);

class MtMateGroup
{
public:
    // The group of an assembly's own component; IsValid is false for any other component.
    explicit MtMateGroup(IfComponent& assembly);

    bool IsValid() const { return m_valid; }
    IfComponent& GetAssembly() const { return m_assembly; }

    // The mate objects of the assembly's part, in list order.
    std::vector<PartObject*> GetMates() const;
    // The mates with a reference to the component or to a component below it.
    std::vector<PartObject*> FindMatesByComp(const IfComponent& component) const;
    // The models whose instances a solve may move: the assembly's, then those of the sources of
    // its flexible sub-assemblies; none for a group that is not valid.
    std::vector<model::D3Model*> GetModels() const;
    // Every component the solver may move (the instances not fixed, and those of the sources of
    // flexible sub-assemblies, by their paths through the sub-assembly) with its placement (in
    // the frame of the assembly that lists it).
    void GetPlaceKeeper(std::vector<ComponentPath>& paths,
                        std::vector<MbPlacement3D>& placements) const;

    // What a mate holds of a reference, in the frame of the body it moves with: the index of
    // that body (0 the assembly itself, then its instances in list order, then the instances of
    // each flexible sub-assembly's source in the order of the sub-assemblies) and the geometry.
    // False for a reference whose component, object or geometry is gone or cannot be mated.
    bool GetMatingGeometry(const ObjectRef& reference, std::size_t& body,
                           mate_solver::MatingGeometry& geometry) const;

    // Solves the enabled mates that are not excluded and tie no excluded instance (with those of
    // the flexible sub-assemblies' sources), with `extra` as well (a mate not listed, or one
    // listed standing in for itself), without changing the model: the result and the new
    // placements of the instances that move (an instance of a flexible sub-assembly's source in
    // the frame of the sub-assembly). `failing` gets the mates that caused an error.
    // A mate whose references cannot be found gives 3 (incompatible).
    int Solve(std::vector<std::pair<IfAssmComponent*, MbPlacement3D>>& moves,
              PartObject* extra = nullptr, std::vector<PartObject*>* failing = nullptr) const;

    PartObject* GetTempMate() const;
    int GetTempMateError() const;
    model::MateGroupState& GetState() const;

private:
    // A body of a solve beside the assembly itself.
    struct Body
    {
        PartObject* object;
        std::size_t holder; // the flexible sub-assembly's body; 0 for an instance of the assembly
        ComponentPath path; // from the assembly
    };
    std::vector<Body> Bodies() const;
    bool MatingGeometryIn(const std::vector<Body>& bodies, const ObjectRef& reference,
                          std::size_t& body, mate_solver::MatingGeometry& geometry) const;

    IfComponent& m_assembly;
    bool m_valid;
};
