#pragma once
// The options of the export that runs when a document is written: option values and a
// conversion type, with no document, file or log of their own.
#include "exchange3d/BaseConvData.h"

namespace converters {
class AutoExportConvData : public BaseConvData
{
public:
    explicit AutoExportConvData(D3DocumentConvType type = conv_JT) : m_convType(type) {}

    std::string GetDocumentName() const override { return {}; }
    std::string FullFilePath() const override { return {}; }
    bool IsAssembling() const override { return false; }
    bool CanShowMessages() const override { return false; }
    void LogReport(long, eMsgType, eMsgDetail) override {}
    D3DocumentConvType GetConvType() const override { return m_convType; }
    // These three assert that the type is JT, the only format auto-export writes.
    bool IsNeedExportGUID() const override;
    bool IsNeedExportLabelObjs() const override;
    int GetConvTransferType() const override;

protected:
    void SetConvType(D3DocumentConvType type) { m_convType = type; }

private:
    D3DocumentConvType m_convType;
};
} // namespace converters
