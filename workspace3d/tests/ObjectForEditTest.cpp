#include "ViewFixture.h"

#include "basekit/RcBase.h"
#include "modelctl3d/Feature.h"
#include "modelctl3d/Instance.h"
#include "partmodel3d/ComponentArray.h"
#include "partmodel3d/IfAssmComponent.h"
#include "partmodel3d/PartRebuildResult.h"
#include "testkit/HeldDocument.h"
#include "workspace3d/Editor/IfD3SelectionManager.h"
#include "workspace3d/Editor/IfD3SplineFormEditor.h"
#include "workspace3d/Utilities/TypeData3D.h"
#include "workspace3d/Windows/D3PrManager.h"
#include "workspace3d/Windows/EditLocatorData.h"
#include "workspace3d/Windows/ObjectForEdit.h"

namespace {

class MainProcess final : public PrProcess
{
public:
    explicit MainProcess(PrManager& manager) : PrProcess(&manager, D3PrManager::mainProcessId) {}
    bool ReceiveEvent(unsigned eventId, LcLocData* data) override
    {
        events.push_back(eventId);
        const auto* type = static_cast<EditTypeLocatorData*>(GetDataFromLcData(data, 6));
        const auto* instance =
            static_cast<EditInstanceTypeLocatorData*>(GetDataFromLcData(data, 9));
        types.push_back({type->GetValue(), instance->GetValue()});
        return accept;
    }
    std::vector<unsigned> events;
    std::vector<std::pair<int, int>> types;
    bool accept = true;
};

class SplineFormEditor final : public IfD3SplineFormEditor, public RcBaseSafe
{
public:
    void* QueryInterfaceCast(unsigned id) const override
    {
        return id == 0 || id == InterfaceId ? const_cast<SplineFormEditor*>(this) : nullptr;
    }
    void ApplyToModel() override {}
    bool FinishEdit() override { return true; }
    void CancelEdit() override {}
};

class ObjectForEditTest : public ViewFixture
{
protected:
    ObjectForEditTest()
    {
        m_folder = model::builder::impl::PartObjectRegistrar::Get().CreateByClassName(
            "PartMacro", *m_document->GetUniqueName());
        EXPECT_EQ(
            controller::RunLocked(controller::feature::Add(Top(), {m_folder.get()}, nullptr, true,
                                                           controller::feature::AfterAdd::rebuild)),
            1);
    }
    CompTrObject<IfSomething> Folder() const
    {
        return {static_cast<IfFeature*>(m_folder.get()), &Top(), &Top()};
    }
    // The part's box: a kind without an edit command.
    IfSomething* Box() const
    {
        for (const SPtr<PartObject>& object : Top().ReturnPartRebuildResult()->GetObjects())
            if (PureClassName3D(*static_cast<IfFeature*>(object.get())) == "PickTestBox")
                return static_cast<IfFeature*>(object.get());
        return nullptr;
    }
    SPtr<PartObject> m_folder;
};

TEST_F(ObjectForEditTest, RefusalsComeBeforeEverything)
{
    EXPECT_EQ(GetObjectForEdit(m_editor.get(), Folder(), true).obj, Folder().obj);
    EXPECT_TRUE(GetObjectForEdit(nullptr, Folder(), true).IsEmpty()) << "no editor";

    SPtr<SplineFormEditor> spline(new SplineFormEditor);
    m_editor->BeginBinding(nullptr, *spline);
    EXPECT_TRUE(GetObjectForEdit(m_editor.get(), Folder(), true).IsEmpty()) << "a binding runs";
    EXPECT_TRUE(GetObjectForEdit(m_editor.get(), Folder(), false).IsEmpty());
    m_editor->EndBinding(false);
    EXPECT_FALSE(GetObjectForEdit(m_editor.get(), Folder(), true).IsEmpty());
}

TEST_F(ObjectForEditTest, ObjectsWithoutCommandOrLeftOutAreRefused)
{
    IfSomething* box = Box();
    ASSERT_NE(box, nullptr);
    for (bool full : {true, false}) {
        SCOPED_TRACE(full);
        EXPECT_TRUE(GetObjectForEdit(m_editor.get(), {box, &Top()}, full).IsEmpty())
            << "a kind without an edit command";
        EXPECT_TRUE(GetObjectForEdit(m_editor.get(), {Folder().obj, nullptr}, full).IsEmpty());
    }
    ASSERT_EQ(controller::RunLocked(
                  controller::feature::Exclude(Top(), {static_cast<IfFeature*>(m_folder.get())})),
              1);
    EXPECT_TRUE(GetObjectForEdit(m_editor.get(), Folder(), true).IsEmpty()) << "excluded";
}

TEST_F(ObjectForEditTest, AForcedEditStopsTheCommandSelectsOnlyTheObjectAndSendsZeroAndOne)
{
    MainProcess main(m_processes);
    m_processes.Run(&main, false);
    PrProcess command(&m_processes, 10377);
    m_processes.Run(&command, false);

    auto* selection =
        QueryInterface<IfD3SelectionManager>(static_cast<IfD3VisualEditor*>(m_editor.get()));
    ASSERT_NE(selection, nullptr);
    IfSomething* box = Box();
    ASSERT_NE(box, nullptr);
    selection->Select(CompTrObject<IfSomething>(box, &Top()), false);

    CompTrObject<IfSomething> object = Folder();
    m_timed.ForciblyEditObject(object);
    EXPECT_FALSE(m_processes.IsRunning(command)) << "the command stopped";
    EXPECT_EQ(object.editComponent, &Top());
    ASSERT_EQ(selection->GetSelectedCount(), 1u);
    EXPECT_TRUE(selection->IsSelected(Folder()));
    ASSERT_EQ(main.events, std::vector<unsigned>{8});
    EXPECT_EQ(main.types[0], std::make_pair(0, 1));

    // A refused object sends nothing and leaves the selection.
    CompTrObject<IfSomething> refused(box, &Top());
    m_timed.ForciblyEditObject(refused);
    EXPECT_TRUE(refused.IsEmpty());
    EXPECT_EQ(main.events.size(), 1u);

    object = Folder();
    m_timed.EditObject(object, 2, 0);
    EXPECT_EQ(main.types.back(), std::make_pair(2, 0));
    m_processes.StopProcess(main);
}

TEST_F(ObjectForEditTest, AnAcceptedEditShowsTheMainProcessPrompt)
{
    MainProcess main(m_processes);
    m_processes.Run(&main, false);
    main.SetMessageText(TResId(7001));
    CompTrObject<IfSomething> object = Folder();
    main.accept = false;
    m_timed.EditObject(object, 0, 0);
    EXPECT_EQ(m_processes.GetTopMessageText(), TResId()) << "refused by the main process";
    main.accept = true;
    m_timed.EditObject(object, 0, 0);
    EXPECT_EQ(m_processes.GetTopMessageText(), TResId(7001));
    m_processes.StopProcess(main);
}

// An assembly with an instance of a part and a circular array of three copies of it.
TEST_F(ObjectForEditTest, AGeneratedCopyGivesWayToTheArrayThatMadeIt)
{
    testkit::HeldDocument part{SysDocumentType::dt_3DPart};
    testkit::HeldDocument assembly{SysDocumentType::dt_3DAssembly};
    IfComponent& top = assembly->GetModel().GetTopComponent();
    SPtr<PartObject> instance = controller::instance::Create(top, *part, {}, MbPlacement3D());
    ASSERT_TRUE(instance);
    auto* listed = QueryInterface<IfAssmComponent>(static_cast<IfFeature*>(instance.get()));
    ASSERT_EQ(controller::RunLocked(controller::instance::Add(top, *listed)), 1);
    ParamRecord values;
    values.Set("source", ObjectRef{instance->GetId(), otype::Component, {}});
    values.Set("axis", MbPlacement3D(MbCartPoint3D(100, 0, 0)));
    values.Set("count", std::int64_t{4});
    values.Set("angle", 90.0);
    SPtr<PartObject> array =
        model::array::MakeCircular(assembly->GetModel().GetUniqueName(), values);
    ASSERT_EQ(controller::RunLocked(controller::feature::Add(
                  top, {array.get()}, nullptr, false, controller::feature::AfterAdd::rebuild)),
              1);
    IfFeature* arrayFeature = array.get();
    const auto copies = QueryInterface<IfComponentArray>(arrayFeature)->GetGeneratedInstances();
    ASSERT_EQ(copies.size(), 3u);

    // The copy, seen as an object of the assembly or as the component it makes.
    const CompTrObject<IfSomething> asked[] = {{copies[1], &top, &top},
                                               {copies[1], copies[1]->GetComponent(), &top}};
    for (const CompTrObject<IfSomething>& object : asked) {
        const CompTrObject<IfSomething> edited = GetObjectForEdit(m_editor.get(), object, true);
        EXPECT_EQ(edited.obj, QueryInterface<IfSomething>(arrayFeature));
        EXPECT_EQ(edited.component, &top);
        EXPECT_EQ(edited.editComponent, nullptr);
    }
    // The instance the array copies is edited as itself.
    const CompTrObject<IfSomething> source(static_cast<IfFeature*>(instance.get()), &top, &top);
    EXPECT_EQ(GetObjectForEdit(m_editor.get(), source, true).obj, source.obj);
}

} // namespace
