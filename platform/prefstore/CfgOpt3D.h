#pragma once
// The application-wide 3D settings. GetCfgOpt3D hands out the one record, which lives as long as
// the process; it is never null and never freed. The values below are this store's defaults.
// Colours are 0x00BBGGRR; switches are int items (non-zero is on); steps are in millimetres and
// degrees. UI thread only.
#include "prefstore/CfgZones3D.h"
#include "prefstore/OptionItem.h"
#include "prefstore/SaveAsOptions.h"

#include <array>
#include <string>

struct CfgOpt3D
{
    OptionItem<std::wstring> libDuzConstEl3D; // fragment library of constructive elements
    OptionItem<std::wstring> libDuzSketch3D;  // fragment library of sketches

    OptionItem<double> stepMoveDetail{10.0};
    OptionItem<double> stepRotateDetail{15.0};
    OptionItem<double> zoomFactor{1.2};

    OptionItem<unsigned> selectColor{0x0000FF00u};
    std::array<OptionItem<unsigned>, 3> chooseColor{OptionItem<unsigned>{0x000080FFu},
                                                    OptionItem<unsigned>{0x00FF8000u},
                                                    OptionItem<unsigned>{0x00FF00FFu}};
    OptionItem<unsigned> phantomOperColor{0x00FFC080u};
    OptionItem<unsigned> phantomStringColor{0x00000000u};
    OptionItem<unsigned> dimensionsColor{0x00A00000u};
    OptionItem<unsigned> passiveComponentsColor{0x00C0C0C0u};
    OptionItem<int> useComponentsColor{0};

    OptionItem<int> checkFlow{1};
    OptionItem<int> animationSmoothness{1};
    OptionItem<int> keepScaleOnOrient{0};
    OptionItem<int> animateViewShift{1};
    OptionItem<int> keepRotatePlace{0};
    OptionItem<int> checkOrientOper{0};
    OptionItem<int> valueOrientation{-1}; // projection number; -1: none chosen
    OptionItem<int> useFacesFill{1};
    OptionItem<int> checkOrientSketch{1};
    OptionItem<int> drawToolMode{0};
    OptionItem<int> invHighlight{0};
    OptionItem<int> lcsSetActive{1};
    OptionItem<int> lcsCreateInACS{0};
    OptionItem<int> createEmbodimentVars{1};

    CfgZones3D zones;
    SaveAsOptions saveAsOptions;
};

CfgOpt3D& GetCfgOpt3D();
