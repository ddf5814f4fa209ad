#include "partmodel3d/ParamRecord.h"

#include <cstring>

namespace {

bool SameValue(const ParamValue& a, const ParamValue& b)
{
    if (a.index() != b.index())
        return false;
    if (const double* x = std::get_if<double>(&a)) {
        const double y = std::get<double>(b);
        return std::memcmp(x, &y, sizeof y) == 0;
    }
    if (const NumberList* x = std::get_if<NumberList>(&a)) {
        const NumberList& y = std::get<NumberList>(b);
        return x->size() == y.size() &&
               (x->empty() || std::memcmp(x->data(), y.data(), x->size() * sizeof(double)) == 0);
    }
    return a == b;
}

} // namespace

void ParamRecord::Set(std::string_view key, ParamValue value)
{
    auto found = m_values.find(key);
    if (found != m_values.end())
        found->second = std::move(value);
    else
        m_values.emplace(std::string(key), std::move(value));
}

bool ParamRecord::Remove(std::string_view key)
{
    auto found = m_values.find(key);
    if (found == m_values.end())
        return false;
    m_values.erase(found);
    return true;
}

const ParamValue* ParamRecord::Get(std::string_view key) const
{
    auto found = m_values.find(key);
    return found == m_values.end() ? nullptr : &found->second;
}

std::vector<const ObjectRef*> ParamRecord::References() const
{
    std::vector<const ObjectRef*> refs;
    for (const auto& [key, value] : m_values) {
        if (const ObjectRef* ref = std::get_if<ObjectRef>(&value))
            refs.push_back(ref);
        else if (const RefList* list = std::get_if<RefList>(&value))
            for (const ObjectRef& member : *list)
                refs.push_back(&member);
    }
    return refs;
}

bool ParamRecord::operator==(const ParamRecord& other) const
{
    if (m_values.size() != other.m_values.size())
        return false;
    auto a = m_values.begin();
    for (auto b = other.m_values.begin(); b != other.m_values.end(); ++a, ++b)
        if (a->first != b->first || !SameValue(a->second, b->second))
            return false;
    return true;
}
