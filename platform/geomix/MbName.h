#pragma once
// The stable name of a topological item: a list of 32-bit ids. The leading base ids say what
// made the item (the first id is the owner's main name, the second the generating input, the
// third the cut index of a split piece); the extra ids after them carry history.
//
// Equality: the same number of ids and the same lookup2 hash (initial value 31415926, cached
// on first use) as the fast path, and then the same ids, so that two names whose hashes
// collide are still told apart. The base/extra split takes no part in equality.
//
// The cached hash is atomic: one name may be read by several threads at once.
#include "geomix/MbIdArr.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

class MbName
{
public:
    // An id of all bits set: no id (also the answer for an index beyond the name).
    static constexpr SimpleName noId = 0xFFFFFFFFu;

    MbName() = default;
    // All ids are base ids.
    MbName(std::initializer_list<SimpleName> ids);
    MbName(const MbIdArr& base, const MbIdArr& extra);
    MbName(const MbName& other);
    MbName& operator=(const MbName& other);

    std::size_t Count() const { return m_ids.Count(); }
    bool IsEmpty() const { return m_ids.IsEmpty(); }
    const MbIdArr& Ids() const { return m_ids; }
    std::size_t GetBaseCount() const { return m_baseCount; }
    std::size_t GetExtraCount() const { return m_ids.Count() - m_baseCount; }
    SimpleName GetNameBase(std::size_t index) const;
    SimpleName GetNameExtra(std::size_t index) const;

    // The first id; 0 for an empty name.
    SimpleName GetMainName() const { return IsEmpty() ? 0 : m_ids[0]; }
    // Replaces the first id; an empty name becomes that one id.
    void SetMainName(SimpleName mainName);
    // The third base id; noId when the name has fewer base ids.
    SimpleName GetCutIndex() const { return m_baseCount > 2 ? m_ids[2] : noId; }
    // Makes the third base id the cut index. Fewer base ids are filled up first (a missing
    // first id is 0, a missing second id is noId); extra ids are kept.
    void SetCutIndex(SimpleName cutIndex);
    void AddBase(SimpleName id); // after the last base id
    void AddExtra(SimpleName id);
    // A copy of other's base ids, and of its extra ids when withExtra is set.
    void SetName(const MbName& other, bool withExtra);
    void Clear();

    std::uint32_t Hash() const;

    // "1, 2, 3 | 4, 5": base ids, then the extra ids after " | " when there are any.
    std::wstring ToString() const;
    // Reads the form ToString writes (spaces optional). A text that is not such a name leaves
    // the name empty and answers false; an empty text is the empty name.
    bool FromString(std::wstring_view text);

    friend bool operator==(const MbName& a, const MbName& b);

private:
    void Changed() { m_hash.store(noHash, std::memory_order_relaxed); }

    static constexpr std::uint64_t noHash = ~std::uint64_t{0};

    MbIdArr m_ids;
    std::size_t m_baseCount = 0;
    mutable std::atomic<std::uint64_t> m_hash{noHash}; // 32-bit hash, or noHash
};
