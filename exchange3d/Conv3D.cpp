#include "exchange3d/Conv3D.h"

#include "exchange3d/Configurator.h"
#include "exchange3d/ConvData.h"
#include "exchange3d/D3DocumentConvType.h"
#include "prefstore/Opt3DConverters.h"

namespace converters {

Conv3D::Conv3D(ConvData& options, ItModelDocument& document, IProgressIndicator* indicator)
{
    const unsigned type = options.GetConvType();
    configurator::IConfigurator* configurator = options.GetConfigurator();
    if (configurator && type == conv_SAT)
        options.SetScaleRequestor(
            SPtr<IScaleRequestor>::Adopt(configurator->CreateScaleRequestor(indicator)));
    if (configurator && (type == conv_STEP || type == conv_IGES || type == conv_JT))
        options.SetStitchRequestor(
            SPtr<IStitchRequestor>::Adopt(configurator->CreateStitchRequestor()));
    if (type >= conv_PPF100 && type <= conv_PPF106)
        m_run = SelectPartnerRunObject(&document, options, Opt3DConverters::GetPreference(type));
    else
        m_run = MakeFormatRunObject(type, &document, options);
    if (!m_run)
        m_run = std::make_unique<Conv3DImp>(&document, options);
}

Conv3D::~Conv3D() = default;

int Conv3D::Read(IProgressIndicator* indicator)
{
    return m_run ? m_run->Read(indicator) : 2;
}

int Conv3D::Write(IProgressIndicator* indicator)
{
    return m_run ? m_run->Write(indicator) : 2;
}

} // namespace converters
