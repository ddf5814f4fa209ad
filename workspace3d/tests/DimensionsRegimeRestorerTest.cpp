// The display of the selected object's dimensions while a model change is open: a part in a
// visual editor with one 3D window, whose default process switches the display as the messages
// ask.
#include "modelctl3d/ModelAction.h"
#include "modelctl3d/Rebuild.h"
#include "modelstore3d/D3Document.h"
#include "modelstore3d/SelectedObjectDimensions.h"
#include "partmodel3d/D3ModelSubscriber.h"
#include "workspace3d/Editor/D3DocumentVisualEditor.h"
#include "workspace3d/Editor/DimensionsRegimeRestorer.h"
#include "workspace3d/Windows/D3PaintManager.h"
#include "workspace3d/Windows/D3PrManager.h"
#include "workspace3d/Windows/D3Window.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Switches the display of the edit component as the default 3D process does.
class DimensionsProcess final : public PrProcess
{
public:
    DimensionsProcess(PrManager* manager, IfComponent& edit)
        : PrProcess(manager, D3PrManager::defaultProcessId), m_edit(edit)
    {
    }
    bool OnWndMsg(unsigned message, unsigned long, long, long*) override
    {
        messages.push_back(message);
        if (message == DimensionsRegimeRestorerImpl::suspendMessage)
            SetShowDimensionsForSelectObject(m_edit, false);
        else if (message == DimensionsRegimeRestorerImpl::restoreMessage)
            SetShowDimensionsForSelectObject(m_edit, !IsShowDimensionsForSelectObject(m_edit));
        return true;
    }

    std::vector<unsigned> messages;

private:
    IfComponent& m_edit;
};

// Opens a restorer for every change of the model, as the visual editor does, and notes the
// display while the change runs.
class RestoringSubscriber final : public model::D3ModelSubscriber
{
public:
    RestoringSubscriber(IfD3VisualEditor& editor, IfComponent& edit) : m_editor(editor), m_edit(edit)
    {
    }
    bool WantsHandleChanges(const model::DescriptionSet&) const override { return true; }
    std::unique_ptr<ISequencingOfActions> OpenChanged() override
    {
        return std::make_unique<DimensionsRegimeRestorerImpl>(m_editor);
    }
    std::unique_ptr<ISequencingOfActions> BeginChanged(const model::D3NotifyRebuild&) override
    {
        shownDuringChange.push_back(IsShowDimensionsForSelectObject(m_edit));
        return {};
    }
    using model::D3ModelSubscriber::BeginChanged;

    std::vector<bool> shownDuringChange;

private:
    IfD3VisualEditor& m_editor;
    IfComponent& m_edit;
};

class DimensionsRegimeRestorerTest : public ::testing::Test
{
protected:
    DimensionsRegimeRestorerTest()
    {
        m_window.SetD3Editor(m_editor.get());
        m_window.SetPrManager(&m_processes);
        m_paint.AddView(m_window);
        m_processes.SetDefaultProcess(&m_default);
    }
    ~DimensionsRegimeRestorerTest() override
    {
        m_processes.StopAll();
        m_paint.RemoveView(m_window);
        m_window.SetD3Editor(nullptr);
    }

    void Activate() { m_processes.OpenView(1, &m_window); }

    IfComponent& Edit() const { return *m_editor->GetEditComponent(false); }

    D3Document* m_document = D3Document::Create(SysDocumentType::dt_3DPart).release();
    D3PaintManager m_paint;
    SPtr<D3DocumentVisualEditor> m_editor =
        SPtr<D3DocumentVisualEditor>(new D3DocumentVisualEditor(m_paint, *m_document, true));
    D3PrManager m_processes;
    DimensionsProcess m_default{&m_processes, Edit()};
    D3Window m_window{200, 150};
};

} // namespace

TEST_F(DimensionsRegimeRestorerTest, DisplayIsSuspendedForTheChangeAndPutBackAfterIt)
{
    Activate();
    for (const bool shown : {false, true}) {
        SCOPED_TRACE(shown);
        SetShowDimensionsForSelectObject(Edit(), shown);
        m_default.messages.clear();
        RestoringSubscriber subscriber(*m_editor, Edit());
        ASSERT_TRUE(controller::RunLocked(controller::rebuild::Rebuild(Edit(), {})));
        EXPECT_EQ(subscriber.shownDuringChange, std::vector<bool>{false});
        EXPECT_EQ(IsShowDimensionsForSelectObject(Edit()), shown);
        const std::vector<unsigned> expected =
            shown ? std::vector<unsigned>{DimensionsRegimeRestorerImpl::suspendMessage,
                                          DimensionsRegimeRestorerImpl::restoreMessage}
                  : std::vector<unsigned>{DimensionsRegimeRestorerImpl::suspendMessage};
        EXPECT_EQ(m_default.messages, expected);
    }
}

TEST_F(DimensionsRegimeRestorerTest, WithoutAnActiveViewNothingIsBroadcastThen)
{
    SetShowDimensionsForSelectObject(Edit(), true);
    {
        // No view active when made: the flag is noted all the same, and the view active when
        // the restorer goes hears the restore.
        DimensionsRegimeRestorerImpl restorer(*m_editor);
        EXPECT_TRUE(m_default.messages.empty());
        Activate();
    }
    EXPECT_EQ(m_default.messages, std::vector<unsigned>{DimensionsRegimeRestorerImpl::restoreMessage});

    m_default.messages.clear();
    m_processes.CloseView(1);
    {
        DimensionsRegimeRestorerImpl restorer(*m_editor);
    }
    EXPECT_TRUE(m_default.messages.empty());
}
