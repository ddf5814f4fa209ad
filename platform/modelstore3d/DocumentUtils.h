#pragma once
// Lookups between components and their documents, and the document services that look at both.
#include "geomix/MbPath.h"
#include "partmodel3d/ModelDescription.h"
#include "prodmeta/UniqueMetaObjectKey.h"

class D3Document;
class IfComponent;
class VexlorDocument;

// The embodiment path of a top component in its document's embodiments (empty for the main
// embodiment, and for a component that no document's embodiments hold).
MbPath GetEmbodymentPath(const IfComponent& component);

// Whether the document may write the product part of the key: an information object of its own
// product metadata. Group objects, which its aggregator keeps and its file does not, and keys of
// no object are not the document's to write. False for a null document.
bool CheckProdPartForWrite(UniqueMetaObjectKey key, const VexlorDocument* document);

namespace document::utils {
// Whether the document's model is among the models of a change.
bool WantsHandleChanges(const D3Document* document, const model::DescriptionSet& models);

// Drops the links of the document's product metadata to geometry that its model no longer
// holds, then the information objects that had links and have none left (objects that never
// had a link describe no geometry and stay), through the document's aggregator, which announces
// them. Nothing for a null document.
void RemoveMetaDataWithLostGeometry(D3Document* document);
} // namespace document::utils
