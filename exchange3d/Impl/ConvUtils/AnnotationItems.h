#pragma once
// The annotations of a component as the converter receives them: the legends of its legend
// objects (kinds 0 and 6), its designations (kind 8) and its document's technical demands
// (kind 9), each in the component's coordinates with the name and layer of its object.
#include "geomix/exchange/ExchangeEnums.h"
#include "geomix/exchange/ModelExchange.h"

#include <vector>

class BaseTechnicalDemand;
class D3Document;
class IfComponent;

namespace converters::utils {

// The column technical demands are laid out in, lines from its top down.
inline constexpr double demandColumnWidth = 210.0;
inline constexpr double demandLineStep = 10.0;

// The text of the demands, a literal per line on the XY plane, and as its graphic the frame
// of the column the lines take; null for an empty text.
SPtr<const MbPMI> MakeTechnicalDemandAnnotation(const BaseTechnicalDemand& demand);

// `document` gives the technical demands: those of the document whose top component is
// `component`.
// With `labels`, legends and designations carry the identifier attribute of their object.
void CollectAnnotationItems(const IfComponent& component, const D3Document* document,
                            MbeItemKindRequest kind, eTextForm form, bool labels,
                            std::vector<SPtr<MbItem>>& items);

} // namespace converters::utils
