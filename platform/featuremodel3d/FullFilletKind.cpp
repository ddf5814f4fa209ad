// The full fillet and draft from edges kinds: registered, built with builderr::KernelCannot.
#include "featuremodel3d/BuildErrors.h"
#include "featuremodel3d/FullFilletRecord.h"
#include "featuremodel3d/OperationKind.h"
#include "partmodel3d/BuildErrors.h"
#include "partmodel3d/PartObject.h"
#include "partmodel3d/PartObjectRegistrar.h"

namespace model {

namespace {

template <class Read>
rebuild::Builder CannotBuild(Read read)
{
    return [read](PartObject& object, PartRebuildResult&) {
        rebuild::BuildOutcome outcome;
        outcome.errorCode = read(object.GetRecord()) ? builderr::KernelCannot : builderr::BadRecord;
        return outcome;
    };
}

const builder::impl::PartObjectRegistrar::Registration fullFilletRegistration =
    builder::impl::PartObjectRegistrar::Get().Register(operation::MakeKind(
        {fullfillet::kind, "FullFilletOperation", fullfillet::objectType, L"Full fillet",
         fullfillet::MakeRecord({}), CannotBuild(fullfillet::ReadRecord)}));
const builder::impl::PartObjectRegistrar::Registration edgeDraftRegistration =
    builder::impl::PartObjectRegistrar::Get().Register(
        operation::MakeKind({edgedraft::kind, "DraftFromEdges", edgedraft::objectType, L"Draft",
                             edgedraft::MakeRecord({}), CannotBuild(edgedraft::ReadRecord)}));

} // namespace

} // namespace model
