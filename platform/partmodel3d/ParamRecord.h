#pragma once
// The parameters of a part object: one generic record of typed values under ordered keys.
// Copying, comparing, undo snapshots, the canonical dump and the file work on any kind through
// it; a kind's typed interface is a thin accessor over its keys.
//
// Keys are plain identifiers (ASCII) kept in sorted order, so two records with the same values
// compare equal and dump the same way whatever order they were filled in. Numbers are exact:
// equality compares bits of doubles, not tolerances (a record copy is equal to its source).
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "geomix/MbPlacement3D.h"
#include "partmodel3d/ObjectRef.h"

using RefList = std::vector<ObjectRef>;
// A list of numbers (the points of a curve, the nodes of a mesh), compared bit for bit.
using NumberList = std::vector<double>;

// The order of the alternatives is part of the file format: append, never reorder.
using ParamValue = std::variant<double, std::int64_t, bool, std::wstring, MbPlacement3D, ObjectRef,
                                RefList, NumberList>;

class ParamRecord
{
public:
    using Values = std::map<std::string, ParamValue, std::less<>>;

    void Set(std::string_view key, ParamValue value);
    bool Remove(std::string_view key);
    void Clear() { m_values.clear(); }

    bool Has(std::string_view key) const { return m_values.find(key) != m_values.end(); }
    const ParamValue* Get(std::string_view key) const;
    // The value when present and of type T, else null.
    template <class T> const T* GetAs(std::string_view key) const
    {
        const ParamValue* value = Get(key);
        return value ? std::get_if<T>(value) : nullptr;
    }

    const Values& GetValues() const { return m_values; }
    std::size_t Count() const { return m_values.size(); }
    bool Empty() const { return m_values.empty(); }

    // Every reference of the record (single ones and list members), in key order.
    std::vector<const ObjectRef*> References() const;

    bool operator==(const ParamRecord& other) const;

private:
    Values m_values;
};
