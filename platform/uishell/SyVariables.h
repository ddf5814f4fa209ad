#pragma once
// The host's system lengths that windows measure with: the length of one logical unit (a pixel
// at 96 dots per inch, in millimetres) and the unit of the depth search around the cursor.
struct SyVariables
{
    double logicalUnitLength = 25.4 / 96.0;
    double depthSearchUnit = 0.1;

    // The one set of the running host.
    static SyVariables& GetVars()
    {
        static SyVariables vars;
        return vars;
    }
};
