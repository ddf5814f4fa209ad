#pragma once
// What a change notification says about the model it concerns. Every model (model::D3Model) is
// one; the model core hands subscribers pointers to them, ordered by LessDescription (order of
// creation, so maps of descriptions iterate the same way in every run).
#include <bitset>
#include <cstdint>
#include <map>
#include <set>

#include "partmodel3d/D3Notify.h"

namespace model {

class ModelDescription
{
public:
    ModelDescription();
    ModelDescription(const ModelDescription&) = delete;
    ModelDescription& operator=(const ModelDescription&) = delete;

    std::uint64_t GetSerial() const { return m_serial; }

protected:
    ~ModelDescription() = default;

private:
    std::uint64_t m_serial;
};

struct LessDescription
{
    bool operator()(const ModelDescription* a, const ModelDescription* b) const
    {
        return a->GetSerial() < b->GetSerial();
    }
};

// The kinds that occurred in one change, by their Index.
using BitTypes = std::bitset<notifyKindCount>;
using DescriptionSet = std::set<const ModelDescription*, LessDescription>;
using ChangedModels = std::map<const ModelDescription*, BitTypes, LessDescription>;

} // namespace model
