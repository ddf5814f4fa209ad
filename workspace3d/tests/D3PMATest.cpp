// The walks over all open 3D documents: a part P (testkit's box) and an assembly A showing it,
// each with its visual editor and one view.
#include "PickFixture.h"

#include "testkit/HeldDocument.h"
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
