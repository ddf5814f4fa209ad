#include "workspace3d/Utilities/Patterns/CopyPatternInfo.h"

#include <vector>

namespace {

constexpr std::uint32_t operationMenu = 15208; // PR_SELECTED_OPERATION_POPUP_MENU
constexpr std::uint32_t arrayMenu = 15210;     // PR_SELECTED_OPER_ARRY_POPUP_MENU

struct Row
{
    const char* className;
    std::uint32_t commandId;
    std::uint32_t popupMenuId;
    std::uint32_t objectTypeId;
};

constexpr Row rows[] = {
    {"MeshPattern", 10420, operationMenu, 35},
    {"CircularPattern", 10421, operationMenu, 51},
    {"CurvePattern3D", 10422, operationMenu, 52},
    {"MirrorPattern", 10423, operationMenu, 36},
    {"SketchPattern", 10537, operationMenu, 138},
    {"TablePattern", 10587, operationMenu, 174},
    {"MeshArrayPlacement3D", 10556, arrayMenu, 152},
    {"CircularArrayPlacement3D", 10557, arrayMenu, 153},
    {"CurveArrayPlacement3D", 10558, arrayMenu, 154},
    {"MirrorArrayPlacement3D", 10579, arrayMenu, 167},
    {"SketchArrayPlacement3D", 10590, arrayMenu, 177},
    {"TableArrayPlacement3D", 10588, arrayMenu, 176},
    {"MeshArrayAny", 10643, arrayMenu, 215},
    {"CircularArrayAny", 10644, arrayMenu, 216},
    {"CurvePatternAny", 10645, arrayMenu, 217},
    {"SketchArrayAny", 10647, arrayMenu, 219},
    {"TableArrayAny", 10646, arrayMenu, 220},
    {"MeshArrayBody", 10591, arrayMenu, 178},
    {"CircularArrayBody", 10592, arrayMenu, 179},
    {"CurvePatternBody", 10593, arrayMenu, 180},
    {"MirrorArrayBody", 10424, arrayMenu, 37},
    {"SketchArrayBody", 10594, arrayMenu, 181},
    {"TableArrayBody", 10595, arrayMenu, 182},
    {"DerivativeArrayComponent", 10454, arrayMenu, 56},
    {"MeshArrayComponent", 10456, arrayMenu, 59},
    {"CircularArrayComponent", 10455, arrayMenu, 58},
    {"CurveArrayComponent", 10457, arrayMenu, 60},
    {"SketchArrayComponent", 10580, arrayMenu, 168},
    {"TableArrayComponent", 10589, arrayMenu, 175},
    {"MeshArrayFaces", 63775, operationMenu, 315},
    {"CircularPatternFaces", 63776, operationMenu, 316},
    {"CurvePatternFaces", 63777, operationMenu, 317},
    {"MirrorArrayFaces", 63778, operationMenu, 318},
    {"SketchArrayFaces", 63779, operationMenu, 319},
    {"TableArrayFaces", 63780, operationMenu, 320},
};

const std::vector<CopyPatternInfo>& Table()
{
    static const std::vector<CopyPatternInfo> table = [] {
        std::vector<CopyPatternInfo> made;
        for (const Row& row : rows) {
            CopyPatternInfo info;
            info.prototype = std::make_unique<CopyPattern>(row.className);
            info.key = PatternClassKey(row.className);
            info.commandId = row.commandId;
            info.popupMenuId = row.popupMenuId;
            info.objectTypeId = row.objectTypeId;
            made.push_back(std::move(info));
        }
        return made;
    }();
    return table;
}

template <class Match> const CopyPatternInfo* Find(Match match)
{
    for (const CopyPatternInfo& info : Table())
        if (match(info))
            return &info;
    return nullptr;
}

// The row of the pattern's exact class (keys of different classes may collide).
const CopyPatternInfo* FindByClass(const CopyPattern* pattern)
{
    return pattern ? Find([&](const CopyPatternInfo& info) {
        return info.prototype->GetClassName() == pattern->GetClassName();
    })
                   : nullptr;
}

const CopyPatternInfo* FindOfObject(const IfSomething* object)
{
    const IfCopyPatternOwner* owner = QueryInterface<IfCopyPatternOwner>(object);
    return owner ? FindByClass(owner->GetCopyPattern()) : nullptr;
}

CopyPatternTypeInfo TypeInfoOf(const CopyPatternInfo& info)
{
    return {info.commandId, info.popupMenuId, info.altPopupMenuId, info.objectTypeId};
}

const CopyPatternInfo* FindByObjectType(std::uint32_t objectType)
{
    return Find([&](const CopyPatternInfo& info) { return info.objectTypeId == objectType; });
}

} // namespace

std::uint16_t PatternClassKey(const std::string& className)
{
    const auto n = static_cast<std::uint16_t>(className.size());
    std::uint16_t key = n;
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(className[i]); };
    for (std::size_t i = 0; i < n / 2u; ++i)
        key ^= static_cast<std::uint16_t>(byte(2 * i) | (byte(2 * i + 1) << 8));
    if (n % 2)
        key ^= byte(n - 1u);
    return key;
}

const CopyPattern* GetPattern(unsigned commandId)
{
    const CopyPatternInfo* info = FindPatternInfoByCommand(commandId);
    return info ? info->prototype.get() : nullptr;
}

const CopyPattern* GetPattern(const CopyPattern* pattern)
{
    const CopyPatternInfo* info = FindByClass(pattern);
    return info ? info->prototype.get() : nullptr;
}

int SetPattern(const CopyPattern*)
{
    return 0;
}

bool GetPatternTypeInfo(const IfSomething* object, CopyPatternTypeInfo& out)
{
    const CopyPatternInfo* info = FindOfObject(object);
    if (!info)
        return false;
    out = TypeInfoOf(*info);
    return true;
}

std::uint16_t GetPatternKeyOfObject(const IfSomething* object)
{
    const CopyPatternInfo* info = FindOfObject(object);
    return info ? info->key : 0;
}

bool FindPatternInfoByObjectType(std::uint32_t objectType, CopyPatternTypeInfo& out)
{
    const CopyPatternInfo* info = FindByObjectType(objectType);
    if (!info)
        return false;
    out = TypeInfoOf(*info);
    return true;
}

std::uint16_t GetPatternKeyByObjectType(std::uint32_t objectType)
{
    const CopyPatternInfo* info = FindByObjectType(objectType);
    return info ? info->key : 0;
}

const CopyPatternInfo* FindPatternInfoByKey(std::uint16_t key)
{
    return Find([&](const CopyPatternInfo& info) { return info.key == key; });
}

const CopyPatternInfo* FindPatternInfoByCommand(std::uint32_t commandId)
{
    return Find([&](const CopyPatternInfo& info) { return info.commandId == commandId; });
}
