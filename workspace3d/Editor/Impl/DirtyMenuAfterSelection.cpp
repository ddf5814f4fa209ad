#include "workspace3d/Editor/Impl/DirtyMenuAfterSelection.h"

#include "hostkit/MenuState.h"

namespace {

constexpr unsigned short selectionMenus[] = {
    1102, 1103, 1114,  1115,  1025,  1125,  1026,  1075,  1028, 1034,  1047,  1036,  1163,
    1037, 1050, 1069,  1070,  1038,  1048,  1049,  1104,  1105, 12057, 1132,  1133,  1051,
    1067, 1068, 1078,  1079,  1107,  1087,  1167,  1091,  1086, 1093,  1094,  1101,  1120,
    1136, 1137, 1138,  1143,  1139,  1140,  1141,  1144,  1146, 1149,  1074,  1154,  1156,
    1157, 1162, 1090,  1010,  1185,  1186,  1155,  1200,  1201, 1202,  1203,  12043, 12054,
    1196, 1208, 12060, 12065, 12076, 12068, 12069, 12070, 1206, 12077, 12079, 1072};

} // namespace

void SetDirtyMenuAfterSelection()
{
    for (unsigned short id : selectionMenus)
        SetDirtyMenu(id);
}
