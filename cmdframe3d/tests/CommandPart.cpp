#include "CommandPart.h"

#include "ExtrudeOnFaceCommand.h"

#include "featuremodel3d/ExtrusionRecord.h"
#include "geomix/mass/MassInertiaProperties.h"
#include "geomix/topology/MbFace.h"
#include "history3d/IManager.h"
#include "modelctl3d/Feature.h"
#include "modelstore3d/D3Document.h"
#include "partmodel3d/PartDump.h"
#include "partmodel3d/PartObjectRegistrar.h"
#include "partmodel3d/PartPrimitive.h"
#include "partmodel3d/PartRebuildResult.h"
#include "partmodel3d/Rebuild.h"
#include "profilemodel3d/SketchRecord.h"
#include "workspace3d/Editor/D3DocumentEditor.h"

namespace cmdframe3d_tests {

namespace {
SPtr<PartObject> Extrusion(UniqueName& names, const PartObject& sketch, double depth)
{
    model::extrusion::Parameters parameters;
    parameters.profiles = {ObjectRef{sketch.GetId(), sketch.GetObjType(), {}}};
    parameters.sides[0].depth = depth;
    return NewExtrusion(names, parameters);
}
} // namespace

CommandPart::CommandPart()
    : m_document(D3Document::Create(SysDocumentType::dt_3DPart).release()),
      m_editor(new D3DocumentEditor(*m_document))
{
    SPtr<PartObject> base = Sketch(MbPlacement3D(), 20);
    SPtr<PartObject> block = Extrusion(*m_document->GetUniqueName(), *base, 10);
    m_outline = Sketch(MbPlacement3D(MbCartPoint3D(7, 7, 10)), 6);
    controller::RunLocked(
        controller::feature::Add(Top(), {base.get(), block.get(), m_outline.get()}, nullptr, true,
                                 controller::feature::AfterAdd::rebuild));
    Undo().ClearHistory();
}

CommandPart::~CommandPart() = default;

IfComponent& CommandPart::Top() const
{
    return *m_editor->GetTopComponent(false);
}

PartRebuildResult& CommandPart::Part() const
{
    return *Top().ReturnPartRebuildResult();
}

undoredo::IManager& CommandPart::Undo() const
{
    return *m_editor->GetUndoRedoMng();
}

SPtr<PartObject> CommandPart::Sketch(const MbPlacement3D& placement, double size) const
{
    ParamRecord record;
    model::sketch::SetPlacement(record, placement);
    model::sketch::SetSegment(record, SketchSegment::Line(1, {0, 0}, {size, 0}));
    model::sketch::SetSegment(record, SketchSegment::Line(2, {size, 0}, {size, size}));
    model::sketch::SetSegment(record, SketchSegment::Line(3, {size, size}, {0, size}));
    model::sketch::SetSegment(record, SketchSegment::Line(4, {0, size}, {0, 0}));
    return model::builder::impl::PartObjectRegistrar::Get().Create(
        model::sketch::kind, *m_document->GetUniqueName(), &record);
}

SPtr<IfSomething> CommandPart::Face(const MbVector3D& normal) const
{
    const SPtr<const MbSolid> body = model::rebuild::GetBodyBefore(Part(), nullptr);
    if (!body)
        return nullptr;
    std::vector<const MbFace*> faces;
    body->GetFaces(faces);
    for (const MbFace* face : faces) {
        MbVector3D n;
        face->GetSurface().Normal(0, 0, n);
        if (!face->IsSameSense())
            n = -n;
        if (face->GetSurface().IsPlanar() && (n - normal).Length() < 1e-9)
            return SPtr<IfSomething>(
                static_cast<IfPrimitive*>(model::FindBodyPrimitive(Top(), face->GetName()).get()));
    }
    return nullptr;
}

SPtr<IfSomething> CommandPart::Outline() const
{
    return SPtr<IfSomething>(static_cast<IfFeature*>(m_outline.get()));
}

double CommandPart::Volume() const
{
    const SPtr<const MbSolid> body = model::rebuild::GetBodyBefore(Part(), nullptr);
    InertiaProperties properties;
    return body && MassInertiaProperties(*body, 1.0, properties) ? properties.volume : 0.0;
}

std::wstring CommandPart::Dump() const
{
    return model::DumpPart(Part());
}

bool CommandPart::AddBoss(double depth) const
{
    SPtr<PartObject> boss = Extrusion(*m_document->GetUniqueName(), *m_outline, depth);
    return boss && AddInOneStep(*m_editor, *boss);
}

} // namespace cmdframe3d_tests
