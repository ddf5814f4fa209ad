#include "prodmeta/IProductGeometryObjects3D.h"

#include <cstdint>

#include "geomix/Reader.h"
#include "geomix/TapeValues.h"
#include "geomix/Writer.h"

namespace {

// A key, an empty path, an empty name and a type in 32-bit counts: the least a link takes.
constexpr std::size_t minLinkSize = 8 + 4 + 8 + 4;

} // namespace

std::size_t MetaGeometryLinkHash::operator()(const MetaGeometryLink& link) const
{
    std::size_t hash = std::hash<std::uint64_t>()(link.key);
    const auto mix = [&hash](std::size_t value) {
        hash ^= value + 0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2);
    };
    for (const auto id : link.path)
        mix(id);
    mix(link.name.Hash());
    mix(link.objType);
    return hash;
}

void IProductGeometryObjects3D::Link(MetaGeometryLink link)
{
    if (m_linked.insert(link).second)
        m_links.push_back(std::move(link));
}

std::size_t
IProductGeometryObjects3D::Drop(const std::function<bool(const MetaGeometryLink&)>& filter)
{
    return std::erase_if(m_links, [&](const MetaGeometryLink& link) {
        if (!filter(link))
            return false;
        m_linked.erase(link);
        return true;
    });
}

void IProductGeometryObjects3D::Write(writer& out) const
{
    out.writeCount(m_links.size());
    for (const MetaGeometryLink& link : m_links)
        out << std::uint64_t{link.key} << link.path << link.name << std::uint32_t{link.objType};
}

bool ReadMetaObjectsLinks(reader& in, IProductGeometryObjects3D& objects)
{
    IProductGeometryObjects3D read;
    const std::size_t count = in.readCount(minLinkSize);
    for (std::size_t i = 0; i < count && in.good(); ++i) {
        MetaGeometryLink link;
        std::uint32_t objType = 0;
        in >> link.key >> link.path >> link.name >> objType;
        link.objType = objType;
        read.Link(std::move(link));
    }
    if (!in.good())
        return false;
    objects.Swap(read);
    return true;
}
