#pragma once
// Attributes that exchanged items carry: the product information of a part or assembly and the
// user's string attributes (a prompt and a text).
#include "geomix/MbRefItem.h"

#include <cstdint>
#include <string>
#include <vector>

enum class MbeAttributeType : std::int32_t { at_ProductInfo = 102, at_StringAttribute = 205 };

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
