#pragma once
// The kernel's property system: what a kernel object says of itself, as a list of named
// properties (MbProperties). A property has a type code: leaf values (a number, a count, a flag,
// a text), a kernel object (a point, a vector, a placement, a matrix, a vertex, an edge, a face,
// a shell, a name) whose own properties a reader may ask for (KernelProperties.h), or a list of
// properties (1001). An object property keeps its object alive (values by copy, topology
// counted). Lists own their properties.
#include <memory>
#include <string>
#include <vector>

#include "basekit/SPtr.h"

namespace pt {
inline constexpr int Double = 1;
inline constexpr int Integer = 2;
inline constexpr int Bool = 3;
inline constexpr int String = 4;
inline constexpr int CartPoint3D = 51;
inline constexpr int Vector3D = 52;
inline constexpr int Placement3D = 53;
inline constexpr int Matrix3D = 54;
inline constexpr int Vertex = 122;
inline constexpr int CurveEdge = 124;
inline constexpr int Face = 127;
inline constexpr int FaceShell = 128;
inline constexpr int Name = 129;
inline constexpr int List = 1001;
} // namespace pt

class MbProperties;

class MbProperty
{
public:
    explicit MbProperty(std::wstring name) : m_name(std::move(name)) {}
    virtual ~MbProperty() = default;

    const std::wstring& GetName() const { return m_name; }
    virtual int IsA() const = 0;
    virtual std::unique_ptr<MbProperty> Duplicate() const = 0;
    // The kernel object of an object property; null for any other.
    virtual const void* GetObject() const { return nullptr; }
    // Copies of the properties of a list property into `list`; nothing for any other.
    virtual void GetList(MbProperties&) const {}

private:
    std::wstring m_name;
};

class MbProperties
{
public:
    MbProperties() = default;
    explicit MbProperties(std::wstring name) : m_name(std::move(name)) {}
    MbProperties(const MbProperties& other);
    MbProperties& operator=(const MbProperties& other);

    const std::wstring& GetName() const { return m_name; }
    void SetName(std::wstring name) { m_name = std::move(name); }
    std::size_t Count() const { return m_properties.size(); }
    MbProperty* GetProperty(std::size_t index) const
    {
        return index < m_properties.size() ? m_properties[index].get() : nullptr;
    }
    void Add(std::unique_ptr<MbProperty> property) { m_properties.push_back(std::move(property)); }

private:
    std::wstring m_name;
    std::vector<std::unique_ptr<MbProperty>> m_properties;
};

// A leaf value.
template <class T, int Code>
class ValueProperty final : public MbProperty
{
public:
    ValueProperty(std::wstring name, T value) : MbProperty(std::move(name)), m_value(value) {}
    int IsA() const override { return Code; }
    std::unique_ptr<MbProperty> Duplicate() const override
    {
        return std::make_unique<ValueProperty>(*this);
    }
    const T& GetValue() const { return m_value; }

private:
    T m_value;
};
using DoubleProperty = ValueProperty<double, pt::Double>;
using IntegerProperty = ValueProperty<long long, pt::Integer>;
using BoolProperty = ValueProperty<bool, pt::Bool>;
using StringProperty = ValueProperty<std::wstring, pt::String>;

// A kernel value object kept by copy (points, vectors, placements, matrices, names).
template <class T, int Code>
class ObjectValueProperty final : public MbProperty
{
public:
    ObjectValueProperty(std::wstring name, const T& object)
        : MbProperty(std::move(name)), m_object(object)
    {
    }
    int IsA() const override { return Code; }
    std::unique_ptr<MbProperty> Duplicate() const override
    {
        return std::make_unique<ObjectValueProperty>(*this);
    }
    const void* GetObject() const override { return &m_object; }

private:
    T m_object;
};

// A topology item, held counted.
template <class T, int Code>
class TopologyProperty final : public MbProperty
{
public:
    TopologyProperty(std::wstring name, const T* item) : MbProperty(std::move(name)), m_item(item)
    {
    }
    int IsA() const override { return Code; }
    std::unique_ptr<MbProperty> Duplicate() const override
    {
        return std::make_unique<TopologyProperty>(*this);
    }
    const void* GetObject() const override { return m_item.get(); }

private:
    SPtr<const T> m_item;
};

// A list of properties.
class ListProperty final : public MbProperty
{
public:
    ListProperty(std::wstring name, MbProperties list)
        : MbProperty(std::move(name)), m_list(std::move(list))
    {
    }
    int IsA() const override { return pt::List; }
    std::unique_ptr<MbProperty> Duplicate() const override
    {
        return std::make_unique<ListProperty>(*this);
    }
    void GetList(MbProperties& list) const override;

private:
    MbProperties m_list;
};
