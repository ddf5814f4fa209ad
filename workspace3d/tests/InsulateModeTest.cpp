// Isolation mode of the visual editor.
#include "PickFixture.h"

#include "partmodel3d/DetailSolid.h"
#include "partmodel3d/Rebuild.h"
#include "partmodel3d/SelectionType.h"
#include "partmodel3d/ShellThread.h"
#include "testkit/HeldDocument.h"

namespace {

CompTrObject<const IfSomething> Const(const CompTrObject<IfSomething>& object)
{
    return CompTrObject<const IfSomething>(object.obj, object.component, object.editComponent);
}

class InsulateModeTest : public PickFixture
{
protected:
    PartRebuildResult& Part() const { return *Top().ReturnPartRebuildResult(); }
    CompTrObject<IfSomething> Seen(IfSomething* object) const
    {
        return CompTrObject<IfSomething>(object, &Top(), &Top());
    }
    CompTrObject<IfSomething> Box() const
    {
        return Seen(static_cast<IfFeature*>(Part().GetObject(Part().GetCountObject() - 1)));
    }
    CompTrObject<IfSomething> Body() const
    {
        const DetailSolid& solid = Part().GetDetailSolid();
        return Seen(static_cast<IfShellThreadWrapper*>(
            solid.GetById(solid.GetFinalShellThreadIds().at(0))));
    }
    CompTrObject<IfSomething> Face()
    {
        std::vector<const MbFace*> faces;
        model::rebuild::GetBodyBefore(Part(), nullptr)->GetFaces(faces);
        m_face = model::FindBodyPrimitive(Top(), faces.at(0)->GetName());
        return Seen(static_cast<IfPrimitive*>(m_face.get()));
    }

    SPtr<model::PartPrimitive> m_face;
};

} // namespace

TEST_F(InsulateModeTest, StartsFromTheSelectionAndStopsOnce)
{
    EXPECT_FALSE(m_editor->InsulateModeStart(nullptr)) << "nothing selected: nothing to isolate";
    EXPECT_FALSE(m_editor->IsInsulateMode());
    m_editor->Select(std::vector<CompTrObject<IfSomething>>{Seen(Top().GetDefaultObject(0))}, false,
                     selectionAdd);
    EXPECT_FALSE(m_editor->InsulateModeStart(nullptr)) << "a plane is no body and no component";
    m_editor->UnselectAll(false);

    m_editor->Select(std::vector<CompTrObject<IfSomething>>{Face()}, false, selectionAdd);
    ASSERT_TRUE(m_editor->InsulateModeStart(nullptr));
    EXPECT_TRUE(m_editor->IsInsulateMode());
    std::vector<CompTrObject<IfSomething>> isolated;
    m_editor->GetInsulatedObjects(isolated);
    ASSERT_EQ(isolated.size(), 1u);
    EXPECT_EQ(isolated[0].obj, Body().obj) << "the face's body";

    MbCube box;
    ASSERT_TRUE(m_editor->InsulatedGetGabarit(box));
    MbCube body;
    model::rebuild::GetBodyBefore(Part(), nullptr)->AddGabaritTo(body);
    EXPECT_LT(box.GetDiagonal(), body.GetDiagonal() + 1e-6);
    EXPECT_GT(box.GetDiagonal(), body.GetDiagonal() - 1e-6);

    EXPECT_TRUE(m_editor->InsulateModeStop());
    EXPECT_FALSE(m_editor->InsulateModeStop());
    EXPECT_EQ(m_editor->GetInsulationTool(), nullptr);
}

TEST_F(InsulateModeTest, IsolatedObjectsAreAskedThroughWhatTheyIsolate)
{
    m_editor->Insulate(Const(Body()));
    EXPECT_FALSE(m_editor->IsInsulated(Const(Body()))) << "outside the mode nothing is isolated";

    const std::vector<CompTrObject<IfSomething>> start{Body()};
    ASSERT_TRUE(m_editor->InsulateModeStart(&start));
    for (const CompTrObject<IfSomething>& object : {Body(), Box(), Face()})
        EXPECT_TRUE(m_editor->IsInsulated(Const(object)));
    const std::shared_ptr<InsulationTool> filter = m_editor->GetInsulationTool();
    EXPECT_TRUE(filter->Pass(Const(Body())));

    m_editor->DeInsulate(Const(Box()));
    EXPECT_TRUE(m_editor->IsInsulated(Const(Body()))) << "an operation is no mark of its own";
    m_editor->DeInsulate(Const(Body()));
    EXPECT_FALSE(m_editor->IsInsulated(Const(Face())));
    EXPECT_FALSE(filter->Pass(Const(Body()))) << "the draw filter hides what is not isolated";
    {
        const std::unique_ptr<InsulationLock> lock = CreateInsulationLock(Body(), *m_editor);
        ASSERT_NE(lock, nullptr);
        EXPECT_TRUE(m_editor->IsInsulated(Const(Body())));
        EXPECT_EQ(CreateInsulationLock(Body(), *m_editor), nullptr) << "isolated already";
    }
    EXPECT_FALSE(m_editor->IsInsulated(Const(Body()))) << "the lock undid its isolation";
}

// The views' picks go through the editor's filters: while isolation is on, what is not isolated
// is not offered, and a body hidden from the views is not either.
TEST_F(InsulateModeTest, PicksOfferOnlyWhatTheFiltersLetThrough)
{
    D3Draw& tool = m_window.GetD3Tool();
    const auto bodiesHit = [&] {
        m_window.InitDrawMatrix();
        std::vector<D3DrawHit> hits;
        EXPECT_TRUE(tool.BeginBoxSelection(0, 0, 200, 150));
        m_editor->EditorSelection(tool, nullptr);
        tool.EndBoxSelection(hits);
        return hits.size();
    };
    ASSERT_EQ(bodiesHit(), 1u) << "the box, with no filter";

    const std::vector<CompTrObject<IfSomething>> start{Body()};
    ASSERT_TRUE(m_editor->InsulateModeStart(&start));
    EXPECT_EQ(bodiesHit(), 1u) << "the body isolated";
    m_editor->DeInsulate(Const(Body()));
    EXPECT_EQ(bodiesHit(), 0u) << "the mode on, nothing isolated";
    m_editor->InsulateModeStop();
    EXPECT_EQ(bodiesHit(), 1u) << "the mode off";

    AuxMeshManager& meshes = *m_editor->GetMeshManager();
    meshes.SetDrawFilter(true, Top());
    meshes.AddHiddenObject(Const(Body()));
    EXPECT_EQ(bodiesHit(), 0u) << "the body hidden from the views";
    meshes.SetDrawFilter(false, Top());
    EXPECT_EQ(bodiesHit(), 1u);
}

namespace {

class InsulateAssemblyTest : public ::testing::Test
{
protected:
    InsulateAssemblyTest()
    {
        InsertInstance(Top(), *m_part, MbCartPoint3D());
        InsertInstance(Top(), *m_part, MbCartPoint3D(40, 0, 0));
    }
    IfComponent& Top() const { return *m_editor->GetTopComponent(false); }
    CompTrObject<IfSomething> Instance(std::size_t index) const
    {
        PartObject* instance = Top().ReturnPartRebuildResult()->GetInstances().at(index);
        return CompTrObject<IfSomething>(static_cast<IfFeature*>(instance), &Top(), &Top());
    }

    testkit::HeldDocument m_part{SysDocumentType::dt_3DPart};
    D3Document* m_assembly = D3Document::Create(SysDocumentType::dt_3DAssembly).release();
    D3PaintManager m_paintManager;
    SPtr<PickingEditor> m_editor =
        SPtr<PickingEditor>(new PickingEditor(m_paintManager, *m_assembly));
};

} // namespace

TEST_F(InsulateAssemblyTest, AnInstanceIsolatesItsComponentOnly)
{
    m_editor->Select(std::vector<CompTrObject<IfSomething>>{Instance(0)}, false, selectionAdd);
    ASSERT_TRUE(m_editor->InsulateModeStart(nullptr));
    std::vector<CompTrObject<IfSomething>> isolated;
    m_editor->GetInsulatedObjects(isolated);
    ASSERT_EQ(isolated.size(), 1u);
    IfComponent* first = QueryInterface<IfAssmComponent>(Instance(0).obj)->GetComponent();
    IfComponent* second = QueryInterface<IfAssmComponent>(Instance(1).obj)->GetComponent();
    EXPECT_EQ(isolated[0].obj, static_cast<IfSomething*>(first));

    const std::shared_ptr<InsulationTool> filter = m_editor->GetInsulationTool();
    EXPECT_TRUE(filter->StartComponentFilter(Top())) << "the way to the isolated component";
    EXPECT_TRUE(filter->StartComponentFilter(*first));
    EXPECT_FALSE(filter->StartComponentFilter(*second));
    EXPECT_TRUE(m_editor->IsInsulated(Const(Instance(0))));
    EXPECT_FALSE(m_editor->IsInsulated(Const(Instance(1))));
}
