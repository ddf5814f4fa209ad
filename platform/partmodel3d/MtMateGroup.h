#pragma once
// The mates of an assembly as one (class "MtMateGroup", object type 96): the mate objects of the
// assembly's own part in list order, solved together by mate_solver::Solve with the assembly's
// instances as bodies (the assembly itself a fixed body; fixed instances fixed). A group is a
// view made when needed over the assembly's own component; what lasts between preparing a mate
// and confirming or cancelling it (the temporary mate, its solve's result, the places kept to
// put back) is the model's MateGroupState.
//
// A sub-assembly moves as one body: its instances' places inside it are its own document's.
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
    // Every component the solver may move (the instances not fixed) with its placement.
    void GetPlaceKeeper(std::vector<ComponentPath>& paths,
                        std::vector<MbPlacement3D>& placements) const;

    // What a mate holds of a reference, in the frame of the body it moves with: the index of
    // that body (0 the assembly itself, then its instances in list order) and the geometry.
    // False for a reference whose component, object or geometry is gone or cannot be mated.
    bool GetMatingGeometry(const ObjectRef& reference, std::size_t& body,
                           mate_solver::MatingGeometry& geometry) const;

    // Solves the enabled mates that are not excluded and tie no excluded instance, with `extra`
    // as well (a mate not listed,
    // or one listed standing in for itself), without changing the model: the result and the
    // new placements of the instances that move. `failing` gets the mates that caused an error.
    // A mate whose references cannot be found gives 3 (incompatible).
    int Solve(std::vector<std::pair<IfAssmComponent*, MbPlacement3D>>& moves,
              PartObject* extra = nullptr, std::vector<PartObject*>* failing = nullptr) const;

    PartObject* GetTempMate() const;
    int GetTempMateError() const;
    model::MateGroupState& GetState() const;

private:
    IfComponent& m_assembly;
    bool m_valid;
};
