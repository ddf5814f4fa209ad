#include "exchange3d/AutoExportConvData.h"

#include "diagkit/Assert.h"

namespace converters {
bool AutoExportConvData::IsNeedExportGUID() const
{
    VX_ASSERT(GetConvType() == D3DocumentConvType::conv_JT);
    return false;
}

bool AutoExportConvData::IsNeedExportLabelObjs() const
{
    VX_ASSERT(GetConvType() == D3DocumentConvType::conv_JT);
    return false;
}

int AutoExportConvData::GetConvTransferType() const
{
    VX_ASSERT(GetConvType() == D3DocumentConvType::conv_JT);
    return transfer::export_;
}
} // namespace converters
