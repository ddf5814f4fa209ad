#pragma once
// The model objects of imported items: a body becomes an imported-body object, a curve a curve
// without history, each named and on the layer the file gives; the bodies take the
// item's colour as their own once added. Points are passed over (no object keeps a bare
// position).
#include "geomix/exchange/ModelExchange.h"
#include "partmodel3d/PartObject.h"

#include <cstdint>
#include <map>
#include <vector>

class IfComponent;
namespace model {
class D3Model;
}

namespace converters::utils {

struct ImportedObjects
{
    std::vector<SPtr<PartObject>> objects;
    // The colour (0xRRGGBB) of the bodies an object begins, by the object's id.
    std::map<std::uint32_t, std::uint32_t> colours;
    // The density (kg/mm3) of the material of the bodies an object begins, by the object's id.
    std::map<std::uint32_t, double> densities;
};

// Adds the objects of the items to `made`; false when one cannot be made. Objects go on the
// layers the items name (ImportedLayer; a layer of a new name is made only with `makeLayers`).
bool MakeImportedObjects(model::D3Model& model, const std::vector<SPtr<MbItem>>& items,
                         ImportedObjects& made, bool makeLayers);

// Adds the objects to the component's part in one change (rebuilt from the first), then gives
// their bodies their colours. False when the change is refused.
bool AddImportedObjects(IfComponent& component, const ImportedObjects& made);

} // namespace converters::utils
