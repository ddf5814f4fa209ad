// The symbolic thread kind: its registration and its builder.
#include "featuremodel3d/BodyItems.h"
#include "featuremodel3d/OperationKind.h"
#include "featuremodel3d/ThreadRecord.h"
#include "geomix/ModelExtent.h"
#include "partmodel3d/BuildErrors.h"
#include "partmodel3d/PartObject.h"
#include "partmodel3d/PartObjectRegistrar.h"

namespace model::thread {

namespace {

// A thread is drawn, not built: it checks its values and that the face it lies on is there,
// and leaves the part's body as it is.
rebuild::BuildOutcome BuildThread(PartObject& object, PartRebuildResult& part)
{
    rebuild::BuildOutcome outcome;
    const std::optional<Parameters> parameters = ReadRecord(object.GetRecord());
    if (!parameters || parameters->baseObject.size() != 1) {
        outcome.errorCode = builderr::BadRecord;
        return outcome;
    }
    const Values& values = parameters->values;
    if (!Math::IsLength(values.pitch) || !Math::IsLength(values.diameter) ||
        (!values.wholeLength && !Math::IsLength(values.length))) {
        outcome.errorCode = builderr::BadSize;
        return outcome;
    }
    SPtr<const MbSolid> body;
    std::vector<MbName> faces;
    outcome.errorCode = operation::BodyBefore(object, part, body);
    if (outcome.errorCode == builderr::None)
        outcome.errorCode = operation::FacesOf(*body, parameters->baseObject, faces);
    return outcome;
}

const builder::impl::PartObjectRegistrar::Registration registration =
    builder::impl::PartObjectRegistrar::Get().Register(
        operation::MakeKind({kind,
                             "SymbolicThread",
                             objectType,
                             L"Thread",
                             MakeRecord(Parameters()),
                             BuildThread,
                             {threadInterface},
                             {},
                             false}));

} // namespace

} // namespace model::thread
