#pragma once
// User objects of a part or an assembly written as parts of their own: the instance the view
// hands out after its components, and the part it shows. A user object that supplies its own
// geometry is a part of that geometry; a container is an assembly whose instances are its
// sub-objects, each in turn. Export only.
#include "exchange3d/Impl/ModelInPlaceInstance.h"
#include "geomix/exchange/ModelExchange.h"

#include <deque>
#include <vector>

class IfComponent;
class IfSomething;

namespace converters {

class UserDetail final : public ItModelPart
{
public:
    UserDetail(SPtr<IfSomething> object, IfComponent* component);

    std::vector<SPtr<MbAttribute>> GetAttributes() const override;
    // The name travels in the product information.
    std::string GetName() const override { return {}; }
    // The provider's items of the kernel type codes of the kind, in the table's order.
    void GetItems(std::vector<SPtr<MbItem>>& items, MbeItemKindRequest kind, bool) override;
    // Each sub-object of a container once, in order; nothing for a geometry provider.
    SPtr<ItModelInstance> GetNextInstance(bool) override;

private:
    SPtr<IfSomething> m_object;
    IfComponent* m_component;
    std::deque<SPtr<IfSomething>> m_subObjects;
};

class UserInstance final : public InPlaceInstance
{
public:
    UserInstance(SPtr<IfSomething> object, IfComponent* component);

    std::vector<SPtr<MbAttribute>> GetAttributes() const override;
    SPtr<ItModelPart> GetPart() override;

private:
    SPtr<IfSomething> m_object;
    IfComponent* m_component;
};

namespace utils {
// The kernel type codes a geometry provider is asked for, by requested kind; none for a kind
// not in the table.
const std::vector<unsigned>& UserDetailItemKinds(MbeItemKindRequest kind);
// The objects of the component's part that are user objects and exportable, in list order.
std::deque<SPtr<IfSomething>> CollectUserObjects(const IfComponent& component);
} // namespace utils

} // namespace converters
