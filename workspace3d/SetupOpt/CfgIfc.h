#pragma once
// The one road by which the system reads and writes the host's 3D settings: selectors of the
// options objects and accessors of single options of the application-wide 3D settings.
//
// - Every setter follows the store's write rule: an equal value changes nothing; a new value
//   sets bit 0x02 and clears bit 0x08 of the option's state byte, then is stored.
// - Switches read any non-zero stored value as true and are written as 0 or 1.
// - The functions keep no state and take no locks; UI thread only.
// - The options objects handed out are the host's: never owned, never released by the caller.
#include "workspace3d/SetupOpt/ChooseIndexLayered.h"

#include "uishell/SysDocumentType.h"

#include <string>

struct AdvancedColor;
class DocComponentOpt3D;
class DocVariantOpt3D;
struct CfgZones3D;

// The 3D options of the component that the active 3D window edits; null when the active work
// window is no 3D window.
DocComponentOpt3D* GetD3ActiveDocTuning();
// project true: the project options of the type (8 technological assembly, 6 assembly, any other
// type the part's); project false: GetD3ActiveDocTuning(), whatever the type.
DocComponentOpt3D* GetD3Tuning(bool project, SysDocumentType type);
// project true: the variant options of the type; project false: those of the component that the
// active 3D window edits, null without one.
DocVariantOpt3D* GetVTuning(bool project, SysDocumentType type);
// The finest drawing precision the views accept.
double GetD3MaxPrecision();

std::wstring GetCfgPathAndFileNameLibDuzConstEl3D();
std::wstring GetCfgPathAndFileNameLibDuzSketch3D();
double GetCfgStepMoveDetail();
double GetCfgStepRotateDetail();

unsigned GetCfgSelectColor3D();
// Layers 0 to 2; any other layer reports "(false)" and gives 0.
unsigned GetCfgChooseColor3D(ChooseIndexLayered layer);
// Layers 0 to 2; any other layer changes nothing.
void SetCfgChooseColor3D(ChooseIndexLayered layer, unsigned colour);
unsigned GetCfgPhantomOperColor3D();
unsigned GetCfgPhantomStringColor3D();
unsigned GetCfgDimensionsColor3D();
unsigned GetCfgPassiveComponentsColor();
bool GetCfgUseComponentsColor();

// While the GUI session player runs (its environment is registered and bit 0x40000 of the
// application configuration is set) the player's own setting answers instead of the stored one.
bool GetCfgCheckFlow();
// Writes the stored switch (never the player's) and returns the value stored before the call.
bool SetCfgCheckFlow(bool on);

bool GetCfgCheckOrientOper();
// The projection to turn to when an operation starts; none chosen (-1) reads as 7.
int GetCfgValueOrientation();
bool GetCfgUseFacesFill();
bool GetCfgCheckOrientSketch();
bool GetCfgInvHighlight();
bool GetCfgLCSSetActive();
void SetCfgLCSSetActive(bool on);
bool GetCfgLCSCreateInACS();
void SetCfgLCSCreateInACS(bool on);

// The zone group, handed out in place; callers write its items through OptionItem::Set.
CfgZones3D* GetCfgZones();

// Used inside this library only.
// Fills the caller's colour with the translucent, lit form of the operation-preview colour
// (DrawTmpVEFContainer::GetTransparencyColor) and returns it: previews drawn in it let the model
// show through.
AdvancedColor& GetCfgPhantomOperTranspColor3D(AdvancedColor& color);
double GetCfgZoomFactor3D();
int GetCfgAnimationSmoothness3D();
bool GetCfgKeepScaleOnOrient3D();
bool GetCfgAnimateViewShift3D();
bool GetCfgKeepRotatePlace3D();
bool GetCfgDrawToolMode3D();
bool GetCfgCreateEmbodimentVars3D();
