#pragma once
// The settings of the 3D mouse: whether Ctrl inverts the choice of the rotation centre (the
// model's centre without Ctrl, the point under the cursor with it). Off by default. UI thread.
class Opt3Dconnexion
{
public:
    static bool GetIsInvertRotationLogic() { return Invert(); }
    static void SetIsInvertRotationLogic(bool on) { Invert() = on; }

private:
    static bool& Invert()
    {
        static bool invert = false;
        return invert;
    }
};
