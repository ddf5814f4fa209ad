#pragma once
// The reading regimes (component sets) of a document: which components are loaded when it is
// read. The first five (indexes 0 to 4) are the system regimes every document has; user regimes
// follow. Each regime has a key by which the password holder knows it. UI thread only.
#include <cstddef>
#include <string>
#include <vector>

struct ReadingRegime
{
    double key = 0;
    std::wstring name;
};

class ReadingRegimes
{
public:
    static constexpr std::size_t systemCount = 5;

    // The five system regimes (keys 1 to 5), the first current.
    ReadingRegimes();

    std::size_t Count() const { return m_regimes.size(); }
    // Null for an index out of range.
    const ReadingRegime* Get(std::size_t index) const;
    ReadingRegime* Get(std::size_t index);
    // The index of the regime with the same key; false when there is none.
    bool Find(const ReadingRegime& regime, std::size_t* index) const;
    std::size_t Current() const { return m_current; }
    // False, nothing changed, for an index out of range.
    bool SetCurrent(std::size_t index);
    // Appends a user regime with a new key; its index.
    std::size_t Add(std::wstring name);
    bool IsUniqueName(const std::wstring& name) const;

    // For the document file: the regimes as they were kept, the current index and the key the
    // next user regime gets. Refused (false, nothing changed) for fewer than the system regimes,
    // a key used twice or not below nextKey, and a current index out of range.
    double GetNextKey() const { return m_nextKey; }
    bool Restore(std::vector<ReadingRegime> regimes, std::size_t current, double nextKey);
    // Whether the regimes are those of a new document (the system regimes as made, the first
    // current).
    bool IsDefault() const;

private:
    std::vector<ReadingRegime> m_regimes;
    std::size_t m_current = 0;
    double m_nextKey = 1;
};
