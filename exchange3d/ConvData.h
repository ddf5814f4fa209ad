#pragma once
// The option object of one conversion: the option values (BaseConvData) with the per-format
// part it owns and the conversion log it writes beside the converted file.
//
// The log is created at the first message (a run without messages leaves none), as the file's
// name with its extension replaced by "log"; it is never written over the converted file.
#include "exchange3d/BaseConvData.h"
#include "exchange3d/ConvDataImp.h"

#include <fstream>
#include <memory>

namespace converters {
class ConvData : public BaseConvData
{
public:
    // Takes ownership of the per-format part.
    explicit ConvData(ConvDataImp& part);
    ~ConvData() override;

    // Option interface.
    std::string GetDocumentName() const override;
    std::string FullFilePath() const override;
    int GetFormatVersion() const override { return m_part->GetFormatVersion(); }
    bool IsAssembling() const override;
    void LogReport(long number, eMsgType type, eMsgDetail detail) override;
    // A line of the run's own words (made at the first message, as LogReport's).
    void LogText(const std::wstring& text);
    bool CanShowMessages() const override { return m_part->configurator != nullptr; }
    SPtr<IProductIdMaker> ProductIdentifierGenerator() const override
    {
        return m_part->ProductIdentifierGenerator();
    }
    SPtr<IGeomixCharEncodingTransformer> GetUserCharEncodingTransformer() const override
    {
        return m_part->GetUserCharEncodingTransformer();
    }
    bool ImportMeshesWithTopology() const override { return m_part->ImportMeshesWithTopology(); }
    D3DocumentConvType GetConvType() const override { return m_part->GetConvType(); }
    bool IsConvertBodyToComp() const override { return m_part->IsConvertBodyToComp(); }
    bool IsNeedExportGUID() const override
    {
        return GetIoPermission(iop_wAttributes) && m_part->IsNeedExportGUID();
    }
    bool IsNeedExportLabelObjs() const override
    {
        return GetIoPermission(iop_wAttributes) && m_part->IsNeedExportLabelObjs();
    }
    int GetConvTransferType() const override { return m_part->GetConvTransferType(); }
    void SetPropertyMap(const PropertyMap& map) override;
    virtual bool IsImportSurfaces() const { return m_part->importSurfaces; }
    virtual const old::string& GetDocName() const { return m_part->docName; }
    virtual const old::string& GetFileName() const { return m_part->fileName; }
    virtual std::string MultibyteFileName() const;
    virtual std::wstring WideFileName() const { return m_part->fileName.str(); }
    virtual void SetFormatVersion(int version) { m_part->SetFormatVersion(version); }

    unsigned GetTitle() const { return m_part->title; }
    void SetTitle(unsigned title) { m_part->title = title; }
    const wchar_t* GetDefExtDoc() const { return m_part->defExtDoc.c_str(); }
    const wchar_t* GetDefFilterDoc() const { return m_part->defFilterDoc.c_str(); }
    const wchar_t* GetDefExtFile() const { return m_part->defExtFile.c_str(); }
    const wchar_t* GetDefFilterFile() const { return m_part->defFilterFile.c_str(); }
    void SetDefExtDoc(const wchar_t* text) { m_part->defExtDoc = text; }
    void SetDefFilterDoc(const wchar_t* text) { m_part->defFilterDoc = text; }
    void SetDefExtFile(const wchar_t* text) { m_part->defExtFile = text; }
    void SetDefFilterFile(const wchar_t* text) { m_part->defFilterFile = text; }
    void SetDocName(const wchar_t* name) { m_part->docName = name; }
    void SetFileName(const wchar_t* name) { m_part->fileName = name; }
    // The file name becomes the document name with its extension (inside the file name only)
    // replaced by the default file extension; nothing happens for an empty document name.
    void SetFileNameByDocName();
    configurator::IConfigurator* GetConfigurator() const { return m_part->configurator; }
    void SetConfigurator(configurator::IConfigurator* value) { m_part->configurator = value; }
    D3Document* GetCurrentDoc() const { return m_part->currentDoc; }
    void SetCurrentDoc(D3Document* document) { m_part->currentDoc = document; }
    void SetImportSurfaces(bool value) { m_part->importSurfaces = value; }

    // The log: open (with its header) at the first call; false when there is no file name or
    // the log cannot be created.
    bool InitErrOut();
    // Where the log of this conversion goes; empty when there is no file name.
    std::filesystem::path LogFilePath() const;

private:
    std::unique_ptr<ConvDataImp> m_part;
    std::ofstream m_log;
    bool m_logFailed = false;
};

namespace utils {
// Cuts the string in place at the last "." of its file name (a dot in a folder name is left
// alone); null or a name without such a dot is left as it is. Returns the pointer.
wchar_t* RemoveFileExtension(wchar_t* fileName);
// The name without the extension of its file name part.
std::wstring WithoutFileExtension(std::wstring_view fileName);
} // namespace utils
} // namespace converters
