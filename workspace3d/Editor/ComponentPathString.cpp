#include "workspace3d/Editor/ComponentPathString.h"

#include "partmodel3d/IfComponent.h"
#include "partmodel3d/IfFeature.h"

namespace {

std::wstring OwnName(const IfComponent& component)
{
    const auto* feature = QueryInterface<IfFeature>(&component);
    return feature ? std::wstring(feature->GetFeatureName()) : std::wstring();
}

std::wstring OwnerName(const IfComponent& component)
{
    const auto* feature = QueryInterface<IfFeature>(&component);
    return feature ? feature->GetFeatureLabel() : std::wstring();
}

} // namespace

void MakePathString(const IfComponent& component, const IfComponent* top, old::string& out)
{
    std::wstring path = OwnName(component);
    for (const IfComponent* owner = component.GetOwnerComponent(); owner && owner != top;
         owner = owner->GetOwnerComponent())
        path = OwnerName(*owner) + L"/" + path;
    out = path.c_str();
}

void MakeInvertPathString(const IfComponent& component, const IfComponent* top,
                          std::wstring& out)
{
    out = OwnName(component);
    for (const IfComponent* owner = component.GetOwnerComponent(); owner && owner != top;
         owner = owner->GetOwnerComponent())
        out += L"/" + OwnerName(*owner);
}
