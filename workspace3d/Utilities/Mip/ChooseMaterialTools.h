#pragma once
// The tools through which the mass-inertia editors let a person choose a material.
//
// ChooseMaterialWithOwnerTool: for a material owned by a component or a body of the model. The
// choice is made by the subscribers of the document editor's material notifications (the
// automation layer, the application's material service): a subscriber takes the choice by
// changing the working copy of the mass-inertia data and the detail object it is handed, and
// answering false; the owner's data are restored afterwards in any case.
// ChooseMaterialWithoutOwnerTool: for a material that belongs to no model object yet (a group of
// objects); the application's reference book is asked.
#include <string>

#include "partmodel3d/CompTrObject.h"
#include "workspace3d/Utilities/Mip/MaterialChoice.h"

class D3Document;
class IfD3Editor;
class MixData;

class ChooseMaterialFromBookTool
{
public:
    ChooseMaterialFromBookTool(D3Document* document, bool ownerFlag)
        : m_document(document), m_ownerFlag(ownerFlag)
    {
    }
    virtual ~ChooseMaterialFromBookTool() = default;

    D3Document* GetDocument() const { return m_document; }
    void SetOwnerFlag(bool ownerFlag) { m_ownerFlag = ownerFlag; }

    virtual MaterialChoiceResult ChooseMaterial(const MaterialChoiceData& initData) = 0;
    // The result of the application's storage of material locations; none is kept here, so 0.
    virtual unsigned ClearMaterialStorage() = 0;
    virtual bool BeforeClearMaterial(const MaterialChoiceData& data) = 0;
    virtual bool AfterClearMaterial(const MaterialChoiceData& data, unsigned storageResult) = 0;

protected:
    D3Document* m_document;
    bool m_ownerFlag;
};

class ChooseMaterialWithOwnerTool final : public ChooseMaterialFromBookTool
{
public:
    ChooseMaterialWithOwnerTool(D3Document* document, bool ownerFlag, IfD3Editor* editor,
                                const CompTrObject<IfSomething>& object, IfComponent* owner,
                                int bodyId, MixData* data);

    MaterialChoiceResult ChooseMaterial(const MaterialChoiceData& initData) override;
    unsigned ClearMaterialStorage() override { return 0; }
    bool BeforeClearMaterial(const MaterialChoiceData& data) override;
    bool AfterClearMaterial(const MaterialChoiceData& data, unsigned storageResult) override;

private:
    bool RaiseClear(const MaterialChoiceData& data, bool before);

    IfD3Editor* m_editor;
    CompTrObject<IfSomething> m_object;
    IfComponent* m_owner;
    int m_bodyId;
    MixData* m_data; // the owner's, not owned
};

class ChooseMaterialWithoutOwnerTool final : public ChooseMaterialFromBookTool
{
public:
    ChooseMaterialWithoutOwnerTool(D3Document* document, IfComponent* component)
        : ChooseMaterialFromBookTool(document, false), m_component(component)
    {
    }

    MaterialChoiceResult ChooseMaterial(const MaterialChoiceData& initData) override;
    unsigned ClearMaterialStorage() override { return 0; }
    bool BeforeClearMaterial(const MaterialChoiceData&) override { return true; }
    bool AfterClearMaterial(const MaterialChoiceData&, unsigned) override { return true; }

private:
    IfComponent* m_component;
};
