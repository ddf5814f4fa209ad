#pragma once
// What the exchange library installs with the host when it is loaded: its resource module
// (names and the host's texts), the product-data item kinds the attribute export leaves out, the
// timing point of imports and exports, and the creator of the auto-export option container.
// They are removed in the reverse order when the library is unloaded.
#include "diagkit/TimeLogger.h"

#include <set>

namespace vx3d::tests::timelogger::poi {
struct ExportImport3D_POI
{
    static constexpr std::string_view name = "ExportImport3D_POI";
    static constexpr std::wstring_view description = L"Exchange: import and export of 3D models";
};
} // namespace vx3d::tests::timelogger::poi

namespace converters {
// Product-data item kinds that the attribute export leaves out.
const std::set<int>& ExcludedProductDataKinds();
// The timing point of imports and exports.
const vx3d::tests::timelogger::TstPOI& ExportImportPoint();
} // namespace converters
