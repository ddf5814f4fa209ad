// What the document editor takes from sources: the running command's source parameter and
// expressions (a visual editor's; the windowless editor runs no command), and the product
// properties that the parts of the document's assemblies take from their source documents.
#include "modelstore3d/AssemblyProperties.h"
#include "modelstore3d/D3Document.h"
#include "partmodel3d/ComponentLookups.h"
#include "partmodel3d/IfD3Assembly.h"
#include "workspace3d/Editor/D3DocumentEditor.h"

bool D3DocumentEditor::FindSourceParameterName(old::string&)
{
    return false;
}

bool D3DocumentEditor::FindExpression(IfVariableParametersOwner&, const wchar_t*, old::string&)
{
    return false;
}

void D3DocumentEditor::UpdatePartsPropertiesBySources(const std::vector<UniqueMetaObjectKey>&)
{
    ForEachComponent(m_document->GetTopComponent(false), [](IfComponent& component) {
        if (auto* assembly = QueryInterface<IfD3Assembly>(&component))
            assembly::utils::UpdatePartsPropertiesBySources(*assembly, true);
    });
}
