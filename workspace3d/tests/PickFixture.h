#pragma once
// A part whose body is testkit's box (10 x 20 x 30 at the origin), opened in a document editor
// that also answers the visual editor's selection pass, shown in a 200 x 150 window looking
// along +Y at (5, 0, 15), 4 pixels per unit. WindowPixel gives the window pixel of a model
// point by the view's closed form.
#include "EditorFixture.h"

#include "partmodel3d/ComponentPasses.h"
#include "partmodel3d/PartPrimitive.h"
#include "testkit/BodyKinds.h"
#include "testkit/SampleBodies.h"
#include "workspace3d/Editor/D3HitPicker.h"
#include "workspace3d/Editor/IfD3VisualEditor.h"
#include "workspace3d/Windows/D3Window.h"

// The document editor with the selection pass a visual editor runs over its top component.
class PickingEditor final : public D3DocumentEditor, public IfD3VisualEditor
{
public:
    using D3DocumentEditor::D3DocumentEditor;

    void* QueryInterfaceCast(unsigned id) const override
    {
        if (id == IfD3VisualEditor::InterfaceId)
            return static_cast<IfD3VisualEditor*>(const_cast<PickingEditor*>(this));
        return D3DocumentEditor::QueryInterfaceCast(id);
    }
    void EditorSelection(D3Draw& tool, const RayPickerParams*) override
    {
        ++passes;
        model::SelectComponent(tool, *GetTopComponent(false));
    }
    IObjPicker* GetObjPicker() const override { return nullptr; }

    int passes = 0;
};

class PickFixture : public ::testing::Test
{
protected:
    PickFixture()
    {
        m_registration = model::builder::impl::PartObjectRegistrar::Get().Register(
            testkit::BodyKind("PickTestBox", testkit::BoxBody));
        SPtr<PartObject> box = model::builder::impl::PartObjectRegistrar::Get().CreateByClassName(
            "PickTestBox", *m_document->GetUniqueName());
        EXPECT_EQ(controller::RunLocked(controller::feature::Add(
                      Top(), {box.get()}, nullptr, true, controller::feature::AfterAdd::rebuild)),
                  1);
        m_window.SetD3Editor(m_editor.get());
        m_window.SetCurrentView(FrontView(4.0));
    }
    ~PickFixture() override { m_window.SetD3Editor(nullptr); }

    static ViewProjection FrontView(double scale)
    {
        MbPlacement3D place;
        place.InitXY(MbCartPoint3D(5, 0, 15), MbVector3D(1, 0, 0), MbVector3D(0, 0, 1));
        return ViewProjection(place, scale);
    }
    // Window pixel (y down) of a model point in the front view at 4 pixels per unit.
    static MbCartPoint WindowPixel(const MbCartPoint3D& p)
    {
        return MbCartPoint(100.0 + (p.x - 5.0) * 4.0, 75.0 - (p.z - 15.0) * 4.0);
    }
    static Point_<int> At(const MbCartPoint& p) { return {int(p.x), int(p.y)}; }

    IfComponent& Top() const { return *m_editor->GetTopComponent(false); }

    // The points of a picked face's, edge's or vertex's vertices.
    static std::vector<MbCartPoint3D> PointsOf(const IfSomething* object)
    {
        std::vector<MbCartPoint3D> points;
        const auto* primitive = dynamic_cast<const model::PartPrimitive*>(object);
        if (!primitive)
            return points;
        const MbTopologyItem& item = primitive->GetItem();
        auto addEdge = [&points](const MbCurveEdge* edge) {
            for (const MbVertex* v : {edge->GetBegVertex(), edge->GetEndVertex()})
                if (v)
                    points.push_back(v->GetCartPoint());
        };
        if (const auto* face = dynamic_cast<const MbFace*>(&item)) {
            std::vector<const MbCurveEdge*> edges;
            face->GetEdges(edges);
            for (const MbCurveEdge* edge : edges)
                addEdge(edge);
        } else if (const auto* edge = dynamic_cast<const MbCurveEdge*>(&item)) {
            addEdge(edge);
        } else if (const auto* vertex = dynamic_cast<const MbVertex*>(&item)) {
            points.push_back(vertex->GetCartPoint());
        }
        return points;
    }
    // Whether every point has that y.
    static bool AllAtY(const std::vector<MbCartPoint3D>& points, double y)
    {
        return !points.empty() && std::all_of(points.begin(), points.end(), [y](const auto& p) {
            return std::abs(p.y - y) < 1e-6;
        });
    }

    model::builder::impl::PartObjectRegistrar::Registration m_registration;
    D3Document* m_document = D3Document::Create(SysDocumentType::dt_3DPart).release();
    SPtr<PickingEditor> m_editor = SPtr<PickingEditor>(new PickingEditor(*m_document));
    D3Window m_window{200, 150};
};
