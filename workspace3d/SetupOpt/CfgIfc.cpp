#include "workspace3d/SetupOpt/CfgIfc.h"

#include "diagkit/Assert.h"
#include "draw3d/DrawTmpVEFContainer.h"
#include "prefstore/CfgOpt3D.h"
#include "prefstore/DocVariantOpt3D.h"
#include "prefstore/ProjectOpt3D.h"
#include "uishell/AppConfig.h"
#include "uishell/RecordPlayerEnv.h"

namespace {

constexpr unsigned kRecordPlayerMode = 0x40000;
constexpr int kNoOrientation = -1;
constexpr int kDefaultOrientation = 7;

CfgOpt3D& Options()
{
    return GetCfgOpt3D();
}

bool IsOn(const OptionItem<int>& item)
{
    return item.Get() != 0;
}
void SetSwitch(OptionItem<int>& item, bool on)
{
    item.Set(on ? 1 : 0);
}

bool IsColourLayer(ChooseIndexLayered layer)
{
    return layer == chooseLayer0 || layer == chooseLayer1 || layer == chooseLayer2;
}

} // namespace

// Only a 3D view window edits a component, and the headless host opens no work window at all,
// so there are no active-document options to hand out.
DocComponentOpt3D* GetD3ActiveDocTuning()
{
    return nullptr;
}

DocComponentOpt3D* GetD3Tuning(bool project, SysDocumentType type)
{
    if (!project)
        return GetD3ActiveDocTuning();
    switch (type) {
    case SysDocumentType::dt_3DAssemblyTech:
        return &DocAssemblyTechPrjOpt3D::Get();
    case SysDocumentType::dt_3DAssembly:
        return &DocAssemblyPrjOpt3D::Get();
    default:
        return &DocDetailPrjOpt3D::Get();
    }
}

// Without project, the variant options of the actively edited component: there is none for the
// same reason as in GetD3ActiveDocTuning.
DocVariantOpt3D* GetVTuning(bool project, SysDocumentType type)
{
    return project ? &DocVariantOpt3D::Get(type) : nullptr;
}

double GetD3MaxPrecision()
{
    return 0.009116621361000006;
}

std::wstring GetCfgPathAndFileNameLibDuzConstEl3D()
{
    return Options().libDuzConstEl3D.Get();
}
std::wstring GetCfgPathAndFileNameLibDuzSketch3D()
{
    return Options().libDuzSketch3D.Get();
}
double GetCfgStepMoveDetail()
{
    return Options().stepMoveDetail.Get();
}
double GetCfgStepRotateDetail()
{
    return Options().stepRotateDetail.Get();
}

unsigned GetCfgSelectColor3D()
{
    return Options().selectColor.Get();
}

unsigned GetCfgChooseColor3D(ChooseIndexLayered layer)
{
    if (!IsColourLayer(layer)) {
        VX_ASSERT(false);
        return 0;
    }
    return Options().chooseColor[layer].Get();
}

void SetCfgChooseColor3D(ChooseIndexLayered layer, unsigned colour)
{
    if (IsColourLayer(layer))
        Options().chooseColor[layer].Set(colour);
}

unsigned GetCfgPhantomOperColor3D()
{
    return Options().phantomOperColor.Get();
}
AdvancedColor& GetCfgPhantomOperTranspColor3D(AdvancedColor& color)
{
    color = DrawTmpVEFContainer::GetTransparencyColor(GetCfgPhantomOperColor3D(), true, true);
    return color;
}
unsigned GetCfgPhantomStringColor3D()
{
    return Options().phantomStringColor.Get();
}
unsigned GetCfgDimensionsColor3D()
{
    return Options().dimensionsColor.Get();
}
unsigned GetCfgPassiveComponentsColor()
{
    return Options().passiveComponentsColor.Get();
}
bool GetCfgUseComponentsColor()
{
    return IsOn(Options().useComponentsColor);
}

bool GetCfgCheckFlow()
{
    // A replayed session must animate as it did when it was recorded, whatever this user's
    // settings say: the player's own setting decides.
    RecordPlayerEnv* player = GetRecordPlayerEnv();
    if (player && (VI::GetAppConfig() & kRecordPlayerMode) != 0)
        return player->GetCheckFlow();
    return IsOn(Options().checkFlow);
}

bool SetCfgCheckFlow(bool on)
{
    const bool before = IsOn(Options().checkFlow);
    SetSwitch(Options().checkFlow, on);
    return before;
}

bool GetCfgCheckOrientOper()
{
    return IsOn(Options().checkOrientOper);
}

int GetCfgValueOrientation()
{
    const int stored = Options().valueOrientation.Get();
    return stored == kNoOrientation ? kDefaultOrientation : stored;
}

bool GetCfgUseFacesFill()
{
    return IsOn(Options().useFacesFill);
}
bool GetCfgCheckOrientSketch()
{
    return IsOn(Options().checkOrientSketch);
}
bool GetCfgInvHighlight()
{
    return IsOn(Options().invHighlight);
}
bool GetCfgLCSSetActive()
{
    return IsOn(Options().lcsSetActive);
}
void SetCfgLCSSetActive(bool on)
{
    SetSwitch(Options().lcsSetActive, on);
}
bool GetCfgLCSCreateInACS()
{
    return IsOn(Options().lcsCreateInACS);
}
void SetCfgLCSCreateInACS(bool on)
{
    SetSwitch(Options().lcsCreateInACS, on);
}

CfgZones3D* GetCfgZones()
{
    return &Options().zones;
}

double GetCfgZoomFactor3D()
{
    return Options().zoomFactor.Get();
}
int GetCfgAnimationSmoothness3D()
{
    return Options().animationSmoothness.Get();
}
bool GetCfgKeepScaleOnOrient3D()
{
    return IsOn(Options().keepScaleOnOrient);
}
bool GetCfgAnimateViewShift3D()
{
    return IsOn(Options().animateViewShift);
}
bool GetCfgKeepRotatePlace3D()
{
    return IsOn(Options().keepRotatePlace);
}
bool GetCfgDrawToolMode3D()
{
    return IsOn(Options().drawToolMode);
}
bool GetCfgCreateEmbodimentVars3D()
{
    return IsOn(Options().createEmbodimentVars);
}
