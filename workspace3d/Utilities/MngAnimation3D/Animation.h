#pragma once
// Animated changes of a 3D window's view: CreateParams works out where a change of placement
// and scale ends, how the view turns (two rotations about axes through the centre of the model's
// box) and how many frames it takes; Start runs it from a host timer, one frame per tick, and
// Stop ends it. At most one animation runs in the process. UI thread only.
#include "geomix/MbCube.h"
#include "geomix/MbPlacement3D.h"

#include <functional>

class D3Window;
struct MbRect;

namespace animation {

using Viewport = MbRect;

// Where the new origin goes: 0 stays; 1 and 2 centre the view on the window's work area rather
// than on its whole client area; 2 first puts it at the centre of the model's box.
enum OriginPosition { originAsIs = 0, originWorkArea = 1, originBoxCentre = 2 };

struct Params
{
    // One frame per call: true while the animation continues.
    std::function<bool()> step;
    unsigned interval = 0; // milliseconds between frames
    // Called once when the animation ends (by itself or stopped); left for the caller to fill.
    std::function<void()> finish;
    bool valid = false;
};

// The parameters of an animated move of the window's view from `from` to `to`: `box` is the
// model's box (null or empty: the window's); `fitScale` a scale to fit with (-1 none); `fit` zooms
// to fit the box; `targetScale` the scale to end at (0 or less: none); `moveOrigin` moves the
// origin along with the turn; `animate` measures a redraw to choose the frame count (else one
// frame); `workArea` the rectangle to centre in (null: the window's work area). Invalid when
// nothing changes. Records the end view in the window's zoom history.
Params CreateParams(D3Window& window, const MbPlacement3D& from, const MbPlacement3D& to,
                    const MbCube* box, OriginPosition position, double fitScale, bool fit,
                    double targetScale, bool moveOrigin, bool animate,
                    const Viewport* workArea);
// Stops a running animation and runs the given one: its first frame at once, the others from a
// timer. Params without a step are a programming error (asserted) and start nothing.
void Start(const Params& params);
// Ends the running animation and calls its finish; nothing when none runs.
void Stop();
bool IsRunning();

// The frames of a smoothness level (1 to 7; below 1 counts as 1, above 7 as 7).
unsigned FramesOfLevel(int level);

} // namespace animation
