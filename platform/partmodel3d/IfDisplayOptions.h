#pragma once
// How a top component is shown (interface 3016): option flags, an overlay and a selection pass
// of its own. The host gives them to a component it shows in a way of its own (a preview of a
// model, a view of a panel); a component without them shows everything the editor draws.
#include "basekit/IfSomething.h"
#include "partmodel3d/InterfaceIds.h"

class D3Draw;

namespace displayoption {
inline constexpr unsigned ownOverlay = 0x100;  // the options draw an overlay of their own
inline constexpr unsigned overlays = 0x1000;   // the editor's overlays: temporaries, highlight
inline constexpr unsigned grid = 0x2000;       // the grid, and screen hits of a selection pass
inline constexpr unsigned modelSelection = 0x10; // either of these two: the whole model takes
inline constexpr unsigned modelSelection2 = 0x20; // part in a selection pass
} // namespace displayoption
class IfComponent;

class IfDisplayOptions : public IfSomething
{
public:
    static constexpr unsigned InterfaceId = iid::IfDisplayOptions;

    // Whether the options have every bit of the mask.
    virtual bool GetOption(unsigned mask) const = 0;
    // The overlay the options draw themselves.
    virtual void DrawOverlay(D3Draw& tool) const = 0;
    // What the options offer to a selection pass in place of the model.
    virtual void Selection(D3Draw& tool) const = 0;
};

// The component's option (every bit of the mask); true for a component without options.
bool GetDisplayOption(const IfComponent* component, unsigned mask);
