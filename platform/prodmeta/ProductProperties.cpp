#include "prodmeta/ProductProperties.h"

std::wstring ProductProperties::GetPath(int systemType)
{
    switch (systemType) {
    case materialType:
        return L"material";
    case densityType:
        return L"density";
    default:
        return {};
    }
}
