#pragma once
// What a converter walks when it writes a model: the model document, its top part or assembly,
// the instances placed in them and the items of each part. The exchange library implements these
// interfaces over its documents; the converter only reads through them.
//
// One part or assembly object stands for one shared definition: instances answering the same
// object are written as one definition placed several times.
#include "basekit/SPtr.h"
#include "geomix/MbMatrix3D.h"
#include "geomix/MbPlacement3D.h"
#include "geomix/MbRefItem.h"
#include "geomix/exchange/MbAttributes.h"
#include "geomix/topology/MbSolid.h"

#include <cstdint>
#include <string>
#include <vector>

// The kinds of items a converter asks a part for.
enum class MbeItemKindRequest : std::int32_t {
    all = 0,
    closedSolids = 1,
    openSolids = 2,
    curves = 3,
    planarItems = 4,
    points = 5,
    legends = 6,
    meshes = 7,
    designations = 8,
    technicalDemands = 9
};

// One item handed to a converter: a body (its solid, closed or open) with the attributes it
// carries (name, colour, layer, visibility...) and where it lies in the part that hands it over
// (the identity: as the solid is). The solid keeps its face names.
class MbItem : public MbRefItem
{
public:
    MbItem(SPtr<const MbSolid> solid, std::vector<SPtr<MbAttribute>> attributes,
           const MbMatrix3D& placement = MbMatrix3D())
        : m_solid(std::move(solid)), m_attributes(std::move(attributes)), m_placement(placement)
    {
    }
    const MbSolid* GetSolid() const { return m_solid.get(); }
    const std::vector<SPtr<MbAttribute>>& GetAttributes() const { return m_attributes; }
    const MbMatrix3D& GetPlacement() const { return m_placement; }

private:
    SPtr<const MbSolid> m_solid;
    std::vector<SPtr<MbAttribute>> m_attributes;
    MbMatrix3D m_placement;
};

class ItModelInstance;

// What parts, assemblies and instances have in common: their attributes.
class ItModelInstanceProperties : public MbRefItem
{
public:
    virtual std::vector<SPtr<MbAttribute>> GetAttributes() const = 0;
};

// A part or an assembly: its name, its own items of a kind and the instances placed in it, in
// model order. The instances are handed out in one pass: after the last, null for good.
class ItModelProduct : public ItModelInstanceProperties
{
public:
    // UTF-8.
    virtual std::string GetName() const = 0;
    virtual void GetItems(std::vector<SPtr<MbItem>>& items, MbeItemKindRequest kind,
                          bool includeHidden) = 0;
    virtual SPtr<ItModelInstance> GetNextInstance(bool includeHidden) = 0;
};

class ItModelPart : public ItModelProduct
{
};

class ItModelAssembly : public ItModelProduct
{
};

// One placement of a part or assembly in its owner.
class ItModelInstance : public ItModelInstanceProperties
{
public:
    // Equal for instances of the same content during a run; 0 for an empty instance.
    virtual std::uint32_t GetContentHash() const = 0;
    virtual bool GetPlacement(MbPlacement3D& placement) const = 0;
    virtual bool IsAssemblyInstance() const = 0;
    virtual bool IsEmpty() const = 0;
    virtual SPtr<ItModelAssembly> GetAssembly() = 0;
    virtual SPtr<ItModelPart> GetPart() = 0;
};

// The model as a whole.
class ItModelDocument : public MbRefItem
{
public:
    virtual bool IsAssembly() const = 0;
    virtual bool IsEmpty() const = 0;
    virtual SPtr<ItModelAssembly> GetInstanceAssembly() = 0;
    virtual SPtr<ItModelPart> GetInstancePart() = 0;
};
