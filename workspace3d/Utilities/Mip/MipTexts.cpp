#include "workspace3d/Utilities/Mip/MipTexts.h"

#include <iterator>

#include "textbank/ItResId.h"
#include "textbank/ResourceLoader.h"
#include "textbank/ResourceModuleHandle.h"

namespace mip_texts {

namespace {

constexpr wchar_t kModule[] = L"workspace3d.massinertia";

struct Row
{
    const wchar_t* name;
    unsigned id;
    const wchar_t* text;
};

constexpr Row kRows[] = {
    {L"IDS_SETUP_MIX", IDS_SETUP_MIX, L"Mass-inertia properties"},
    {L"IDS_MIX_MASS_G_UNIT", IDS_MIX_MASS_G_UNIT, L"g"},
    {L"IDS_MIX_MASS_KG_UNIT", IDS_MIX_MASS_KG_UNIT, L"kg"},
    {L"IDS_MIX_LENGHT_MM_UNIT", IDS_MIX_LENGHT_MM_UNIT, L"mm"},
    {L"IDS_MIX_LENGHT_CM_UNIT", IDS_MIX_LENGHT_CM_UNIT, L"cm"},
    {L"IDS_MIX_LENGHT_DM_UNIT", IDS_MIX_LENGHT_DM_UNIT, L"dm"},
    {L"IDS_MIX_LENGHT_M_UNIT", IDS_MIX_LENGHT_M_UNIT, L"m"},
};

// The library's registration, held from the first text asked for to the library's unload.
class Registration
{
public:
    Registration()
    {
        GetResourceLoader().RegisterModule(
            kModule, std::size(kModule) - 1,
            [](ResourceNameMap& ids) {
                for (const Row& row : kRows)
                    ids[{row.name, 0}] = row.id;
            },
            [](ResourceTextMap& texts) {
                for (const Row& row : kRows)
                    texts[{row.name, 0}] = row.text;
            });
    }
    ~Registration() { GetResourceLoader().ReleaseModule(kModule, std::size(kModule) - 1); }
};

} // namespace

std::wstring Text(unsigned id)
{
    static const Registration registration;
    return ItResId(id, ResourceModuleHandle(kModule)).str();
}

} // namespace mip_texts
