#include "geomix/exchange/ExchangeServices.h"

#include <mutex>

namespace geomix::converter::settings {
namespace {
std::mutex s_mutex;
ConverterDebugSettings s_settings;
} // namespace

ConverterDebugSettings GetDebugSettings()
{
    std::lock_guard lock(s_mutex);
    return s_settings;
}

void SetDebugSettings(const ConverterDebugSettings& settings)
{
    std::lock_guard lock(s_mutex);
    s_settings = settings;
}

bool GetShowPPFConverterType()
{
    return GetDebugSettings().showPPFConverterType;
}
} // namespace geomix::converter::settings
