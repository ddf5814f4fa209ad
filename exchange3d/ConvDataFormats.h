#pragma once
// The per-format parts, one class per exchange format and direction.
#include "exchange3d/ConvDataImp.h"
#include "exchange3d/ExchangeResources.h"
#include "filedialogs/OpenSaveFilters.h"

namespace converters {
// A format part whose texts are decided per text (AutoEncodingTransformer).
template <class Direction, D3DocumentConvType Type, unsigned Title, int DocumentSide, int FileSide>
class ConvDataFormat : public Direction
{
public:
    ConvDataFormat() { this->Init(Title, DocumentSide, FileSide); }
    D3DocumentConvType GetConvType() const override { return Type; }
    SPtr<IGeomixCharEncodingTransformer> GetUserCharEncodingTransformer() const override;
};

using ConvDataExportSAT =
    ConvDataFormat<ConvDataImpExport, conv_SAT, resid::titleExportSAT, osf::documents3D, osf::sat>;
using ConvDataImportSAT =
    ConvDataFormat<ConvDataImpImport, conv_SAT, resid::titleImportSAT, osf::sat, osf::sat>;
using ConvDataExportXT =
    ConvDataFormat<ConvDataImpExport, conv_XT, resid::titleExportXT, osf::documents3D, osf::xt>;
using ConvDataImportXT =
    ConvDataFormat<ConvDataImpImport, conv_XT, resid::titleImportXT, osf::xt, osf::xt>;
using ConvDataImportIGES =
    ConvDataFormat<ConvDataImpImport, conv_IGES, resid::titleImportIGES, osf::iges, osf::iges>;
using ConvDataExportVRML = ConvDataFormat<ConvDataImpExport, conv_VRML, resid::titleExportVRML,
                                          osf::documents3D, osf::vrml>;
using ConvDataExportSTL = ConvDataFormat<ConvDataImpExport, conv_STL, resid::titleExportSTL,
                                         osf::partDocuments, osf::stl>;
using ConvDataImportSTL =
    ConvDataFormat<ConvDataImpImport, conv_STL, resid::titleImportSTL, osf::documents3D, osf::stl>;
using ConvDataImportOBJ =
    ConvDataFormat<ConvDataImpImport, conv_OBJ, resid::titleImportOBJ, osf::obj, osf::obj>;

class ConvDataExportIGES
    : public ConvDataFormat<ConvDataImpExport, conv_IGES, resid::titleExportIGES, osf::documents3D,
                            osf::iges>
{
public:
    SPtr<IProductIdMaker> ProductIdentifierGenerator() const override;
};

class ConvDataExportJT : public ConvDataFormat<ConvDataImpExport, conv_JT, resid::titleExportJT,
                                               osf::partDocuments, osf::jt>
{
public:
    SPtr<IProductIdMaker> ProductIdentifierGenerator() const override;
    bool IsNeedExportGUID() const override { return true; }
};

class ConvDataImportJT
    : public ConvDataFormat<ConvDataImpImport, conv_JT, resid::titleImportJT, osf::jt, osf::jt>
{
public:
    SPtr<IProductIdMaker> ProductIdentifierGenerator() const override;
    void SetPropertyMap(const PropertyMap& map) override { m_propertyMap = map; }

private:
    PropertyMap m_propertyMap;
};

// The kernel's own format: no document side.
class ConvDataExportGeomix : public ConvDataFormat<ConvDataImpExport, conv_Geomix,
                                                   resid::titleExportGeomix, -1, osf::geomix>
{
public:
    bool IsConvertBodyToComp() const override { return false; }
    bool IsNeedExportGUID() const override { return true; }
    bool IsNeedExportLabelObjs() const override { return true; }
};

class ConvDataImportGeomix
    : public ConvDataFormat<ConvDataImpImport, conv_Geomix, resid::titleImportGeomix, osf::geomix,
                            osf::geomix>
{
public:
    bool ImportMeshesWithTopology() const override { return true; }
};

// STEP texts: the locale's encoding, or none when the host's exchange options leave them to the
// converter.
class ConvDataExportSTEP : public ConvDataImpExport
{
public:
    explicit ConvDataExportSTEP(int protocol);
    D3DocumentConvType GetConvType() const override { return conv_STEP; }
    SPtr<IGeomixCharEncodingTransformer> GetUserCharEncodingTransformer() const override;
    bool IsNeedExportGUID() const override { return m_protocol > 203; }
    int GetFormatVersion() const override { return m_protocol; }
    // An unknown protocol asserts and keeps the title; the value is stored all the same.
    void SetFormatVersion(int protocol) override;

private:
    int m_protocol;
};

class ConvDataImportSTEP : public ConvDataImpImport
{
public:
    ConvDataImportSTEP();
    D3DocumentConvType GetConvType() const override { return conv_STEP; }
    SPtr<IGeomixCharEncodingTransformer> GetUserCharEncodingTransformer() const override;
    SPtr<IProductIdMaker> ProductIdentifierGenerator() const override;
    void SetPropertyMap(const PropertyMap& map) override { m_propertyMap = map; }

private:
    PropertyMap m_propertyMap;
};

// A partner format (types 100-106), read only.
class ConvDataImportPPF : public ConvDataImpImport
{
public:
    explicit ConvDataImportPPF(D3DocumentConvType type);
    D3DocumentConvType GetConvType() const override { return m_type; }
    SPtr<IGeomixCharEncodingTransformer> GetUserCharEncodingTransformer() const override;

private:
    D3DocumentConvType m_type;
};
} // namespace converters
