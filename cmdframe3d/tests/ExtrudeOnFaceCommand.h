#pragma once
// A small command for the scripted user's tests, registered the way a command library registers
// its commands: it takes a planar face of the part's body, then a sketch, then a distance from its
// panel, and on apply adds one extrusion of the sketch that grows out of the face, through the
// model controller, in one undo step. It stops once the extrusion is made.
//   0 (-3) a planar face          prompt pickFacePrompt
//   1 (-3) a sketch               prompt pickSketchPrompt
//   2 (-1) the distance; apply    prompt distancePrompt
//   3 (-2) stop
#include "cmdengine/PrWProcessAlias.h"
#include "featuremodel3d/ExtrusionRecord.h"
#include "panelkit/PrPlaceholderConnector.h"
#include "partmodel3d/PartObject.h"

class D3DocumentEditor;
class UniqueName;

namespace cmdframe3d_tests {

// A new extrusion object of the parameters, named in the document.
SPtr<PartObject> NewExtrusion(UniqueName& names, const model::extrusion::Parameters& parameters);
// Adds the object at the end of the edited part in one undo step, rebuilt; whether it was added.
bool AddInOneStep(D3DocumentEditor& editor, PartObject& object);

class ExtrudeOnFace final : public PrVarParamProcess
{
public:
    static constexpr unsigned id = 64991;
    static constexpr unsigned pickFacePrompt = 64001;
    static constexpr unsigned pickSketchPrompt = 64002;
    static constexpr unsigned distancePrompt = 64003;
    static constexpr unsigned distanceId = 1001;

    ExtrudeOnFace(PrProcess* parent, D3DocumentEditor& editor);

    int ReceiveData(LcLocData* data, int input) override;
    bool EvPRMNewValue(const DPMNewValue& message) override;
    bool CreateObject() override;
    void Stop() override;

    static PPrState& States();

private:
    void TakeFace(PrObject*, int);
    void TakeSketch(PrObject*, int);

    D3DocumentEditor& m_editor;
    PrPlaceholderConnector m_panel;
    PrWParamAlias& m_distance;
    SPtr<IfSomething> m_candidate;
    MbVector3D m_faceNormal;
    SPtr<PartObject> m_sketch;
};

} // namespace cmdframe3d_tests
