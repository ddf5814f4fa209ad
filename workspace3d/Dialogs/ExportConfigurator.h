#pragma once
// The configurator the dialog factory gives an export the editor starts: its messages go to the
// user as the host's message boxes (recorded in the host journal); it shows no progress, asks
// nothing and shows no options.
#include <memory>

#include "exchange3d/Configurator.h"

namespace dialogs {

std::unique_ptr<converters::configurator::IConfigurator> CreateExportConfigurator();

} // namespace dialogs
