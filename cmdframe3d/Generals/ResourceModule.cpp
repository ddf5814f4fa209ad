#include "cmdframe3d/Generals/ResourceModule.h"

#include "textbank/ResourceLoader.h"

#include <string>

namespace {

// The module's registration with the loader, from the first request to the library's unload.
class ModuleRecord
{
public:
    ModuleRecord(std::function<void(ResourceNameMap&)> fill, const wchar_t* name,
                 std::size_t length)
        : m_name(name, length)
    {
        GetResourceLoader().RegisterModule(m_name.c_str(), m_name.size(), std::move(fill));
    }
    ~ModuleRecord() { GetResourceLoader().ReleaseModule(m_name.c_str(), m_name.size()); }

private:
    std::wstring m_name;
};

struct NameEntry
{
    const char* name;
    int kind;
    unsigned id;
};

// The names this library's code addresses its resources by.
constexpr NameEntry names[] = {
    {"IDS_CREATE_SPC", 0, 1051},
    {"IDS_NAME_CAPTION", 0, 1201},
    {"IDS_RPRT_ACTUAL_MASS_TEXT", 0, 1534},
    {"BMP_BILLET_UNHISTORED", 0, 527},
    {"IDS_THICKNESS_TAB_CAPTION", 0, 953},
    {"IDS_ORIGIN_TAB_CAPTION", 0, 1771},
    {"IDS_ORIENTATION_TAB_CAPTION", 0, 1772},
    {"PR_PARAMETERS_TAB", 0, 64084},
    {"PR_ADAPT_CONTROLS", 1, 11335},
    {"BMP_CHOICEFROMBOOK", 2, 577},
    {"BG_CHECK", 2, 65533},
    {"CM_3D_BEGIN_CHOICE_OBJECT", 3, 63785},
    {"CM_3D_CHOICE_NEXT_OBJECT", 3, 11018},
};

} // namespace

void FillModuleResourceNames(ResourceNameMap& map)
{
    for (const NameEntry& entry : names)
        map.emplace(ResourceName(std::string_view(entry.name), entry.kind), entry.id);
}

const ResourceModuleHandle& ResolveResourceModule(std::function<void(ResourceNameMap&)> fill,
                                                  const wchar_t* name, std::size_t length)
{
    static const ModuleRecord record(std::move(fill), name, length);
    static const ResourceModuleHandle handle(std::wstring_view(name, length));
    return handle;
}

ResourceModuleHandle GetCmdframe3dResourceModule()
{
    static constexpr wchar_t moduleName[] = L"cmdframe3d";
    return ResolveResourceModule(&FillModuleResourceNames, moduleName,
                                 std::char_traits<wchar_t>::length(moduleName));
}
