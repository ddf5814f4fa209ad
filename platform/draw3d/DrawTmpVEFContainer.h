#pragma once
// The temporary visual-effects container of a component: what running commands show over the
// model. Only its colour rule for previews is here so far.
#include "draw3d/AdvancedColor.h"

class DrawTmpVEFContainer
{
public:
    // The colour in which a preview shows `colour` (0x00BBGGRR), with face visual properties:
    // - translucent: 50 % transparent, so that the model behind the preview stays visible;
    //   otherwise opaque (0 %).
    // - lit: shaded by the view's light with the standard coefficients (ambient 40, diffuse 70,
    //   specularity 30, shininess 40, emission 0); otherwise flat: no ambient, diffuse or
    //   specular part and full emission, so the colour looks the same from every side.
    // No finishing entries; the kind stays that of the undefined colour.
    static AdvancedColor GetTransparencyColor(unsigned colour, bool translucent, bool lit);
};
