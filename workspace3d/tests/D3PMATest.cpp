// The walks over all open 3D documents: a part P (testkit's box) and an assembly A showing it,
// each with its visual editor and one view.
#include "PickFixture.h"
#include "TemporarySegment.h"

#include "partmodel3d/Assembly3D.h"
#include "partmodel3d/PartRebuildResult.h"
#include "partmodel3d/Rebuild.h"
#include "testkit/HeldDocument.h"
#include "partmodel3d/IfFeature.h"
#include "uishell/ActiveWorkWindow.h"
#include "uishell/AppConfig.h"
#include "workspace3d/Editor/ActiveEditor.h"
#include "workspace3d/Utilities/EditorDocumentNames.h"
#include "workspace3d/Windows/D3PrManager.h"
#include "workspace3d/Windows/D3PMA.h"

namespace {

class D3PMATest : public PickFixture
{
protected:
    D3PMATest()
    {
        InsertInstance(AssemblyTop(), *m_document, MbCartPoint3D(50, 0, 0));
        m_assemblyView.SetD3Editor(m_assemblyEditor.get());
        m_assemblyPaint.AddView(m_assemblyView);
    }
    ~D3PMATest() override
    {
        m_assemblyPaint.RemoveView(m_assemblyView);
        m_assemblyView.SetD3Editor(nullptr);
    }

    IfComponent& AssemblyTop() const { return *m_assemblyEditor->GetTopComponent(false); }
    // Redraws of the part's view and the assembly's view since the last call.
    std::pair<int, int> Redraws()
    {
        std::pair<int, int> now{m_window.GetRedrawCount(), m_assemblyView.GetRedrawCount()};
        std::pair<int, int> since{now.first - m_seen.first, now.second - m_seen.second};
        m_seen = now;
        return since;
    }

    D3Document* m_assemblyDocument = D3Document::Create(SysDocumentType::dt_3DAssembly).release();
    D3PaintManager m_assemblyPaint;
    SPtr<PickingEditor> m_assemblyEditor =
        SPtr<PickingEditor>(new PickingEditor(m_assemblyPaint, *m_assemblyDocument));
    D3Window m_assemblyView{200, 150};
    D3PaintManager m_withoutEditor; // a document whose editor is not made yet
    std::pair<int, int> m_seen{0, 0};
};

} // namespace

TEST_F(D3PMATest, ModelChangesRedrawEveryDocumentShowingTheComponentOnce)
{
    struct Case
    {
        const char* what;
        std::function<void()> run;
        std::pair<int, int> redraws;
    };
    const std::vector<Case> cases{
        {"the part changed: the part and the assembly showing it",
         [&] { D3PMA::ModelChanged(Top(), false, false); }, {1, 1}},
        {"the assembly changed: it, and the part it contains",
         [&] { D3PMA::ModelChanged(AssemblyTop(), false, false); }, {1, 1}},
        {"listed twice: still once each",
         [&] { D3PMA::ModelChanged({&Top(), &Top()}, false, false); }, {1, 1}},
        {"eyes of the part: both contain it", [&] { D3PMA::EyesChanged({&Top()}); }, {1, 1}},
        {"eyes of the assembly: only the assembly contains it",
         [&] { D3PMA::EyesChanged({&AssemblyTop()}); }, {0, 1}},
        {"nothing listed", [&] { D3PMA::ModelChanged({nullptr}, false, false); }, {0, 0}},
        {"the part's edit document",
         [&] { D3PMA::RedrawEditDocument(*m_document); }, {1, 0}},
    };
    Redraws();
    for (const Case& c : cases) {
        c.run();
        EXPECT_EQ(Redraws(), c.redraws) << c.what;
    }
    EXPECT_TRUE(D3PMA::IsNotInplaceModeAllDocuments(*m_document));
}

TEST_F(D3PMATest, TheIteratorVisitsTheAskedTypesAndPassesOverManagersWithoutEditor)
{
    struct Case
    {
        std::set<SysDocumentType> types;
        std::vector<const D3PaintManager*> visited;
    };
    const std::vector<Case> cases{
        {{}, {&m_paintManager, &m_assemblyPaint}},
        {{SysDocumentType::dt_3DAssembly}, {&m_assemblyPaint}},
        {{SysDocumentType::dt_3DPart}, {&m_paintManager}},
        {{SysDocumentType::dt_3DAssemblyTech}, {}},
    };
    for (const Case& c : cases) {
        D3PMAIterator it(c.types);
        std::vector<const D3PaintManager*> visited;
        while (const D3PaintManager* manager = it.NextD3PaintManager())
            visited.push_back(manager);
        EXPECT_EQ(visited, c.visited);
    }
}

TEST_F(D3PMATest, ObjectsAreNotEditedReadOnlyOrInPartsRebuiltByTheToleranceMethod)
{
    // The assembly edits itself; its selection holds an origin plane of the part.
    SPtr<IfSomething> plane(Top().GetDefaultObject(0));
    m_assemblyEditor->Select(CompTrObject<IfSomething>(plane.get(), &Top(), &AssemblyTop()), false);
    PartRebuildResult& assembly = *AssemblyTop().ReturnPartRebuildResult();
    PartRebuildResult& part = *Top().ReturnPartRebuildResult();
    struct Case
    {
        unsigned config;
        unsigned flags;
        bool checkSelection;
        bool assemblyTolerance;
        bool partTolerance;
        bool dismantled;
        bool expected;
    };
    const Case cases[] = {
        {0, 0, true, false, false, false, true},
        {0x2, 0x12, false, false, false, false, false}, // a read-only application
        {0, 0, false, true, false, false, false},       // the edit component by the tolerance method
        {0, 0x10, false, true, false, false, true},     // ... allowed by the flags
        {0, 0, false, false, true, false, true},        // the selected object's, unchecked
        {0, 0x10, true, false, true, false, false},     // ... checked, whatever the flags
        {0, 0, false, false, false, true, false},       // the assembly shown dismantled
        {0, 0x2, false, false, false, true, true},      // ... allowed by the flags
    };
    for (const Case& c : cases) {
        VI::SetAppConfig(c.config);
        assembly.SetMetodTolerance(c.assemblyTolerance);
        part.SetMetodTolerance(c.partTolerance);
        AsAssembly3D(&AssemblyTop())->SetDismantled(c.dismantled);
        EXPECT_EQ(D3PMA::CanEditObject(*m_assemblyEditor, true, c.flags, c.checkSelection),
                  c.expected)
            << c.config << " " << c.flags << " " << c.checkSelection;
    }
    VI::SetAppConfig(0);
    assembly.SetMetodTolerance(false);
    part.SetMetodTolerance(false);
    AsAssembly3D(&AssemblyTop())->SetDismantled(false);
}

TEST_F(D3PMATest, TreeRequestsGoToTheDocumentsShowingOrEditingTheComponent)
{
    using Kind = TaTreeManager::Request::Kind;
    using Kinds = std::vector<Kind>;
    const IfFeature& feature = *QueryInterface<IfFeature>(Top().GetDefaultObject(0));
    struct Case
    {
        const char* what;
        std::function<void()> run;
        Kinds part;
        Kinds assembly;
    };
    const std::vector<Case> cases{
        {"model change with trees", [&] { D3PMA::ModelChanged(Top(), true, false); },
         {Kind::synchronize}, {Kind::synchronize}},
        {"model change without", [&] { D3PMA::ModelChanged(Top(), false, false); }, {}, {}},
        {"eyes", [&] { D3PMA::EyesChanged({&AssemblyTop()}); }, {}, {Kind::updateItems}},
        {"edit document", [&] { D3PMA::RedrawEditDocument(*m_assemblyDocument); }, {},
         {Kind::synchronize}},
        {"the document's first editor", [&] { D3PMA::TreesSyncronize(*m_document); },
         {Kind::synchronize}, {}},
        {"edit components containing the part",
         [&] { D3PMA::TreesSyncronize(Top()); }, {Kind::synchronize}, {Kind::synchronize}},
        {"... containing the assembly", [&] { D3PMA::TreesSyncronize(AssemblyTop()); }, {},
         {Kind::synchronize}},
        {"go to", [&] { D3PMA::GoTo(*m_document, feature); }, {Kind::goTo}, {}},
    };
    for (const Case& c : cases) {
        for (D3PaintManager* manager : {&m_paintManager, &m_assemblyPaint})
            manager->GetTreeManager()->ClearRequests();
        c.run();
        auto kinds = [](D3PaintManager& manager) {
            Kinds kinds;
            for (const TaTreeManager::Request& request : manager.GetTreeManager()->GetRequests())
                kinds.push_back(request.kind);
            return kinds;
        };
        EXPECT_EQ(kinds(m_paintManager), c.part) << c.what;
        EXPECT_EQ(kinds(m_assemblyPaint), c.assembly) << c.what;
    }
    ASSERT_EQ(m_paintManager.GetTreeManager()->GetRequests().size(), 1u);
    EXPECT_EQ(m_paintManager.GetTreeManager()->GetRequests()[0].feature, &feature);
}

TEST_F(D3PMATest, ClearingTheEnvironmentUnselectsInTheDocumentsConcerned)
{
    SPtr<IfSomething> plane(Top().GetDefaultObject(0));
    SPtr<IfSomething> assemblyPlane(AssemblyTop().GetDefaultObject(0));
    struct Case
    {
        const char* what;
        std::function<void()> run;
        bool partCleared;
        bool assemblyCleared;
    };
    const std::vector<Case> cases{
        {"editors of the part document", [&] { D3PMA::ClearEnvironment(*m_document); }, true,
         false},
        {"tops containing the part", [&] { D3PMA::ClearEnvironment(Top()); }, true, true},
        {"tops containing the assembly", [&] { D3PMA::ClearEnvironment(AssemblyTop()); }, false,
         true},
    };
    for (const Case& c : cases) {
        m_editor->Select(CompTrObject<IfSomething>(plane.get(), &Top(), &Top()), false);
        m_assemblyEditor->Select(
            CompTrObject<IfSomething>(assemblyPlane.get(), &AssemblyTop(), &AssemblyTop()), false);
        c.run();
        CompTrObject<IfSomething> first;
        EXPECT_EQ(!m_editor->GetFirstSelected(first, false), c.partCleared) << c.what;
        EXPECT_EQ(!m_assemblyEditor->GetFirstSelected(first, false), c.assemblyCleared) << c.what;
    }
}

TEST_F(D3PMATest, CommandsInRelatedDocumentsAreFoundAndStopped)
{
    m_document->SetFileName(L"part.m3d");
    m_assemblyDocument->SetFileName(L"assembly.a3d");
    D3PrManager partProcesses, assemblyProcesses;
    m_window.SetPrManager(&partProcesses);
    partProcesses.OpenView(1, &m_window);
    m_assemblyView.SetPrManager(&assemblyProcesses);
    assemblyProcesses.OpenView(1, &m_assemblyView);
    struct Case
    {
        const char* what;
        bool partBusy;
        bool assemblyBusy;
        bool existsForPart;
        bool existsForAssembly;
    };
    const Case cases[] = {
        {"nothing runs", false, false, false, false},
        {"a command in the assembly showing the part", false, true, true, false},
        {"a command in the part the assembly shows", true, false, false, true},
        {"both", true, true, true, true},
    };
    for (const Case& c : cases) {
        for (auto [processes, busy] : {std::pair{&partProcesses, c.partBusy},
                                       std::pair{&assemblyProcesses, c.assemblyBusy}}) {
            processes->StopAll();
            processes->Run(std::make_unique<PrProcess>(processes, D3PrManager::mainProcessId));
            if (busy)
                processes->Run(std::make_unique<PrProcess>(processes, 10400));
        }
        EXPECT_EQ(D3PMA::ExistsActiveProcess(*m_editor), c.existsForPart) << c.what;
        EXPECT_EQ(D3PMA::ExistsActiveProcess(*m_assemblyEditor), c.existsForAssembly) << c.what;
    }
    // Stopping for the part's document stops the assembly's command, not the part's own.
    D3PMA::StopActiveProcessForDoc(*m_editor, *m_document);
    EXPECT_EQ(assemblyProcesses.GetCount(), 1u);
    EXPECT_EQ(partProcesses.GetCount(), 2u);
    m_window.SetPrManager(nullptr);
    m_assemblyView.SetPrManager(nullptr);
}

TEST_F(D3PMATest, AChangedSourceStopsTheCommandsOfDocumentsRelatedToTheActiveOne)
{
    m_document->SetFileName(L"part.m3d");
    m_assemblyDocument->SetFileName(L"assembly.a3d");
    D3PrManager partProcesses, assemblyProcesses;
    for (auto [processes, view] : {std::pair{&partProcesses, &m_window},
                                   std::pair{&assemblyProcesses, &m_assemblyView}}) {
        view->SetPrManager(processes);
        processes->OpenView(1, view);
        processes->Run(std::make_unique<PrProcess>(processes, D3PrManager::mainProcessId));
        processes->Run(std::make_unique<PrProcess>(processes, 10400));
    }
    // No active window: nothing to ask.
    D3PMA::CloseActiveProcInInstanceWnds();
    EXPECT_EQ(assemblyProcesses.GetCount(), 2u);
    // The part's window is active: the assembly showing the part stops, the part goes on.
    SetActiveWorkWindow(&m_window);
    EXPECT_EQ(GetActiveEditor(false), m_editor.get());
    D3PMA::CloseActiveProcInInstanceWnds();
    EXPECT_EQ(assemblyProcesses.GetCount(), 1u);
    EXPECT_EQ(partProcesses.GetCount(), 2u);
    SetActiveWorkWindow(nullptr);
    m_window.SetPrManager(nullptr);
    m_assemblyView.SetPrManager(nullptr);
}

TEST_F(D3PMATest, DrawDataOfTheKindsAskedGoWhereverTheComponentIsShown)
{
    const DetailSolid& grids = Top().ReturnPartRebuildResult()->GetDetailSolid();
    struct Case
    {
        const char* what;
        IfComponent& component;
        int kinds;
        bool gridKept;
        bool smoothEdgesKept;
    };
    const Case cases[] = {
        {"kinds 0", Top(), 0, true, true},
        {"grids", Top(), 1, false, true},
        {"the component's own", Top(), 4, true, false},
        {"grids of the tree", Top(), 8, false, true},
        {"what option changes delete", Top(), 11, false, true},
        {"the assembly's grids: it has no body of its own", AssemblyTop(), 1, true, true},
        {"the grids of the assembly's tree: its instance's", AssemblyTop(), 8, false, true},
        {"through the instance of the part", *AssemblyTop().GetSubComponent(0), 1, false, true},
    };
    for (const Case& c : cases) {
        m_assemblyView.InitDrawing();
        ASSERT_TRUE(Top().CalcSmoothEdges());
        ASSERT_TRUE(grids.HasGrids()) << "the assembly's view drew the part's body";
        D3PMA::DeleteDrawData(c.component, c.kinds);
        EXPECT_EQ(grids.HasGrids(), c.gridKept) << c.what;
        EXPECT_EQ(Top().GetSmoothEdges() != nullptr, c.smoothEdgesKept) << c.what;
    }
}

TEST_F(D3PMATest, TheModelPassDrawsEachBodyByTheGridItsPartKeeps)
{
    m_window.InitDrawing();
    m_assemblyView.InitDrawing();
    const DrawLogEntry* own = m_window.GetD3Tool().Log().Last("DrawGrid");
    const DrawLogEntry* shown = m_assemblyView.GetD3Tool().Log().Last("DrawGrid");
    ASSERT_TRUE(own && shown);
    EXPECT_EQ(own->value, 12) << "two triangles a side of the box";
    EXPECT_EQ(shown->value, 12);
    DetailSolid& solid = Top().ReturnPartRebuildResult()->GetDetailSolid();
    const SPtr<const MbSolid> body =
        model::rebuild::GetBodyBefore(*Top().ReturnPartRebuildResult(), nullptr);
    EXPECT_EQ(solid.GetGrid(body), solid.GetGrid(body)) << "kept, not made again";
}

TEST_F(D3PMATest, AChooseTemporaryOfAnInstanceIsOfferedWhereTheInstancePlacesIt)
{
    // Seen through the part's instance at (50, 0, 0): the segment runs from x 30 to 80.
    IfComponent& instance = *AssemblyTop().GetSubComponent(0);
    const SPtr<TemporarySegment> segment(new TemporarySegment);
    m_assemblyEditor->AddChooseTmpObj(CompTrObject<IfPainter3D>(segment.get(), &instance, &instance));
    m_assemblyView.SetCurrentView(FrontView(2.0));
    m_assemblyView.InitDrawMatrix();
    D3Draw& tool = m_assemblyView.GetD3Tool();
    // Window pixels at 2 pixels per unit about (5, 0, 15), y down.
    const auto offered = [&](double x) {
        std::vector<D3DrawHit> hits;
        EXPECT_TRUE(tool.BeginSelection(100 + (x - 5) * 2, 150 - (75 + 15 * 2), nullptr, 3.0f));
        m_assemblyEditor->EditorSelection(tool, nullptr);
        tool.EndSelection(hits);
        return std::any_of(hits.begin(), hits.end(), [&](const D3DrawHit& hit) {
            return hit.object.get() == static_cast<IfPainter3D*>(segment.get());
        });
    };
    EXPECT_TRUE(offered(40));
    EXPECT_FALSE(offered(-10)) << "where it lies in the part's own coordinates";
}

TEST_F(D3PMATest, AnEditorOfItsOwnDocumentNamesOneFileAndAnUnsavedOneNone)
{
    MdDocumentOwnerNames names;
    CollectEditorDocumentNames(*m_editor, names);
    EXPECT_TRUE(names.empty());
    m_document->SetFileName(L"part.m3d");
    CollectEditorDocumentNames(*m_editor, names);
    EXPECT_EQ(names, MdDocumentOwnerNames{L"part.m3d"});
}
