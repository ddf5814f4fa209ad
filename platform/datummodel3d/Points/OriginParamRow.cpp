#include "datummodel3d/Points/OriginParamRow.h"

#include "datummodel3d/DatumFacet.h"
#include "datummodel3d/Points/IfOriginParamOwner.h"

namespace model::datum {

namespace {

class OriginFacet final : public DatumFacet<IfOriginParamOwner>
{
public:
    using DatumFacet::DatumFacet;

    std::unique_ptr<CPoint3DParamBase> GetOriginParam() const override
    {
        return ReadPoint3DParam(Owner().GetRecord(), originPrefix);
    }
    void SetOriginParam(std::unique_ptr<CPoint3DParamBase> param) override
    {
        ParamRecord record = Owner().GetRecord();
        if (param)
            param->Write(record, originPrefix);
        else
            ClearPrefix(record, originPrefix);
        Owner().SetRecord(std::move(record));
    }
};

} // namespace

InterfaceRow OriginParamRow()
{
    return {iid::IfOriginParamOwner, [](PartObject& o) { return std::make_unique<OriginFacet>(o); }};
}

} // namespace model::datum
