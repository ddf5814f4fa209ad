#pragma once
// The save-as part of the application's 3D settings (CfgOpt3D::saveAsOptions): whether the
// options asked before a save-as are those of a part (detail) or of an assembly.
#include "prefstore/OptionItem.h"

struct SaveAsOptions
{
    OptionItem<int> detail{0};

    void SaveAs(bool isDetail) { detail.Set(isDetail ? 1 : 0); }
    bool IsDetail() const { return detail.Get() != 0; }
};
