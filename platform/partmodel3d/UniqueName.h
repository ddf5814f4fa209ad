#pragma once
// The naming service of one model: stable object ids and user-visible names.
//
// NextObjectId never answers an id it answered before in this model, nor 0; a model read from
// a file continues after the ids it holds (NoteUsedId). User names are "<base>:<n>" with n
// counting per base from 1, never repeated for a base. Variable names are unique among those
// the service gave or was told of (AnalyzeUniqueVarName): a name already known gets the
// smallest number from 1 that makes it new appended. Not thread-safe: names are made on the
// thread that changes the model.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>

class UniqueName
{
public:
    std::uint32_t NextObjectId() { return m_nextId++; }
    // Ids met while reading: later ids are given above them.
    void NoteUsedId(std::uint32_t id);
    std::uint32_t PeekNextObjectId() const { return m_nextId; }

    std::wstring MakeUserName(std::wstring_view base);
    // Names met while reading: later names of the same base count on from them.
    void NoteUserName(std::wstring_view name);
    const std::map<std::wstring, std::uint32_t, std::less<>>& GetCounters() const
    {
        return m_counters;
    }

    // Makes the name unique among the variable names known, in place, and knows it from then on.
    void MakeUniqueVarName(std::wstring& name);
    // A variable name in use (met while reading, or made elsewhere): it is not given again.
    void AnalyzeUniqueVarName(std::wstring_view name);

private:
    std::uint32_t m_nextId = 1;
    std::map<std::wstring, std::uint32_t, std::less<>> m_counters; // base -> last n given
    std::set<std::wstring, std::less<>> m_variableNames;
};
