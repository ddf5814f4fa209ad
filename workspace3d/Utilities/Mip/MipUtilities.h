#pragma once
// Free functions around the mass-inertia data of components and bodies (who owns it, whether it
// comes from a source or from the parent of a copy, reading it without calculation, calculating
// it again, the hatch of a material, the texts of units and of moments of inertia, two validity
// tests) and SourceMixLocker, the scope guard of the from-parent-of-a-copy mark.
//
// A body is addressed by its shell-thread id; IfMixDataOwner::WholeComponent (-1) is the whole
// component. Missing interfaces make the queries answer false and the setters do nothing.
#include <string>

#include "draw3d/GrHatchNumbData.h"
#include "geomix/MbCartPoint3D.h"
#include "partmodel3d/CompTrObject.h"
#include "partmodel3d/mass/IfMixDataOwner.h"
#include "partmodel3d/mass/MixData.h"

namespace UtilMIPfacilities {

inline constexpr double ValidationMassMax = 5e9;    // kg
inline constexpr double ValidationMassMaxGr = 5e12; // g
inline constexpr double ValidationDensityMax = 5e12;

// The shell-thread id of the object (a body wrapper), else WholeComponent.
unsigned GetShellThreadId(const CompTrObject<IfSomething>& obj);

bool GetMipOwner(const CompTrObject<IfSomething>& obj, IfComponent*& component,
                 IfMixDataOwner*& owner);
bool IsEditingObjBody(const CompTrObject<IfSomething>& obj);
bool IsCanSetMixFromSource(const CompTrObject<IfSomething>& obj);
bool GetIsFromSrc(const CompTrObject<IfSomething>& obj, const IfComponent* component,
                  const IfMixDataOwner* owner, bool& fromSource, bool& fromParentCopy);
bool IsMixOwnerCopy(const IfComponent& component, unsigned id);
bool IsMixDataFromParentCopy(const IfComponent& component, unsigned id);
void SetMixDataFromParentCopy(IfComponent& component, unsigned id, bool fromParentCopy);
void SetSourceMarkerToMix(IfComponent& component, unsigned id, bool fromSource,
                          bool fromParentCopy);

// The stored data of the object's id, without calculation.
void FillMIP(const CompTrObject<IfSomething>& obj, const IfComponent& component,
             const IfMixDataOwner& owner, MixData& data);
MixData AdaptMipToEditComponent(const MixData& data, const IfComponent& editComponent,
                                IfComponent& owner, bool isBody);
MixData GetMipDataWithoutCalc(const IfComponent& owner, unsigned id, bool fromParentCopy,
                              const IfComponent& editComponent);
void RecalculateMIP(const CompTrObject<IfSomething>& obj, const IfComponent& editComponent,
                    IfComponent& owner, meta::measure_units::Length length,
                    meta::measure_units::Mass mass, bool fromSource, bool fromParentCopy,
                    MixData& data);
// Applies the placement of the component (where it lies in the model) to the data.
void TransformMixDataFromWorld(const IfComponent& component, MixData& data, bool);

// The hatch a new material takes: style 0, step 3, angle 45, no origin, the style's colour.
GrHatchNumbData DefaultHatch();
GrHatchNumbData GetHatchData(bool fromPartMaterial, bool fromSourceInstance,
                             const CompTrObject<IfSomething>& obj, const IfComponent* component);
bool TryGetHatchFromMipDataOwnerComp(const IfComponent* component, GrHatchNumbData& hatch);
void SetHatchDataToBodies(const IfComponent& component, const GrHatchNumbData& hatch);

bool IsEditCmpntHatchingPrprtsEditable(const IfComponent& component);
bool IsNotEditCmpntHatchingPrprtsEditable(const IfComponent& component);
bool IsComponentMixMethodPrprtEditable(const IfComponent& component);

std::wstring GetMassUnits(meta::measure_units::Mass mass);
std::wstring GetLengthUnits(meta::measure_units::Length length);
std::wstring GetDensityUnits(meta::measure_units::Mass mass, meta::measure_units::Length length);
std::wstring GetInertiaUnits(meta::measure_units::Mass mass, meta::measure_units::Length length);

std::wstring MomentOfInertiaToString(double value);
double StringToMomentOfInertia(const std::wstring& text);

bool IsCenterOfMassValid(const MbCartPoint3D& point);
bool IsMomentsOfInertiaZero(const MixData& data);

} // namespace UtilMIPfacilities

// Sets the from-parent-of-a-copy mark of a component or body for the life of the scope, and puts
// the mark it found back when the scope ends, also by an exception.
class SourceMixLocker
{
public:
    SourceMixLocker(IfComponent& component, unsigned id, bool fromParentCopy);
    SourceMixLocker(const SourceMixLocker&) = delete;
    SourceMixLocker& operator=(const SourceMixLocker&) = delete;
    virtual ~SourceMixLocker();

private:
    bool m_saved;
    IfComponent* m_component;
    unsigned m_id;
};
