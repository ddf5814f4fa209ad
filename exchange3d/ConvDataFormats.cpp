#include "exchange3d/ConvDataFormats.h"

#include "diagkit/Assert.h"
#include "exchange3d/AutoEncodingTransformer.h"
#include "exchange3d/ProductIdMakers.h"
#include "prefstore/Opt3DConverters.h"

namespace converters {
namespace {
SPtr<IGeomixCharEncodingTransformer> StepTransformer()
{
    if (Opt3DConverters::GetOptions().stepWithoutEncoding)
        return nullptr;
    return SPtr<IGeomixCharEncodingTransformer>(new GeomixCharEncodingTransformerLocale);
}

// The title of a STEP protocol; 0 for an unknown one.
unsigned StepTitle(int protocol)
{
    switch (protocol) {
    case 242:
        return resid::titleExportSTEP242;
    case 214:
        return resid::titleExportSTEP214;
    case 203:
        return resid::titleExportSTEP203;
    }
    VX_ASSERT(false);
    return 0;
}
} // namespace

template <class Direction, D3DocumentConvType Type, unsigned Title, int DocumentSide, int FileSide>
SPtr<IGeomixCharEncodingTransformer>
ConvDataFormat<Direction, Type, Title, DocumentSide, FileSide>::GetUserCharEncodingTransformer()
    const
{
    return SPtr<IGeomixCharEncodingTransformer>(new AutoEncodingTransformer);
}

SPtr<IProductIdMaker> ConvDataExportIGES::ProductIdentifierGenerator() const
{
    return SPtr<IProductIdMaker>(new OneLineProductIdMaker);
}

SPtr<IProductIdMaker> ConvDataExportJT::ProductIdentifierGenerator() const
{
    return SPtr<IProductIdMaker>(new OneLineProductIdMaker);
}

SPtr<IProductIdMaker> ConvDataImportJT::ProductIdentifierGenerator() const
{
    return SPtr<IProductIdMaker>(new ImportProductIdMaker(m_propertyMap));
}

ConvDataExportSTEP::ConvDataExportSTEP(int protocol) : m_protocol(protocol)
{
    Init(StepTitle(protocol), osf::documents3D, osf::step);
}

SPtr<IGeomixCharEncodingTransformer> ConvDataExportSTEP::GetUserCharEncodingTransformer() const
{
    return StepTransformer();
}

void ConvDataExportSTEP::SetFormatVersion(int protocol)
{
    m_protocol = protocol;
    if (const unsigned known = StepTitle(protocol))
        title = known;
}

ConvDataImportSTEP::ConvDataImportSTEP()
{
    Init(resid::titleImportSTEP, osf::step, osf::step);
}

SPtr<IGeomixCharEncodingTransformer> ConvDataImportSTEP::GetUserCharEncodingTransformer() const
{
    return StepTransformer();
}

SPtr<IProductIdMaker> ConvDataImportSTEP::ProductIdentifierGenerator() const
{
    return SPtr<IProductIdMaker>(new ImportProductIdMaker(m_propertyMap));
}

ConvDataImportPPF::ConvDataImportPPF(D3DocumentConvType type) : m_type(type)
{
    const int filter = osf::partnerFirst + static_cast<int>(type) - conv_PPF100;
    Init(resid::titleImportDefault, filter, filter);
}

SPtr<IGeomixCharEncodingTransformer> ConvDataImportPPF::GetUserCharEncodingTransformer() const
{
    return SPtr<IGeomixCharEncodingTransformer>(new AutoEncodingTransformer);
}

template class ConvDataFormat<ConvDataImpExport, conv_SAT, resid::titleExportSAT, osf::documents3D,
                              osf::sat>;
template class ConvDataFormat<ConvDataImpImport, conv_SAT, resid::titleImportSAT, osf::sat,
                              osf::sat>;
template class ConvDataFormat<ConvDataImpExport, conv_XT, resid::titleExportXT, osf::documents3D,
                              osf::xt>;
template class ConvDataFormat<ConvDataImpImport, conv_XT, resid::titleImportXT, osf::xt, osf::xt>;
template class ConvDataFormat<ConvDataImpExport, conv_IGES, resid::titleExportIGES,
                              osf::documents3D, osf::iges>;
template class ConvDataFormat<ConvDataImpImport, conv_IGES, resid::titleImportIGES, osf::iges,
                              osf::iges>;
template class ConvDataFormat<ConvDataImpExport, conv_VRML, resid::titleExportVRML,
                              osf::documents3D, osf::vrml>;
template class ConvDataFormat<ConvDataImpExport, conv_STL, resid::titleExportSTL,
                              osf::partDocuments, osf::stl>;
template class ConvDataFormat<ConvDataImpImport, conv_STL, resid::titleImportSTL, osf::documents3D,
                              osf::stl>;
template class ConvDataFormat<ConvDataImpExport, conv_JT, resid::titleExportJT, osf::partDocuments,
                              osf::jt>;
template class ConvDataFormat<ConvDataImpImport, conv_JT, resid::titleImportJT, osf::jt, osf::jt>;
template class ConvDataFormat<ConvDataImpExport, conv_Geomix, resid::titleExportGeomix, -1,
                              osf::geomix>;
template class ConvDataFormat<ConvDataImpImport, conv_Geomix, resid::titleImportGeomix, osf::geomix,
                              osf::geomix>;
template class ConvDataFormat<ConvDataImpImport, conv_OBJ, resid::titleImportOBJ, osf::obj,
                              osf::obj>;
} // namespace converters
