#pragma once
// An ordered list of 32-bit ids: the id array of a name, the ids of a path. Compared id by id;
// ordered like words (the first differing id decides, a proper prefix comes first).
#include "geomix/Lookup2.h"

#include <compare>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

using SimpleName = std::uint32_t;

class MbIdArr
{
public:
    MbIdArr() = default;
    MbIdArr(std::initializer_list<SimpleName> ids) : m_ids(ids) {}
    explicit MbIdArr(std::span<const SimpleName> ids) : m_ids(ids.begin(), ids.end()) {}

    std::size_t Count() const { return m_ids.size(); }
    bool IsEmpty() const { return m_ids.empty(); }
    SimpleName operator[](std::size_t index) const { return m_ids[index]; }
    SimpleName& operator[](std::size_t index) { return m_ids[index]; }
    std::span<const SimpleName> Ids() const { return m_ids; }
    auto begin() const { return m_ids.begin(); }
    auto end() const { return m_ids.end(); }

    void Add(SimpleName id) { m_ids.push_back(id); }
    void Clear() { m_ids.clear(); }
    void Reserve(std::size_t count) { m_ids.reserve(count); }

    // lookup2 over the ids with the names' initial value.
    std::uint32_t Hash() const { return HashLookup2(std::span<const SimpleName>(m_ids)); }

    friend bool operator==(const MbIdArr&, const MbIdArr&) = default;
    friend std::strong_ordering operator<=>(const MbIdArr&, const MbIdArr&) = default;

private:
    std::vector<SimpleName> m_ids;
};
