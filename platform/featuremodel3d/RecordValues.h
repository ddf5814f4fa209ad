#pragma once
// Reads typed values of a record for a builder, noting whether every one was there with its
// type: a builder that finds a value missing fails with builderr::BadRecord instead of
// building from a guess.
#include "partmodel3d/ParamRecord.h"

#include <string>
#include <string_view>

namespace model::operation {

class RecordValues
{
public:
    explicit RecordValues(const ParamRecord& record) : m_record(record) {}

    // The value of the key, or T{} (and the record counts as incomplete) when it is missing or
    // of another type.
    template <class T>
    T Get(std::string_view key)
    {
        const T* value = m_record.GetAs<T>(key);
        m_complete = m_complete && value;
        return value ? *value : T{};
    }
    // The same for a key of one side of the record: "side1.<field>" or "side2.<field>".
    template <class T>
    T GetSide(int side, std::string_view field)
    {
        return Get<T>(SideKey(side, field));
    }

    bool Complete() const { return m_complete; }

    // side 0 is "side1", side 1 "side2".
    static std::string SideKey(int side, std::string_view field)
    {
        return (side == 0 ? "side1." : "side2.") + std::string(field);
    }

private:
    const ParamRecord& m_record;
    bool m_complete = true;
};

} // namespace model::operation
