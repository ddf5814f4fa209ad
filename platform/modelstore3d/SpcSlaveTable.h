#pragma once
// The refresh of a document's bill-of-materials table (its slave table, which follows the
// document's product data), asked by the editors after changes that the table shows.
class IfComponent;

namespace model::editor::utils {

// Asks the table of the component's document to follow the product data again. The table is not
// kept yet: the request is recorded in the document (VexlorDocument::GetSpcSlaveTableRefreshes).
// Nothing for a null component or a component of no document.
void RefreshSpcSlaveTable(const IfComponent* component, bool flag, int refreshRebuldSP);

} // namespace model::editor::utils
