#include "workspace3d/Utilities/Props/PropInstanceAdd.h"

#include "modelctl3d/InstanceStates.h"
#include "modelctl3d/ModelAction.h"
#include "partmodel3d/IfAssmComponent.h"
#include "partmodel3d/IfComponent.h"
#include "workspace3d/Editor/IfD3Editor.h"

PropInstanceAdd::PropInstanceAdd(IfComponent* component)
{
    if (const IfAssmComponent* instance =
            component ? QueryInterface<IfAssmComponent>(component) : nullptr) {
        m_createSpcObject = instance->IsCreateSpcObject();
        m_revealComposition = instance->IsRevealComposition();
    }
}

bool PropInstanceAdd::SetPropToModelObject(IfD3Editor* editor, IfComponent* component)
{
    IfAssmComponent* instance = component ? QueryInterface<IfAssmComponent>(component) : nullptr;
    if (!editor || !instance)
        return false;
    std::unique_ptr<ISequencingOfActions> change = editor->BeginChange();
    bool written = false;
    if (instance->IsCreateSpcObject() != m_createSpcObject)
        written = controller::RunLocked(
                      controller::instance::SetCreateSpcObject(*instance, m_createSpcObject)) == 1;
    if (instance->IsRevealComposition() != m_revealComposition)
        written = controller::RunLocked(controller::instance::SetRevealComposition(
                      *instance, m_revealComposition)) == 1 ||
                  written;
    return written;
}
