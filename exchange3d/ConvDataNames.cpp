#include "exchange3d/ConvDataNames.h"

#include "diagkit/Assert.h"

namespace converters::names {
namespace {
constexpr NameEntry s_textFormNames[] = {{0, L"TextOnly"}, {1, L"GeometryOnly"}};
constexpr NameEntry s_lengthUnitNames[] = {{0, L"Mm"}, {1, L"Cm"}, {2, L"Dm"}, {3, L"Meter"}};
constexpr NameEntry s_converterStringNames[] = {{0, L"END"},
                                                {1, L"STEPAuthor"},
                                                {2, L"STEPOrganization"},
                                                {3, L"STEPComment"},
                                                {4, L"CAD_NAME"},
                                                {5, L"STEPPreprocessorVersion"},
                                                {6, L"STEPAuthorization"},
                                                {7, L"END"}};
constexpr NameEntry s_ioPermissionNames[] = {
    {0, L"rSolid"},
    {1, L"wSolid"},
    {2, L"rSurface"},
    {3, L"wSurface"},
    {4, L"rCurve"},
    {5, L"wCurve"},
    {6, L"rDrafts"},
    {7, L"wDrafts"},
    {8, L"rInvisible"},
    {9, L"wInvisible"},
    {10, L"rPoint"},
    {11, L"wPoint"},
    {12, L"rDocInfo"},
    {13, L"wDocInfo"},
    {14, L"rTextDescription"},
    {15, L"wTextDescription"},
    {16, L"rDimensions"},
    {17, L"wDimensions"},
    {18, L"rAttributes"},
    {19, L"wAttributes"},
    {20, L"rBRep"},
    {21, L"wBRep"},
    {22, L"rPolygonal"},
    {23, L"wPolygonal"},
    {24, L"rLOD0"},
    {25, L"wLOD0"},
    {26, L"rAssociated"},
    {27, L"wAssociated"},
    {28, L"rDensity"},
    {29, L"wDensity"},
    {30, L"rValidationProperties"},
    {31, L"wValidationProperties"},
    {32, L"rStyle"},
    {33, L"wStyle"},
    {34, L"rCS"},
    {35, L"wCS"},
    {36, L"rBounds"},
    {37, L"wBounds"},
    {38, L"END"},
};
} // namespace

std::span<const NameEntry> TextFormNames()
{
    return s_textFormNames;
}
std::span<const NameEntry> LengthUnitNames()
{
    return s_lengthUnitNames;
}
std::span<const NameEntry> ConverterStringNames()
{
    return s_converterStringNames;
}
std::span<const NameEntry> IoPermissionNames()
{
    return s_ioPermissionNames;
}

int NameToValue(std::span<const NameEntry> table, std::wstring_view name)
{
    for (const NameEntry& entry : table)
        if (entry.name == name)
            return entry.value;
    VX_ASSERT(false);
    return 0;
}

std::wstring_view ValueToName(std::span<const NameEntry> cont, int value,
                              std::wstring_view fallback)
{
    const int key = value;
    if (!VX_ASSERT(cont.size() > static_cast<size_t>(key)))
        return fallback;
    for (const NameEntry& entry : cont)
        if (entry.value == value)
            return entry.name;
    VX_ASSERT(false);
    return fallback;
}
} // namespace converters::names
