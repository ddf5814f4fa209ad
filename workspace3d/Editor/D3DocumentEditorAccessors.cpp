// The document editor's answers about sketch mode, its document's file, hypertext and
// bill-of-materials descriptions, the general tolerance and the selected designations.
#include "workspace3d/Editor/D3DocumentEditor.h"

#include "bomdomain/CmSpcDescriptionsContainer.h"
#include "draft2d/GrDocument.h"
#include "draft2d/GrHyperTextConnector.h"
#include "draft2d/GrSketchEditor.h"
#include "modelstore3d/D3Document.h"
#include "partmodel3d/AnnotationView.h"
#include "partmodel3d/IfComponent.h"
#include "workspace3d/Editor/D3PartEditGroup.h"

GrSketchEditor* D3DocumentEditor::GetSketchEditor() const
{
    return dynamic_cast<GrSketchEditor*>(m_sketchEditor.get());
}

bool D3DocumentEditor::IsSketchMode(bool strict) const
{
    return strict ? GetSketchEditor() != nullptr : m_sketchEditor != nullptr;
}

GrDocument* D3DocumentEditor::GetEditGrDocument() const
{
    if (IsSketchMode(false))
        return m_sketchEditor->GetEditGrDocument();
    return VexlorDocEditor::GetEditGrDocument();
}

void D3DocumentEditor::GetObjsCurveStyles(SSArray<unsigned short>& styles) const
{
    if (!IsSketchMode(false))
        return;
    if (const GrDocument* sketch = m_sketchEditor->GetEditGrDocument())
        sketch->GetObjsCurveStyles(styles);
}

std::wstring D3DocumentEditor::GetHashFileName() const
{
    return m_document->GetHashFileName();
}

GrHyperTextConnector* D3DocumentEditor::GetGrHyperTextConnector() const
{
    return dynamic_cast<GrHyperTextConnector*>(m_document->GetHyperTextConnector());
}

IfCommonSpcDescriptionsContainer* D3DocumentEditor::GetIfCommonSpcDescriptionsContainer(bool addRef,
                                                                                        bool create)
{
    IfCommonSpcDescriptionsContainer* container =
        m_document->GetIfCommonSpcDescriptionsContainer(create);
    if (container && addRef)
        container->AddRef();
    return container;
}

bool D3DocumentEditor::GetFlagGeneralTolerance() const
{
    const IfComponent* component = GetEditComponent(false);
    return component && component->GetFlagGeneralTolerance();
}

bool D3DocumentEditor::GetEditObjects(RPArray<MdViewObj>& objects) const
{
    const std::size_t count = m_editGroup->Count();
    for (std::size_t i = 0; i < count; ++i)
        if (const auto* designation = QueryInterface<AnnotationView>((*m_editGroup)[i]->obj))
            if (MdViewObj* view = designation->GetViewObj())
                objects.Add(view);
    return count != 0;
}
