#pragma once
// The embodiments to update fully after an edit that may have changed what they show (editing a
// component in place): collected while the edit ends, updated when the caller runs them
// (embodiment::utils::UpdateVariant, once each, in the order collected). Not counted; it keeps
// the components counted until it goes.
#include <vector>

#include "basekit/SPtr.h"

class IfComponent;

class FullUpdateUtils
{
public:
    // Notes the embodiment whose top component the component is; false (nothing noted) for
    // any other component. An embodiment noted already is not noted again.
    bool Add(IfComponent& component);
    const std::vector<SPtr<IfComponent>>& GetComponents() const { return m_components; }
    // Updates every embodiment noted; the list is emptied.
    void Run();

private:
    std::vector<SPtr<IfComponent>> m_components;
};
