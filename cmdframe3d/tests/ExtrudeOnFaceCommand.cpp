#include "ExtrudeOnFaceCommand.h"

#include "featuremodel3d/ExtrusionRecord.h"
#include "geomix/topology/MbFace.h"
#include "modelctl3d/Feature.h"
#include "modelstore3d/D3Document.h"
#include "partmodel3d/PartObjectRegistrar.h"
#include "partmodel3d/PartPrimitive.h"
#include "profilemodel3d/SketchRecord.h"
#include "workspace3d/Editor/D3DocumentEditor.h"

namespace cmdframe3d_tests {

namespace {
// The outward normal of a planar face of a body; none for another item.
std::optional<MbVector3D> PlanarFaceNormal(IfSomething* object)
{
    const auto* primitive = dynamic_cast<const model::PartPrimitive*>(object);
    const auto* face = primitive ? dynamic_cast<const MbFace*>(&primitive->GetItem()) : nullptr;
    if (!face || !face->GetSurface().IsPlanar())
        return std::nullopt;
    MbVector3D normal;
    face->GetSurface().Normal(0, 0, normal);
    return face->IsSameSense() ? normal : -normal;
}
} // namespace

SPtr<PartObject> NewExtrusion(UniqueName& names, const model::extrusion::Parameters& parameters)
{
    const ParamRecord record = model::extrusion::MakeRecord(parameters);
    return model::builder::impl::PartObjectRegistrar::Get().Create(model::extrusion::kind, names,
                                                                   &record);
}

bool AddInOneStep(D3DocumentEditor& editor, PartObject& object)
{
    const std::unique_ptr<ISequencingOfActions> change = editor.BeginChange();
    return controller::RunLocked(
               controller::feature::Add(*editor.GetEditComponent(false), {&object}, nullptr, true,
                                        controller::feature::AfterAdd::rebuild)) != 0;
}

PPrState& ExtrudeOnFace::States()
{
    static PPrState states = [] {
        PPrState table(4, 1);
        const auto service = [](void (ExtrudeOnFace::*op)(PrObject*, int)) {
            return static_cast<PPrState::ServiceOperation>(op);
        };
        table.Add({pst_Pick,
                   nullptr,
                   service(&ExtrudeOnFace::TakeFace),
                   {preDisabled},
                   {1},
                   pickFacePrompt,
                   {}});
        table.Add({pst_Pick,
                   nullptr,
                   service(&ExtrudeOnFace::TakeSketch),
                   {preDisabled},
                   {2},
                   pickSketchPrompt,
                   {}});
        table.Add({pst_Reduce, nullptr, nullptr, {preEnabled}, {}, distancePrompt, {}});
        table.Add({pst_Stop, nullptr, nullptr, {}, {}, TResId(), {}});
        table.End();
        return table;
    }();
    return states;
}

ExtrudeOnFace::ExtrudeOnFace(PrProcess* parent, D3DocumentEditor& editor)
    : PrVarParamProcess(parent, id, TResId(id), nullptr, &States()), m_editor(editor),
      m_panel(*this), m_distance(m_panel.AddWControl(std::make_unique<PrWParamAlias>(
                          distanceId, TResId(distancePrompt), PrWParamAlias::Kind::number)))
{
    SetPlaceholder(&m_panel);
    GetFlags().SetStopOnReduce(true);
    m_distance.SetNumber(10.0);
}

int ExtrudeOnFace::ReceiveData(LcLocData* data, int input)
{
    if (input != LceInput::pick || !data || !data->object)
        return PrVarParamProcess::ReceiveData(data, input);
    const bool wanted = GetCurrentState() == 0
                            ? PlanarFaceNormal(data->object.get()).has_value()
                            : data->object->QueryInterfaceCast(model::sketch::kind) != nullptr;
    if (!wanted)
        return -1;
    m_candidate = data->object;
    return 0;
}

void ExtrudeOnFace::TakeFace(PrObject*, int)
{
    m_faceNormal = *PlanarFaceNormal(m_candidate.get());
}

void ExtrudeOnFace::TakeSketch(PrObject*, int)
{
    m_sketch = SPtr<PartObject>(dynamic_cast<PartObject*>(m_candidate.get()));
}

bool ExtrudeOnFace::EvPRMNewValue(const DPMNewValue& message)
{
    return message.paramId == distanceId;
}

bool ExtrudeOnFace::CreateObject()
{
    const MbPlacement3D* plane =
        m_sketch ? model::sketch::GetPlacement(m_sketch->GetRecord()) : nullptr;
    const double distance = m_distance.GetNumber();
    if (!plane || distance <= 0)
        return false;
    model::extrusion::Parameters parameters;
    parameters.profiles = {ObjectRef{m_sketch->GetId(), m_sketch->GetObjType(), {}}};
    // Out of the body through the face, whichever way the sketch faces.
    const bool along = plane->GetAxisZ().Dot(m_faceNormal) > 0;
    parameters.direction =
        along ? model::extrusion::Direction::forward : model::extrusion::Direction::reverse;
    parameters.sides[along ? 0 : 1].depth = distance;
    SPtr<PartObject> extrusion =
        NewExtrusion(*m_editor.GetD3Document()->GetUniqueName(), parameters);
    return extrusion && AddInOneStep(m_editor, *extrusion);
}

void ExtrudeOnFace::Stop()
{
    m_panel.Deactivate();
    m_candidate = nullptr;
    m_sketch = nullptr;
}

} // namespace cmdframe3d_tests
