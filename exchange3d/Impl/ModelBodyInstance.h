#pragma once
// A solid the assembly makes itself, written as a part of its own when the options turn bodies
// into components: the instance the assembly hands out after its components, and the part it
// shows. Both are thin views over the one solid and its product information; each part asked
// for is a new view.
#include "exchange3d/Impl/ModelInPlaceInstance.h"
#include "geomix/exchange/ModelExchange.h"

namespace converters {

class BodyDetail final : public ItModelPart
{
public:
    BodyDetail(SPtr<MbItem> item, SPtr<MbProductInfo> productInfo);

    std::vector<SPtr<MbAttribute>> GetAttributes() const override;
    // The name travels in the product information.
    std::string GetName() const override { return {}; }
    // The solid for the kinds that take closed solids (0 all and 1); nothing for others.
    void GetItems(std::vector<SPtr<MbItem>>& items, MbeItemKindRequest kind, bool) override;
    SPtr<ItModelInstance> GetNextInstance(bool) override { return nullptr; }

private:
    SPtr<MbItem> m_item;
    SPtr<MbProductInfo> m_productInfo;
};

class BodyInstance final : public InPlaceInstance
{
public:
    BodyInstance(SPtr<MbItem> item, SPtr<MbProductInfo> productInfo);

    std::vector<SPtr<MbAttribute>> GetAttributes() const override;
    SPtr<ItModelPart> GetPart() override;

private:
    SPtr<MbItem> m_item;
    SPtr<MbProductInfo> m_productInfo;
};

} // namespace converters
