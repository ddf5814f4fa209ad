#pragma once
// A person at a document's views, for tests: each verb delivers to the document's process engine
// exactly what the engine would receive from that person's action (a command, an input with what
// the view found under the cursor, a panel action, a key, idle time). The panel verbs act on the
// panel of the active process, or of the nearest process below it that has one (a sub-process
// without a panel shows its controls in its owner's). Each verb answers whether the engine or
// the process took the action.
#include "basekit/IfSomething.h"
#include "basekit/SPtr.h"
#include "cmdengine/LcLocData.h"
#include "geomix/MbCartPoint3D.h"

#include <optional>
#include <vector>

class PrManager;
class PrPlaceholderConnector;

namespace testkit {

class ScriptedUser
{
public:
    enum class Key {
        enter,
        shiftEnter,
        space,
    };

    explicit ScriptedUser(PrManager& engine) : m_engine(engine) {}

    // Chooses a command; the objects preselected before it go with it, once.
    bool Command(unsigned id);
    // Selects an object before a command is chosen.
    void Preselect(SPtr<IfSomething> object, SPtr<IfSomething> component = {});
    // Clicks on the object in the current view.
    bool Pick(SPtr<IfSomething> object, SPtr<IfSomething> component = {},
              std::optional<MbCartPoint3D> point = {});
    // Moves the cursor over the object (nothing: over empty space).
    bool Hover(SPtr<IfSomething> object = {}, SPtr<IfSomething> component = {});
    bool DoubleClick(SPtr<IfSomething> object, SPtr<IfSomething> component = {});
    bool Key(Key key);

    bool SetValue(unsigned controlId, double value);
    bool Check(unsigned controlId, bool checked);
    bool Click(unsigned controlId, unsigned buttonId = 0);
    bool SelectRows(unsigned controlId, std::vector<unsigned> rows);
    bool RemoveRows(unsigned controlId, std::vector<unsigned> rows);

    // The apply button of the active process's panel.
    bool Apply();
    // Escape.
    bool Cancel();
    // The stop button of the panel: stops the process the panel belongs to.
    bool Stop();
    // The host's idle time: posted messages, idle work, due timers, deletion of stopped processes.
    bool Idle();

private:
    bool Input(int code, SPtr<IfSomething> object, SPtr<IfSomething> component,
               std::optional<MbCartPoint3D> point);
    PrPlaceholderConnector* Panel() const;

    PrManager& m_engine;
    std::optional<LcLocData> m_preselection;
};

} // namespace testkit
