#pragma once
// A part document opened in a windowless editor whose selection reports are recorded, with
// folders to add to the part (any part object kind would do; folders need no builder).
#include "workspace3d/Editor/D3DocumentEditor.h"

#include "basekit/SPtr.h"
#include "modelctl3d/Feature.h"
#include "modelstore3d/D3Document.h"
#include "partmodel3d/PartObjectRegistrar.h"
#include "partmodel3d/PartRebuildResult.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

class RecordingEditor final : public D3DocumentEditor
{
public:
    using D3DocumentEditor::D3DocumentEditor;

    struct Report
    {
        std::size_t count;
        dpGDIMode mode;
        bool redraw;
        bool setPlanar;
    };
    std::vector<Report> reports;

    void PostSelectOperation(const std::vector<CompTrObject<IfSomething>>& objects, dpGDIMode mode,
                             bool redraw, bool setPlanar) override
    {
        reports.push_back({objects.size(), mode, redraw, setPlanar});
        D3DocumentEditor::PostSelectOperation(objects, mode, redraw, setPlanar);
    }
};

class EditorFixture : public ::testing::Test
{
protected:
    // The editor holds the document; the registrar keeps nobody else's hold on it.
    D3Document* m_document = D3Document::Create(SysDocumentType::dt_3DPart).release();
    SPtr<RecordingEditor> m_editor = SPtr<RecordingEditor>(new RecordingEditor(*m_document));

    IfComponent& Top() const { return *m_editor->GetTopComponent(false); }
    PartRebuildResult& Part() const { return *Top().ReturnPartRebuildResult(); }

    // A default object of the part (0-2 planes, 3-5 axes, 6 origin) seen through the top.
    CompTrObject<IfSomething> Seen(unsigned number) const
    {
        return Seen(*Part().GetDefaultObject(number));
    }
    CompTrObject<IfSomething> Seen(PartObject& object) const
    {
        return CompTrObject<IfSomething>(static_cast<IfFeature*>(&object), &Top());
    }

    SPtr<PartObject> NewFolder() const
    {
        return model::builder::impl::PartObjectRegistrar::Get().CreateByClassName(
            "PartMacro", *m_document->GetUniqueName());
    }
    // Adds a new folder at the end of the part; whether the controller made the change.
    SPtr<PartObject> AddFolder() const
    {
        SPtr<PartObject> folder = NewFolder();
        const int done = controller::RunLocked(controller::feature::Add(
            Top(), {folder.get()}, nullptr, true, controller::feature::AfterAdd::none));
        return done ? folder : SPtr<PartObject>();
    }
};
