#include "testkit/BodyKinds.h"

#include "partmodel3d/PartObject.h"

namespace testkit {

std::shared_ptr<model::KindInfo> BodyKind(std::string className, SampleBody body)
{
    auto kind = std::make_shared<model::KindInfo>();
    kind->className = std::move(className);
    kind->baseName = L"Body";
    kind->builder = [body = std::move(body)](PartObject& object, PartRebuildResult&) {
        model::rebuild::BuildOutcome outcome;
        outcome.result.body = body(object.GetId().GetMainName());
        return outcome;
    };
    return kind;
}

} // namespace testkit
