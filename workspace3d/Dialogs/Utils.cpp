#include "workspace3d/Dialogs/Utils.h"

#include "diagkit/Assert.h"

namespace dialogs::utils {

void GetWarningsText(std::wstring_view name, old::string& text, const WarningsArray& warnings)
{
    text.append(name);
    if (!name.empty())
        text.append(L" - ");
    for (const Warning& warning : warnings) {
        text.append(warning.GetString());
        text.append(!text.empty() && text.view().back() == L'.' ? L" " : L". ");
    }
}

bool GetFeaturesWarningsText(const FDPArray<IfFeature>& features, old::string& text)
{
    text.clear();
    if (features.Count() == 0)
        return false;
    for (const IfFeature* obj : features) {
        if (!VX_ASSERT(obj))
            continue;
        WarningsArray warnings;
        warnings.GetWarnings(*obj);
        warnings.UniqueWarning();
        if (!warnings.IsEmpty())
            GetWarningsText(obj->GetFeatureName(), text, warnings);
    }
    return !text.empty();
}

} // namespace dialogs::utils
