#pragma once
// A document's common container of bill-of-materials descriptions: the descriptions of the
// tables that the bill-of-materials module builds from the document, each listing the product
// parts (information objects of the document's product metadata) its table shows. The document
// makes it when first asked to, keeps one reference and hands out the same container to every
// caller. Used on the UI thread.
//
// On a tape: a count of descriptions, then each description's name and its keys.
#include <string>
#include <vector>

#include "basekit/IfSomething.h"
#include "basekit/RcBase.h"
#include "prodmeta/UniqueMetaObjectKey.h"

class reader;
class writer;

struct SpcDescription
{
    std::wstring name;
    std::vector<UniqueMetaObjectKey> objects; // the product parts the table lists, in order

    bool operator==(const SpcDescription& other) const = default;
};

class IfCommonSpcDescriptionsContainer : public IfSomething
{
};

class CmSpcDescriptionsContainer final : public IfCommonSpcDescriptionsContainer, public RcBaseSafe
{
public:
    // 0 gives the container.
    void* QueryInterfaceCast(unsigned id) const override
    {
        return id == IfSomething::InterfaceId
                   ? static_cast<IfSomething*>(const_cast<CmSpcDescriptionsContainer*>(this))
                   : nullptr;
    }

    void Add(SpcDescription description) { m_descriptions.push_back(std::move(description)); }
    const std::vector<SpcDescription>& GetDescriptions() const { return m_descriptions; }
    // Takes the product parts of the keys out of every description (they were deleted).
    void Remove(const std::vector<UniqueMetaObjectKey>& keys);

    // The descriptions on a tape; `withSources` is reserved for the tables' source files, which
    // no description keeps yet.
    void Write(writer& out, bool withSources) const;
    // Replaces the descriptions with what Write wrote, only when all of it reads; false
    // otherwise (the tape tells why), the descriptions left as they were.
    bool SimpleRead(reader& in);

    void Swap(CmSpcDescriptionsContainer& other) noexcept
    {
        m_descriptions.swap(other.m_descriptions);
    }

private:
    std::vector<SpcDescription> m_descriptions;
};

namespace d3_spc_container {
// Undo of the descriptions: the document's container takes the descriptions of `restored`.
void UndoDescrs(CmSpcDescriptionsContainer& container, CmSpcDescriptionsContainer&& restored);
} // namespace d3_spc_container
