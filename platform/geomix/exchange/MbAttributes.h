#pragma once
// Attributes that exchanged items carry: the product information of a part or assembly and the
// user's string attributes (a prompt and a text).
#include "basekit/SPtr.h"
#include "geomix/MbRefItem.h"

#include <cstdint>
#include <string>
#include <vector>

enum class MbeAttributeType : std::int32_t {
    at_ProductInfo = 102,
    at_Color = 103,
    at_Name = 104,
    at_Visible = 108,
    at_Layer = 109,
    at_Density = 112,
    at_BoolAttribute = 201,
    at_DoubleAttribute = 203,
    at_StringAttribute = 205
};

class MbAttribute : public MbRefItem
{
public:
    virtual MbeAttributeType AttributeType() const = 0;
};

// An attribute the user named: its prompt is the name shown to the user.
class MbCommonAttribute : public MbAttribute
{
public:
    explicit MbCommonAttribute(std::wstring prompt) : m_prompt(std::move(prompt)) {}
    const std::wstring& GetPrompt() const { return m_prompt; }

private:
    std::wstring m_prompt;
};

class MbStringAttribute : public MbCommonAttribute
{
public:
    MbStringAttribute(std::wstring prompt, std::wstring value)
        : MbCommonAttribute(std::move(prompt)), m_value(std::move(value))
    {
    }
    MbeAttributeType AttributeType() const override { return MbeAttributeType::at_StringAttribute; }
    const std::wstring& GetValue() const { return m_value; }

private:
    std::wstring m_value;
};

// Name and designation (id) of a product, narrow texts as the file carries them, and whether it
// is an assembly.
class MbProductInfo : public MbAttribute
{
public:
    MbProductInfo() = default;
    MbProductInfo(bool isAssembly, std::string id, std::string name)
        : m_isAssembly(isAssembly), m_id(std::move(id)), m_name(std::move(name))
    {
    }
    static MbeAttributeType AttributeTypeOf() { return MbeAttributeType::at_ProductInfo; }
    MbeAttributeType AttributeType() const override { return AttributeTypeOf(); }

    const std::string& GetId() const { return m_id; }
    const std::string& GetName() const { return m_name; }
    bool IsAssembly() const { return m_isAssembly; }
    void SetId(std::string id) { m_id = std::move(id); }
    void SetName(std::string name) { m_name = std::move(name); }

private:
    bool m_isAssembly = false;
    std::string m_id;
    std::string m_name;
};

// The product-identifier maker a converter asks its options for.
class IProductIdMaker : public virtual MbRefItem
{
public:
    virtual std::wstring ProductIdFromInfo(const MbProductInfo& info) = 0;
    virtual std::wstring
    ProductIdFromAttributes(const std::vector<const MbAttribute*>& attributes) = 0;
};

// The name of an exchanged item (a body, a component).
class MbNameAttribute : public MbAttribute
{
public:
    explicit MbNameAttribute(std::wstring name) : m_name(std::move(name)) {}
    MbeAttributeType AttributeType() const override { return MbeAttributeType::at_Name; }
    const std::wstring& GetName() const { return m_name; }

private:
    std::wstring m_name;
};

// A colour as 0xRRGGBB.
class MbColor : public MbAttribute
{
public:
    explicit MbColor(std::uint32_t rgb) : m_rgb(rgb & 0xFFFFFF) {}
    MbeAttributeType AttributeType() const override { return MbeAttributeType::at_Color; }
    std::uint32_t GetColor() const { return m_rgb; }

private:
    std::uint32_t m_rgb;
};

// Visibility; an item without it is visible.
class MbVisible : public MbAttribute
{
public:
    explicit MbVisible(bool visible) : m_visible(visible) {}
    MbeAttributeType AttributeType() const override { return MbeAttributeType::at_Visible; }
    bool IsVisible() const { return m_visible; }

private:
    bool m_visible;
};

// The layer an item lies on, by its name.
class MbLayerAttribute : public MbAttribute
{
public:
    explicit MbLayerAttribute(std::wstring layer) : m_layer(std::move(layer)) {}
    MbeAttributeType AttributeType() const override { return MbeAttributeType::at_Layer; }
    const std::wstring& GetLayer() const { return m_layer; }

private:
    std::wstring m_layer;
};

// Density of the material, kg per cubic millimetre as the model keeps it.
class MbDencity : public MbAttribute
{
public:
    explicit MbDencity(double density) : m_density(density) {}
    MbeAttributeType AttributeType() const override { return MbeAttributeType::at_Density; }
    double GetDensity() const { return m_density; }

private:
    double m_density;
};

// A value under a key the exchange library and the kernel agree on.
class MbDoubleAttribute : public MbCommonAttribute
{
public:
    MbDoubleAttribute(std::wstring key, double value)
        : MbCommonAttribute(std::move(key)), m_value(value)
    {
    }
    MbeAttributeType AttributeType() const override { return MbeAttributeType::at_DoubleAttribute; }
    double GetValue() const { return m_value; }

private:
    double m_value;
};

class MbBoolAttribute : public MbCommonAttribute
{
public:
    MbBoolAttribute(std::wstring key, bool value) : MbCommonAttribute(std::move(key)), m_value(value)
    {
    }
    MbeAttributeType AttributeType() const override { return MbeAttributeType::at_BoolAttribute; }
    bool GetValue() const { return m_value; }

private:
    bool m_value;
};

// The first attribute of the type in the list, or null.
template <class T>
const T* FindAttribute(const std::vector<SPtr<MbAttribute>>& attributes, MbeAttributeType type)
{
    for (const SPtr<MbAttribute>& attribute : attributes)
        if (attribute && attribute->AttributeType() == type)
            return static_cast<const T*>(attribute.get());
    return nullptr;
}
