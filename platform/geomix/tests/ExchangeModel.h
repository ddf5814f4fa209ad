#pragma once
// A small model for the converter's tests: parts holding bodies, assemblies placing parts and
// assemblies, names and colours as attributes.
#include "geomix/exchange/ModelExchange.h"

#include <memory>

namespace exchangetest {

inline std::vector<SPtr<MbAttribute>> Named(const std::wstring& name, std::uint32_t color = 0,
                                            const std::wstring& layer = {})
{
    std::vector<SPtr<MbAttribute>> attributes{SPtr<MbAttribute>(new MbNameAttribute(name))};
    if (color)
        attributes.emplace_back(new MbColor(color));
    if (!layer.empty())
        attributes.emplace_back(new MbLayerAttribute(layer));
    return attributes;
}

class Product : public ItModelAssembly
{
public:
    explicit Product(std::string name) : m_name(std::move(name)) {}
    std::vector<SPtr<MbAttribute>> GetAttributes() const override { return m_attributes; }
    std::string GetName() const override { return m_name; }
    void GetItems(std::vector<SPtr<MbItem>>& items, MbeItemKindRequest, bool) override
    {
        items.insert(items.end(), bodies.begin(), bodies.end());
    }
    SPtr<ItModelInstance> GetNextInstance(bool) override
    {
        return m_next < instances.size() ? instances[m_next++] : nullptr;
    }

    std::vector<SPtr<MbItem>> bodies;
    std::vector<SPtr<ItModelInstance>> instances;

private:
    std::vector<SPtr<MbAttribute>> m_attributes;
    std::string m_name;
    std::size_t m_next = 0;
};

// A part is a product without instances; the converter asks it as a part.
class Part : public ItModelPart
{
public:
    explicit Part(std::string name) : m_name(std::move(name)) {}
    std::vector<SPtr<MbAttribute>> GetAttributes() const override { return m_attributes; }
    std::string GetName() const override { return m_name; }
    void GetItems(std::vector<SPtr<MbItem>>& items, MbeItemKindRequest, bool) override
    {
        items.insert(items.end(), bodies.begin(), bodies.end());
    }
    SPtr<ItModelInstance> GetNextInstance(bool) override { return nullptr; }

    std::vector<SPtr<MbItem>> bodies;

private:
    std::vector<SPtr<MbAttribute>> m_attributes;
    std::string m_name;
};

class Instance : public ItModelInstance
{
public:
    Instance(SPtr<ItModelPart> part, SPtr<ItModelAssembly> assembly, MbPlacement3D placement,
             std::wstring name)
        : m_part(std::move(part)), m_assembly(std::move(assembly)), m_placement(placement),
          m_attributes(Named(name))
    {
    }
    std::vector<SPtr<MbAttribute>> GetAttributes() const override { return m_attributes; }
    std::uint32_t GetContentHash() const override { return 1; }
    bool GetPlacement(MbPlacement3D& placement) const override
    {
        placement = m_placement;
        return true;
    }
    bool IsAssemblyInstance() const override { return bool(m_assembly); }
    bool IsEmpty() const override { return !m_part && !m_assembly; }
    SPtr<ItModelAssembly> GetAssembly() override { return m_assembly; }
    SPtr<ItModelPart> GetPart() override { return m_part; }

private:
    SPtr<ItModelPart> m_part;
    SPtr<ItModelAssembly> m_assembly;
    MbPlacement3D m_placement;
    std::vector<SPtr<MbAttribute>> m_attributes;
};

class Document : public ItModelDocument
{
public:
    explicit Document(SPtr<ItModelPart> part) : m_part(std::move(part)) {}
    explicit Document(SPtr<ItModelAssembly> assembly) : m_assembly(std::move(assembly)) {}
    bool IsAssembly() const override { return bool(m_assembly); }
    bool IsEmpty() const override { return !m_part && !m_assembly; }
    SPtr<ItModelAssembly> GetInstanceAssembly() override { return m_assembly; }
    SPtr<ItModelPart> GetInstancePart() override { return m_part; }

private:
    SPtr<ItModelPart> m_part;
    SPtr<ItModelAssembly> m_assembly;
};

} // namespace exchangetest
