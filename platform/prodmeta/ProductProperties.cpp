#include "prodmeta/ProductProperties.h"

std::wstring ProductProperties::GetPath(int systemType)
{
    switch (systemType) {
    case densityType:
        return L"density";
    default:
        return {};
    }
}
