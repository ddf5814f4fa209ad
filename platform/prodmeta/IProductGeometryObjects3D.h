#pragma once
// The links of a 3D document's information objects (IfMetaProductData) to the model geometry
// they describe: each link names an object by the path of its component below the document's
// top component, its name and its object type, so links survive rebuilds and undo; a link with
// the empty name stands for the component itself. The
// document owns them; used on the UI thread.
#include <cstddef>
#include <functional>
#include <unordered_set>
#include <vector>

#include "geomix/ComponentPath.h"
#include "geomix/MbName.h"
#include "prodmeta/IfMetaProductData.h"

class reader;
class writer;

struct MetaGeometryLink
{
    UniqueMetaObjectKey key = 0;
    ComponentPath path;
    MbName name;
    unsigned objType = 0;

    bool operator==(const MetaGeometryLink& other) const = default;
};

struct MetaGeometryLinkHash
{
    std::size_t operator()(const MetaGeometryLink& link) const;
};

class IProductGeometryObjects3D
{
public:
    // Adds a link unless the same one is there already (a lookup, not a search of the links).
    void Link(MetaGeometryLink link);
    // Drops the links the filter accepts; answers how many went.
    std::size_t Drop(const std::function<bool(const MetaGeometryLink&)>& filter);
    const std::vector<MetaGeometryLink>& GetLinks() const { return m_links; }

    // A count, then each link: key, path, name, object type.
    void Write(writer& out) const;

    void Swap(IProductGeometryObjects3D& other) noexcept
    {
        m_links.swap(other.m_links);
        m_linked.swap(other.m_linked);
    }
    bool operator==(const IProductGeometryObjects3D& other) const
    {
        return m_links == other.m_links;
    }

private:
    std::vector<MetaGeometryLink> m_links; // in the order they were added
    std::unordered_set<MetaGeometryLink, MetaGeometryLinkHash> m_linked; // the same links
};

// Reads links that Write wrote. The links are replaced only when the whole list reads;
// otherwise they are left as they were and the answer is false (the tape tells why).
bool ReadMetaObjectsLinks(reader& in, IProductGeometryObjects3D& objects);
