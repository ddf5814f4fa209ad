#include "bomdomain/CmSpcDescriptionsContainer.h"

#include <algorithm>
#include <cstdint>

#include "geomix/Reader.h"
#include "geomix/Writer.h"

namespace {

// An empty name and no keys: the least a description takes on a tape.
constexpr std::size_t minDescriptionSize = 4 + 8;

} // namespace

void CmSpcDescriptionsContainer::Remove(const std::vector<UniqueMetaObjectKey>& keys)
{
    for (SpcDescription& description : m_descriptions)
        std::erase_if(description.objects, [&keys](UniqueMetaObjectKey key) {
            return std::find(keys.begin(), keys.end(), key) != keys.end();
        });
}

void CmSpcDescriptionsContainer::Write(writer& out, bool) const
{
    out.writeCount(m_descriptions.size());
    for (const SpcDescription& description : m_descriptions) {
        out << std::wstring_view(description.name);
        out.writeCount(description.objects.size());
        for (const UniqueMetaObjectKey key : description.objects)
            out << std::uint64_t{key};
    }
}

bool CmSpcDescriptionsContainer::SimpleRead(reader& in)
{
    std::vector<SpcDescription> read(in.readCount(minDescriptionSize));
    for (SpcDescription& description : read) {
        in >> description.name;
        description.objects.resize(in.readCount(sizeof(std::uint64_t)));
        for (UniqueMetaObjectKey& key : description.objects)
            in >> key;
        if (!in.good())
            return false;
    }
    if (!in.good())
        return false;
    m_descriptions.swap(read);
    return true;
}

namespace d3_spc_container {

void UndoDescrs(CmSpcDescriptionsContainer& container, CmSpcDescriptionsContainer&& restored)
{
    container.Swap(restored);
}

} // namespace d3_spc_container
