#pragma once
// The geometry collection that copy-geometry operations take their sources from (class name
// "CollectionCopyGeometry", object type 222). Counted; a document keeps its collections in the
// collections container of their component (CollectionsContainersManager), and the controllers
// (controller::collection) add, edit and delete them there.
#include <string>
#include <vector>

#include "basekit/RcBase.h"
#include "geomix/ComponentPath.h"
#include "geomix/MbName.h"
#include "geomix/MbPath.h"
#include "partmodel3d/IfCollection.h"

class reader;
class writer;

// One reference: where the object lies below the collection's component, its name, and its
// object type (bodyItem for a face, edge or vertex of the part's body).
struct CollectionMember
{
    static constexpr std::uint32_t bodyItem = 0xFFFFFFFFu;

    ComponentPath path;
    MbName name;
    std::uint32_t type = 0;

    bool operator==(const CollectionMember& other) const = default;
};

class CollectionCopyGeometry final : public IfCollection, public RcBaseSafe
{
public:
    static constexpr unsigned objectType = 222;

    static SPtr<CollectionCopyGeometry> Create();
    CollectionCopyGeometry() = default;
    // A copy holds the same number, name, path and references.
    CollectionCopyGeometry(const CollectionCopyGeometry& other);
    CollectionCopyGeometry& operator=(const CollectionCopyGeometry&) = delete;

    void* QueryInterfaceCast(unsigned id) const override;

    std::size_t Count() const override { return m_members.size(); }
    CompWrObject<IfSomething> GetObject(IfComponent& owner, std::size_t index) const override;
    void Clear() override { m_members.clear(); }
    bool AddObject(const CompTrObject<IfSomething>& reference) override;
    bool IsSuitable(const CompTrObject<IfSomething>& reference) const override;
    bool IsContains(const CompTrObject<IfSomething>& reference) const override;
    SPtr<CollectionCopyGeometry> Copy() const override;
    std::uint32_t GetNumber() const override { return m_number; }

    // Whether the collection can be made: it holds at least one reference.
    bool IsReady() const { return !m_members.empty(); }
    bool DeleteObject(std::size_t index);
    const std::vector<CollectionMember>& GetMembers() const { return m_members; }

    const std::wstring& GetName() const { return m_name; }
    void SetName(std::wstring name) { m_name = std::move(name); }
    // The embodiment path of the collection's component.
    const MbPath& GetPath() const { return m_path; }
    void SetPath(const MbPath& path) { m_path = path; }

    // For the container that numbers collections, and for undo's copies taking an identity.
    void SetNumber(std::uint32_t number) { m_number = number; }
    // Takes the name, path and references of the live collection, keeping its own number.
    void UpdateFrom(const CollectionCopyGeometry& live);

    bool IsEqual(const CollectionCopyGeometry& other) const;

    void Write(writer& out) const;
    // Replaces the content only when the whole collection reads.
    bool Read(reader& in);

private:
    std::uint32_t m_number = noNumber;
    std::wstring m_name;
    MbPath m_path;
    std::vector<CollectionMember> m_members;
};
