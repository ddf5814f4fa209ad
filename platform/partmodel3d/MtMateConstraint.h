#pragma once
// Mates: part objects of an assembly (class "MtMateConstraint", object type 95, interface 2308)
// that tie an object of one component to an object of another. Their record keeps:
//   "mateType"     the solver's type (mate_solver::GCM_c_type): 0-6 solved, 9 gear (kept with
//                  its "gearScale", acting only when a component is dragged), others refused;
//   "first", "second" the references: the path of the component counted from the assembly
//                  (empty: the assembly itself) with the name and type of a datum or coordinate
//                  system of its part, or the name of a face, edge or vertex of its body
//                  (type otype::Unknown), or no name: the component as a whole (its frame);
//   "alignment"    1 the same way, -1 opposite, 2 open;
//   "value", "interval", "minValue", "maxValue"  a distance in mm or an angle in degrees; the
//                  value may follow a variable of the assembly ("value.expr", VarDouble.h);
//   "jointStatus"  kept for the mate commands.
// Whether a mate is enabled or excluded is the object's own state. Mates have no geometry to
// build: the assembly's mate group (MtMateGroup.h) solves them.
#include "basekit/SPtr.h"
#include "geomix/solver/MateSolver.h"
#include "partmodel3d/InterfaceIds.h"
#include "partmodel3d/KindInfo.h"
#include "partmodel3d/ObjectRef.h"
#include "partmodel3d/PartObject.h"

class EquParVar;
class IfComponent;
class UniqueName;

class MtMateConstraint : public IfSomething
{
public:
    static constexpr unsigned InterfaceId = iid::MtMateConstraint;

    virtual int GetMateType() const = 0;
    virtual ObjectRef GetReference(int index) const = 0;
    virtual int GetAlignment() const = 0;
    // The value as the solver takes it: mm, or radians for an angle. A value bound to an
    // expression takes what the expression gives over the variables (the assembly's) now.
    virtual double GetSolverValue(const EquParVar& variables) const = 0;
    // The component that reference 0 or 1 names below the assembly (the assembly itself for an
    // empty path); null when it is gone.
    virtual IfComponent* GetMovedComponent(IfComponent& assembly, int index) const = 0;
};

namespace model::mate {

// A reference to a face, edge or vertex of a component's body, by its name.
inline constexpr unsigned primitiveRef = otype::Unknown;

const std::shared_ptr<const KindInfo>& GetKind();

// A new mate outside any part with the record given over the kind's defaults.
SPtr<PartObject> Make(UniqueName& names, const ParamRecord& values);

// The mate interface of an object; null for any other object.
MtMateConstraint* Of(PartObject& object);

} // namespace model::mate
