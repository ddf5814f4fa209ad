#pragma once
// A component: the top component of a document's model, or a component inserted below it.
// It hands out its part (the rebuild result), its default objects, and its place in the
// component tree. Components are counted; a component's owner outlives it.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "basekit/IfSomething.h"
#include "geomix/ComponentPath.h"
#include "geomix/MbName.h"
#include "partmodel3d/InterfaceIds.h"

class IfFeature;

class PartRebuildResult;

namespace model {
class D3Model;
struct SmoothEdges;
} // namespace model

// What a component tells of its modification: the first value is the one readers compare (the
// change count of the component's model, low 32 bits); the rest is zero.
struct ModificationRecord
{
    std::uint32_t state = 0;
    std::uint8_t reserved[28] = {};
};

class IfComponent : public IfSomething
{
public:
    static constexpr unsigned InterfaceId = iid::IfComponent;

    // The model the component belongs to.
    virtual model::D3Model* GetModel() const = 0;
    // The structure of the component's own objects; null for a component without one.
    virtual PartRebuildResult* ReturnPartRebuildResult() const = 0;
    // The component it is inserted into; null for a top component.
    virtual IfComponent* GetOwnerComponent() const = 0;
    // Its id among the components of its owner (0 for a top component).
    virtual std::uint32_t GetComponentId() const = 0;
    // The ids from the top component down to this one (empty for the top component); with
    // withSelf false the component's own id is left out.
    virtual ComponentPath GetComponentPath(bool withSelf = true) const = 0;
    virtual std::size_t GetSubComponentCount() const = 0;
    virtual IfComponent* GetSubComponent(std::size_t index) const = 0;
    // Default objects: 0-2 the planes XY, ZX, ZY, 3-5 the axes X, Y, Z, 6 the origin.
    virtual IfSomething* GetDefaultObject(unsigned number) const = 0;
    // The object of that name, and of that type when checkType is set; with deep also in the
    // sub-components (depth first, in order).
    virtual IfFeature* FindObject(const MbName& name, unsigned objType, bool checkType,
                                  bool deep) const = 0;
    virtual bool IsSame(const IfComponent& other) const = 0;
    // The component's product-data key: a UUID made with the component, so no component made in
    // the process shares it. The document file keeps it: a component read from a file has the
    // key it was saved with, which two documents read from one file share.
    virtual const std::wstring& GetComponentKey() const = 0;
    // Computes the smooth edges of the component's body (its part as built up to the roll-back
    // position) and keeps them in place of those computed before. False, with none kept, when
    // the kernel cannot tell them.
    virtual bool CalcSmoothEdges() const = 0;
    // The smooth edges last computed, while the component's body is still the one they were
    // computed on; null when never computed, or when the body has been rebuilt since, so that
    // nobody takes the edges of a former body for the current one's.
    virtual std::shared_ptr<const model::SmoothEdges> GetSmoothEdges() const = 0;
    // Forgets what was computed for drawing the component's body beside its grid (its smooth
    // edges); what a caller needs again is computed again.
    virtual void ResetDrawData() const = 0;
    // Forgets the grid the component's body is drawn with (DetailSolid::GetGrid) and, with
    // subComponents, those of the components below it, at any depth.
    void ResetGrids(bool subComponents) const;
    // Whether the general tolerance applies to the component's dimensions: its model's flag
    // (D3Model::GetFlagGeneralTolerance), so an inserted component answers its source's;
    // false without a model.
    bool GetFlagGeneralTolerance() const;
    // Writes the component's modification record (all zero without a model).
    void GetModificationRecord(ModificationRecord& record) const;
};
