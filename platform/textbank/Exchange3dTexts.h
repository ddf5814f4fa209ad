#pragma once
// The host's texts of the exchange library's string resources (module "exchange3d"), handed to
// the resource loader with the library's names when the library registers its module.
#include "textbank/ResourceName.h"

void FillExchange3dTexts(ResourceTextMap& texts);
