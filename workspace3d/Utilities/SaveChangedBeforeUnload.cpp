#include "workspace3d/Utilities/SaveChangedBeforeUnload.h"

#include "modelstore3d/D3DocUtils.h"
#include "modelstore3d/D3Document.h"
#include "partmodel3d/IfAssmComponent.h"
#include "textbank/ItResId.h"
#include "uishell/AppConfig.h"
#include "uishell/SysMessageBalloon.h"

namespace editor::utils {

namespace {

constexpr unsigned noSaveBalloons = 0x2;

bool Contains(const IFC_Array<IfComponent>& components, const IfComponent* component)
{
    for (std::size_t i = 0; i < components.Count(); ++i)
        if (components[i] == component)
            return true;
    return false;
}

} // namespace

void SaveChangedBeforeUnload(const IFC_Array<IfComponent>& leaving,
                             IFC_Array<IfComponent>& protectedComponents)
{
    bool written = false;
    for (std::size_t i = 0; i < leaving.Count(); ++i) {
        IfComponent* component = leaving[i];
        const auto* instance = QueryInterface<IfAssmComponent>(component);
        if (!instance || !IsLoadedLoadType(instance->GetLoadType()))
            continue;
        D3Document* document = GetSourceDocument(*instance);
        if (!document || !document->IsChanged())
            continue;
        const std::wstring fileName = document->GetFileName();
        if (d3doc::utils::Save(document, fileName.c_str(), 0, 0, false))
            written = true;
        else if (!Contains(protectedComponents, component))
            protectedComponents.Add(component);
    }
    if (written && (VI::GetAppConfig() & noSaveBalloons) == 0)
        SysMessageBalloon(ItResId(TResId(std::string_view("ST_SAVE_CHANGED_D3DOC")),
                                  ResourceModuleHandle(L"workspace3d"))
                              .str(),
                          L"");
}

} // namespace editor::utils
