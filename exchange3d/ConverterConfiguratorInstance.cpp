#include "exchange3d/ConverterConfiguratorInstance.h"

#include "exchange3d/ConfigurationSelector.h"
#include "uishell/AppConfig.h"

namespace converters::configurator {
namespace {
constexpr unsigned recordPlayerMode = 0x40000;
}

ProgressHolder ConverterConfiguratorInstance::CreateProgressDlg(unsigned titleId,
                                                                const std::wstring& fileName,
                                                                const std::wstring& directory,
                                                                ResourceModuleHandle module)
{
    if ((VI::GetAppConfig() & recordPlayerMode) != 0 || !m_factory)
        return {};
    return m_factory(titleId, fileName, directory, std::move(module));
}
} // namespace converters::configurator
