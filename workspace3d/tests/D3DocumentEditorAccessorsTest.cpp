// What the document editor answers about sketch mode, its document's file, hypertext and
// bill-of-materials descriptions, the general tolerance and the selected designations.
#include "EditorFixture.h"

#include "bomdomain/CmSpcDescriptionsContainer.h"
#include "draft2d/GrEditorFor3D.h"
#include "draft2d/GrSketchEditor.h"
#include "draft2d/MdViewObj.h"
#include "partmodel3d/AnnotationView.h"
#include "partmodel3d/D3Model.h"
#include "partmodel3d/PartObjectFacet.h"

#include <functional>
#include <string>

namespace {

using D3DocumentEditorAccessorsTest = EditorFixture;

// No operation enters sketch mode yet: the editor answers as a plain 3D editor.
TEST_F(D3DocumentEditorAccessorsTest, OutsideSketchModeAndTheFixedAnswers)
{
    struct Case
    {
        const char* name;
        std::function<bool(D3DocumentEditor&)> answer;
        bool expected;
    };
    const Case cases[] = {
        {"no editor for 3D", [](D3DocumentEditor& e) { return e.GetEditorFor3D() != nullptr; },
         false},
        {"no sketch editor", [](D3DocumentEditor& e) { return e.GetSketchEditor() != nullptr; },
         false},
        {"not in sketch mode", [](D3DocumentEditor& e) { return e.IsSketchMode(false); }, false},
        {"not in strict sketch mode", [](D3DocumentEditor& e) { return e.IsSketchMode(true); },
         false},
        {"a 3D editor", [](D3DocumentEditor& e) { return e.IsD3Editor(); }, true},
        {"no 2D document", [](D3DocumentEditor& e) { return e.GetEditGrDocument() != nullptr; },
         false},
        {"no 2D hypertext connector",
         [](D3DocumentEditor& e) { return e.GetGrHyperTextConnector() != nullptr; }, false},
        {"no options editor", [](D3DocumentEditor& e) { return e.GetOptonsEditor() != nullptr; },
         false},
        {"hyperlink not inserted",
         [](D3DocumentEditor& e) {
             MdViewObj number;
             return e.InsertHyperLinkToNumberObj(&number);
         },
         false},
        {"hyperlink not deleted",
         [](D3DocumentEditor& e) {
             MdViewObj number;
             return e.DeleteHyperLinkToNumberObj(&number);
         },
         false},
        {"variables tree", [](D3DocumentEditor& e) { return e.IsVarTreeAvailableByDefault(); },
         true},
        {"libraries tree", [](D3DocumentEditor& e) { return e.IsLibTreeAvailableByDefault(); },
         true},
        {"active", [](D3DocumentEditor& e) { return e.IsActive(false); }, true},
        {"active, strictly", [](D3DocumentEditor& e) { return e.IsActive(true); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.answer(*m_editor), c.expected);
    }
}

TEST_F(D3DocumentEditorAccessorsTest, CurveStylesAndRebuildChecksLeaveEverythingAlone)
{
    SSArray<unsigned short> styles;
    styles.Add(7);
    m_editor->GetObjsCurveStyles(styles);
    ASSERT_EQ(styles.Count(), 1u);
    EXPECT_EQ(styles[0], 7);

    m_editor->CheckRebuildNecessity(true, true);
    m_editor->RegisterObservedFiles();
    EXPECT_FALSE(m_document->IsChanged());
    EXPECT_FALSE(m_editor->IsAutoChanged());
}

TEST_F(D3DocumentEditorAccessorsTest, FileNameAndItsHashName)
{
    struct Case
    {
        const wchar_t* fileName;
        const wchar_t* hashName;
    };
    const Case cases[] = {
        {L"", L""},
        {L"/parts/bracket.m3d", L"/parts/bracket.m3d"},
        {L"/parts/./bracket.m3d", L"/parts/bracket.m3d"},
        {L"/parts/old/../bracket.m3d", L"/parts/bracket.m3d"},
        {L"/parts//bracket.m3d", L"/parts/bracket.m3d"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.fileName)));
        m_document->SetFileName(c.fileName);
        EXPECT_EQ(m_editor->GetFileName(), c.fileName);
        EXPECT_EQ(m_editor->GetHashFileName(), c.hashName);
    }
}

TEST_F(D3DocumentEditorAccessorsTest, TheCommonDescriptionsContainerIsMadeOnceAndCounted)
{
    EXPECT_EQ(m_editor->GetIfCommonSpcDescriptionsContainer(true, false), nullptr)
        << "none until asked for with creation";

    IfCommonSpcDescriptionsContainer* made =
        m_editor->GetIfCommonSpcDescriptionsContainer(false, true);
    ASSERT_NE(made, nullptr);
    // The document's own reference only: the next one is the second.
    EXPECT_EQ(made->AddRef(), 2);
    made->Release();

    EXPECT_EQ(m_editor->GetIfCommonSpcDescriptionsContainer(false, true), made) << "made once";
    EXPECT_EQ(m_editor->GetIfCommonSpcDescriptionsContainer(false, false), made);
    EXPECT_EQ(made->AddRef(), 2) << "not counted for the caller without addRef";
    made->Release();

    SPtr<IfCommonSpcDescriptionsContainer> held = SPtr<IfCommonSpcDescriptionsContainer>::Adopt(
        m_editor->GetIfCommonSpcDescriptionsContainer(true, false));
    ASSERT_EQ(held.get(), made);
    EXPECT_EQ(made->AddRef(), 3) << "the document's and the caller's";
    made->Release();
}

TEST_F(D3DocumentEditorAccessorsTest, TheGeneralToleranceFlagIsTheEditComponentsModels)
{
    EXPECT_FALSE(m_editor->GetFlagGeneralTolerance());
    m_document->GetModel().SetFlagGeneralTolerance(true);
    EXPECT_TRUE(m_editor->GetFlagGeneralTolerance());
    EXPECT_TRUE(Top().GetFlagGeneralTolerance());
    m_document->GetModel().SetFlagGeneralTolerance(false);
    EXPECT_FALSE(m_editor->GetFlagGeneralTolerance());
}

// A designation as a library of designations would register it: it hands out its view object,
// unless its record says it has none yet.
class DesignationFacet final : public AnnotationView, public model::PartObjectFacet
{
public:
    using PartObjectFacet::PartObjectFacet;
    void* QueryInterfaceCast(unsigned id) const override { return ForwardQuery(id); }
    void* InterfacePointer() const override
    {
        return static_cast<AnnotationView*>(const_cast<DesignationFacet*>(this));
    }
    MdViewObj* GetViewObj() const override
    {
        return *Owner().GetRecord().GetAs<bool>("drawn") ? &m_view : nullptr;
    }

private:
    mutable MdViewObj m_view;
};

class D3DocumentEditorEditObjectsTest : public EditorFixture
{
protected:
    D3DocumentEditorEditObjectsTest()
    {
        auto kind = std::make_shared<model::KindInfo>();
        kind->className = "EditObjectsTestDesignation";
        kind->defaults.Set("drawn", true);
        kind->interfaces = {{iid::AnnotationView,
                             [](PartObject& o) { return std::make_unique<DesignationFacet>(o); }}};
        m_registration = model::builder::impl::PartObjectRegistrar::Get().Register(kind);
    }

    SPtr<PartObject> Designation(bool drawn) const
    {
        ParamRecord record;
        record.Set("drawn", drawn);
        return model::builder::impl::PartObjectRegistrar::Get().CreateByClassName(
            "EditObjectsTestDesignation", *m_document->GetUniqueName(), &record);
    }
    static MdViewObj* ViewOf(PartObject& designation)
    {
        return QueryInterface<AnnotationView>(static_cast<IfFeature*>(&designation))->GetViewObj();
    }

private:
    model::builder::impl::PartObjectRegistrar::Registration m_registration;
};

TEST_F(D3DocumentEditorEditObjectsTest, TheSelectedDesignationsViewObjectsInSelectionOrder)
{
    SPtr<PartObject> first = Designation(true);
    SPtr<PartObject> undrawn = Designation(false);
    SPtr<PartObject> folder = AddFolder();
    SPtr<PartObject> second = Designation(true);
    ASSERT_TRUE(first && undrawn && folder && second);
    for (PartObject* object : {second.get(), folder.get(), undrawn.get(), first.get()})
        m_editor->Select(Seen(*object), false);

    MdViewObj earlier;
    RPArray<MdViewObj> views;
    views.Add(&earlier);
    EXPECT_TRUE(m_editor->GetEditObjects(views));
    ASSERT_EQ(views.Count(), 3u) << "appended; the folder and the undrawn designation give none";
    EXPECT_EQ(views[0], &earlier);
    EXPECT_EQ(views[1], ViewOf(*second));
    EXPECT_EQ(views[2], ViewOf(*first));
    // The designations are in no part: the selection lets them go before they go.
    m_editor->UnselectAll(false);
}

TEST_F(D3DocumentEditorEditObjectsTest, WhatIsSelectedDecidesTheAnswer)
{
    RPArray<MdViewObj> views;
    EXPECT_FALSE(m_editor->GetEditObjects(views)) << "nothing selected";

    SPtr<PartObject> folder = AddFolder();
    ASSERT_TRUE(folder);
    m_editor->Select(Seen(*folder), false);
    EXPECT_TRUE(m_editor->GetEditObjects(views)) << "a selection without designations";
    EXPECT_EQ(views.Count(), 0u);
}

} // namespace
