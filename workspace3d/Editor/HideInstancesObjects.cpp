#include "workspace3d/Editor/HideInstancesObjects.h"

#include <array>
#include <utility>

#include "diagkit/Assert.h"
#include "modelstore3d/D3Document.h"
#include "workspace3d/Editor/IfD3Editor.h"

namespace {

using namespace hide_instances;

// Each command and its bit; bit 15 belongs to none.
constexpr std::array<std::pair<unsigned, unsigned>, 16> commandBits = {{
    {cplanes, 0},   {texts, 1},      {caxis, 2},   {sketches, 3},      {cplaces, 4},
    {surfaces, 5},  {threads, 6},    {curves, 7},  {cpoints, 8},       {dims, 9},
    {desigs, 10},   {layoutGeom, 11}, {diagObjs, 12}, {meshes, 13}, {command62361, 14},
    {command62369, 16},
}};

// Bits 0 to 14 and 16.
constexpr std::uint32_t allBits = 0x17FFF;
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
    for (const auto& [command, bit] : commandBits) {
        if (command != commandId)
            continue;
        const std::uint32_t mask = 1U << bit;
        if (command == surfaces)
            document.SetHideInstancesSurfaces((flags & mask) == 0);
        else
            document.SetHideInstancesFlags(flags ^ mask);
        return true;
    }
    VX_ASSERT_AS(false, "(false)");
    return true;
}
