#pragma once
// Lookups between components and their documents, and the document services that look at both.
#include "geomix/MbPath.h"
#include "partmodel3d/ModelDescription.h"

class D3Document;
class IfComponent;

// The embodiment path of a top component in its document's embodiments (empty for the main
// embodiment, and for a component that no document's embodiments hold).
MbPath GetEmbodymentPath(const IfComponent& component);

namespace document::utils {
// Whether the document's model is among the models of a change.
bool WantsHandleChanges(const D3Document* document, const model::DescriptionSet& models);

// Drops the links of the document's product metadata to geometry that its model no longer
// holds, then the information objects that had links and have none left (objects that never
// had a link describe no geometry and stay), through the document's aggregator, which announces
// them. Nothing for a null document.
void RemoveMetaDataWithLostGeometry(D3Document* document);
} // namespace document::utils
