#include "geomix/exchange/Converter3D.h"

#include "geomix/exchange/IConvertorProperty3D.h"
#include "geomix/exchange/PartnerPlugin.h"

#include <dlfcn.h>

namespace {
constexpr int resultNotRun = 2;
}

IConverter3D::~IConverter3D()
{
    ReleasePPFConverter();
}

int IConverter3D::SetupPPFConverter(const std::string& libraryPath,
                                    const std::map<std::wstring, std::wstring>& startData,
                                    IConfigurationSelector* selector)
{
    ReleasePPFConverter();
    m_library = dlopen(libraryPath.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!m_library)
        return m_setupResult = resultNotRun;
    auto create =
        reinterpret_cast<GeomixCreatePartnerPluginFn>(dlsym(m_library, partnerPluginEntryName));
    m_plugin = create ? create() : nullptr;
    if (!m_plugin)
        return m_setupResult = resultNotRun;
    return m_setupResult = m_plugin->Setup(startData, selector);
}

void IConverter3D::ReleasePPFConverter()
{
    delete m_plugin;
    m_plugin = nullptr;
    if (m_library)
        dlclose(m_library);
    m_library = nullptr;
    m_setupResult = resultNotRun;
}

int IConverter3D::ReadPPF(const std::string& fileName, ItModelDocument* document,
                          IConvertorProperty3D& options, IProgressIndicator* indicator)
{
    if (!m_plugin || m_setupResult != 0)
        return resultNotRun;
    return m_plugin->Read(fileName.empty() ? options.FullFilePath() : fileName, document, options,
                          indicator);
}

IConverter3D* GetConverter3D()
{
    return new IConverter3D();
}

void ReleaseConverter3D(IConverter3D* converter)
{
    delete converter;
}
