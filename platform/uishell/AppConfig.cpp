#include "uishell/AppConfig.h"

namespace VI {
namespace {
unsigned g_appConfig = 0;
}

unsigned GetAppConfig()
{
    return g_appConfig;
}
void SetAppConfig(unsigned bits)
{
    g_appConfig = bits;
}

} // namespace VI
