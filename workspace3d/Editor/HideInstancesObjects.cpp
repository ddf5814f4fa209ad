#include "workspace3d/Editor/HideInstancesObjects.h"

#include "diagkit/Assert.h"
#include "modelstore3d/D3Document.h"
#include "workspace3d/Editor/IfD3Editor.h"
#include "workspace3d/Editor/Impl/HideCommandBits.h"

namespace {

using namespace hide_instances;

constexpr std::uint32_t allBits = hide_bits::allKinds;
constexpr std::uint32_t beforeSurfaces = 0x1F;            // bits 0 to 4
constexpr std::uint32_t afterSurfaces = allBits & ~0x3FU; // bits 6 to 14 and 16

std::uint32_t Set(std::uint32_t flags, std::uint32_t bits, bool on)
{
    return on ? (flags | bits) : (flags & ~bits);
}

} // namespace

bool HideInstancesObjects(IfD3Editor& editor, unsigned commandId)
{
    D3Document& document = *editor.GetD3Document();
    const std::uint32_t flags = document.GetHideInstancesFlags();
    if (commandId == allObjs) {
        const bool hide = (flags & allBits) != allBits;
        document.SetHideInstancesFlags(Set(flags, beforeSurfaces, hide));
        document.SetHideInstancesSurfaces(hide);
        document.SetHideInstancesFlags(Set(document.GetHideInstancesFlags(), afterSurfaces, hide));
        return true;
    }
    if (const std::optional<unsigned> bit = hide_bits::BitOf(kindCommands, commandId)) {
        const std::uint32_t mask = 1U << *bit;
        if (commandId == surfaces)
            document.SetHideInstancesSurfaces((flags & mask) == 0);
        else
            document.SetHideInstancesFlags(flags ^ mask);
        return true;
    }
    VX_ASSERT_AS(false, "(false)");
    return true;
}
