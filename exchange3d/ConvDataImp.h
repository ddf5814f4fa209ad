#pragma once
// The per-format part of an option object: what differs between formats and directions (type,
// direction, dialog title, default extensions and filters, format version, identifier and
// encoding services) and the values of one conversion (configurator, names, current document).
// The option object owns it; it owns neither the configurator nor the document.
#include "basekit/OldString.h"
#include "basekit/SPtr.h"
#include "exchange3d/D3DocumentConvType.h"
#include "exchange3d/PropertyMap.h"
#include "geomix/exchange/CharEncoding.h"
#include "geomix/exchange/MbAttributes.h"

class D3Document;

namespace converters {
namespace configurator {
class IConfigurator;
}

class ConvDataImp
{
public:
    virtual ~ConvDataImp() = default;
    ConvDataImp(const ConvDataImp&) = delete;
    ConvDataImp& operator=(const ConvDataImp&) = delete;

    virtual bool IsConvertBodyToComp() const { return true; }
    virtual int GetConvTransferType() const = 0;
    virtual bool ImportMeshesWithTopology() const { return false; }
    virtual D3DocumentConvType GetConvType() const = 0;
    // New objects on every call, handed over with one counted reference.
    virtual SPtr<IProductIdMaker> ProductIdentifierGenerator() const { return nullptr; }
    virtual SPtr<IGeomixCharEncodingTransformer> GetUserCharEncodingTransformer() const
    {
        return nullptr;
    }
    virtual bool IsNeedExportGUID() const { return false; }
    virtual bool IsNeedExportLabelObjs() const { return false; }
    virtual int GetFormatVersion() const { return -1; }
    virtual void SetFormatVersion(int) {}
    virtual void SetPropertyMap(const PropertyMap&) {}

    configurator::IConfigurator* configurator = nullptr;
    unsigned title = 0;
    old::string defExtDoc;
    old::string defFilterDoc;
    old::string defExtFile;
    old::string defFilterFile;
    old::string docName;
    old::string fileName;
    D3Document* currentDoc = nullptr;
    bool importSurfaces = false;

protected:
    ConvDataImp() = default;
    // Title and the default strings of the document side and the file side (host filters; a
    // negative side is left empty).
    void Init(unsigned titleId, int documentFilter, int fileFilter);
};

class ConvDataImpImport : public ConvDataImp
{
public:
    int GetConvTransferType() const override { return transfer::import; }
};

class ConvDataImpExport : public ConvDataImp
{
public:
    int GetConvTransferType() const override { return transfer::export_; }
};
} // namespace converters
