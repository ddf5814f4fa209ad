// What the document editor takes from sources: no running command's parameters or expressions
// without a window, a local naming service made anew after a reset, and the product properties
// of the parts of every assembly of its document's component tree.
#include "EditorFixture.h"

#include "basekit/RcBase.h"
#include "modelctl3d/Instance.h"
#include "partmodel3d/IfAssmComponent.h"
#include "partmodel3d/IfVariableParametersOwner.h"
#include "partmodel3d/ObjectKinds.h"
#include "partmodel3d/UniqueName.h"
#include "testkit/HeldDocument.h"

namespace {

using controller::RunLocked;

// An object with variable parameters, as a command would edit.
class Owner final : public IfVariableParametersOwner, public RcBaseSafe
{
public:
    void* QueryInterfaceCast(unsigned id) const override
    {
        return id == iid::IfSomething || id == iid::IfVariableParametersOwner
                   ? static_cast<IfVariableParametersOwner*>(const_cast<Owner*>(this))
                   : nullptr;
    }
    bool HasVarParameter(std::wstring_view name) const override { return name == L"d1"; }
};

class D3DocumentEditorSourcesTest : public EditorFixture
{
};

TEST_F(D3DocumentEditorSourcesTest, WithoutAWindowNoCommandGivesParametersOrExpressions)
{
    old::string text(L"kept");
    const SPtr<Owner> owner(new Owner);
    EXPECT_FALSE(m_editor->FindSourceParameterName(text));
    EXPECT_FALSE(m_editor->FindExpression(*owner, L"d1", text));
    EXPECT_EQ(std::wstring_view(text), L"kept");
}

TEST_F(D3DocumentEditorSourcesTest, AResetMakesANewLocalNamingServiceWhileTheOldIsHeld)
{
    const std::shared_ptr<UniqueName> held = m_editor->GetLocalUniqueName();
    EXPECT_EQ(m_editor->GetLocalUniqueName(), held);
    m_editor->ResetLocalUniqueName();
    const std::shared_ptr<UniqueName> made = m_editor->GetLocalUniqueName();
    EXPECT_NE(made, held);
    EXPECT_EQ(m_editor->GetLocalUniqueName(), made) << "the new one is kept while held";
}

// An assembly open in the editor lists an instance of a sub-assembly, which lists an instance of
// a part. Each document describes itself; each assembly describes its instance.
class D3DocumentEditorPartsProperties : public ::testing::Test
{
protected:
    static SPtr<PartObject> Insert(IfComponent& assembly, D3Document& source)
    {
        SPtr<PartObject> object =
            controller::instance::Create(assembly, source, {}, MbPlacement3D());
        if (!object || RunLocked(controller::instance::Add(
                           assembly, *QueryInterface<IfAssmComponent>(
                                         static_cast<IfFeature*>(object.get())))) != 1)
            return nullptr;
        return object;
    }
    static void Describe(D3Document& document, UniqueMetaObjectKey key, std::wstring name,
                         const PartObject* instance)
    {
        document.GetProductData().Add({key, {{L"name", std::move(name)}}});
        document.GetProductGeometryObjects().Link(
            {key,
             {},
             instance ? instance->GetId() : MbName{},
             instance ? instance->GetObjType() : otype::Unknown});
    }
    static std::wstring NameOf(D3Document& document, UniqueMetaObjectKey key)
    {
        return document.GetProductData().Find(key)->properties.at(L"name");
    }

    testkit::HeldDocument m_part{SysDocumentType::dt_3DPart};
    testkit::HeldDocument m_subAssembly{SysDocumentType::dt_3DAssembly};
    D3Document* m_document = D3Document::Create(SysDocumentType::dt_3DAssembly).release();
    SPtr<RecordingEditor> m_editor = SPtr<RecordingEditor>(new RecordingEditor(*m_document));
};

TEST_F(D3DocumentEditorPartsProperties, EveryAssemblyOfTheTreeTakesItsPartsPropertiesFromSources)
{
    const SPtr<PartObject> ofPart = Insert(m_subAssembly.Top(), *m_part);
    const SPtr<PartObject> ofSub = Insert(*m_editor->GetTopComponent(false), *m_subAssembly);
    ASSERT_TRUE(ofPart && ofSub);
    Describe(*m_part, 1, L"Bracket", nullptr);
    Describe(*m_subAssembly, 1, L"Frame", nullptr);
    Describe(*m_subAssembly, 2, L"old", ofPart.get());
    Describe(*m_document, 1, L"old", ofSub.get());

    m_editor->UpdatePartsPropertiesBySources({});

    EXPECT_EQ(NameOf(*m_document, 1), L"Frame");
    EXPECT_EQ(NameOf(*m_subAssembly, 2), L"Bracket") << "reached through the sub-assembly shown";
    EXPECT_TRUE(m_document->IsChanged());
    EXPECT_TRUE(m_subAssembly->IsChanged());
    EXPECT_FALSE(m_part->IsChanged());
}

} // namespace
