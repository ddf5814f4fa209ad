// The aggregate kind: its registration and its builder.
#include "featuremodel3d/AggregateRecord.h"
#include "featuremodel3d/BodyItems.h"
#include "featuremodel3d/BodyPieces.h"
#include "featuremodel3d/OperationKind.h"
#include "geomix/operations/AddBodies.h"
#include "geomix/operations/CopySolid.h"
#include "geomix/operations/SolidPieces.h"
#include "partmodel3d/BuildErrors.h"
#include "partmodel3d/PartObject.h"
#include "partmodel3d/PartObjectRegistrar.h"

#include <algorithm>

namespace model::aggregate {

namespace {

// The base (chosen first) combined with the modifying bodies (chosen after it) in one boolean,
// after the bodies kept (as they were; the result then takes names of its own as a copy);
// origins by positions in the chosen list.
MbResultType Combine(const std::vector<SPtr<const MbSolid>>& pieces,
                     const std::vector<std::size_t>& chosen, MbBooleanKind kind, bool keepBase,
                     bool keepModifying, const MbSNameMaker& names, SPtr<MbSolid>& result,
                     std::vector<MbPieceOrigin>& origins)
{
    SPtr<const MbSolid> tools;
    const std::vector<std::size_t> modifying(chosen.begin() + 1, chosen.end());
    if (const MbResultType made = operation::Together(pieces, modifying, names, tools);
        made != rt_Success)
        return made;
    SPtr<MbSolid> combined;
    std::vector<MbPieceOrigin> combinedOrigins;
    if (const MbResultType made =
            BooleanSolid(*pieces[chosen.front()], *tools, kind, names, combined, combinedOrigins);
        made != rt_Success)
        return made;
    origins.clear();
    std::vector<std::size_t> kept;
    for (std::size_t position = 0; position < chosen.size(); ++position)
        if (position == 0 ? keepBase : keepModifying) {
            kept.push_back(chosen[position]);
            origins.push_back({{position}, {}, true});
        }
    for (const MbPieceOrigin& from : combinedOrigins) {
        MbPieceOrigin origin;
        if (!from.first.empty())
            origin.first.push_back(0);
        for (const std::size_t j : from.second)
            origin.first.push_back(j + 1);
        origins.push_back(std::move(origin));
    }
    if (kept.empty()) {
        result = combined;
        return rt_Success;
    }
    SPtr<MbSolid> copy;
    SPtr<const MbSolid> keptBodies;
    std::vector<MbPieceOrigin> beside;
    MbResultType made = CopySolid(*combined, names, copy);
    if (made == rt_Success)
        made = operation::Together(pieces, kept, names, keptBodies);
    if (made == rt_Success)
        made = AddBodies(*keptBodies, *copy, names, result, beside);
    return made;
}

rebuild::BuildOutcome BuildAggregate(PartObject& object, PartRebuildResult& part)
{
    rebuild::BuildOutcome outcome;
    const std::optional<Parameters> parameters = ReadRecord(object.GetRecord());
    if (!parameters || parameters->base.size() != 1 || parameters->modifying.empty() ||
        (parameters->resultKind != 1 && parameters->resultKind != -1 &&
         parameters->resultKind != -2)) {
        outcome.errorCode = builderr::BadRecord;
        return outcome;
    }
    SPtr<const MbSolid> body;
    outcome.errorCode = operation::BodyBefore(object, part, body);
    if (outcome.errorCode != builderr::None)
        return outcome;
    std::vector<SPtr<const MbSolid>> pieces;
    std::vector<std::size_t> base, modifying;
    if (DetachPieces(body, pieces) != rt_Success) {
        outcome.errorCode = builderr::KernelFailure;
        return outcome;
    }
    outcome.errorCode = operation::PiecesOf(*body, pieces, parameters->base, base);
    if (outcome.errorCode == builderr::None)
        outcome.errorCode = operation::PiecesOf(*body, pieces, parameters->modifying, modifying);
    if (outcome.errorCode != builderr::None)
        return outcome;
    // A body cannot modify itself.
    if (std::find(modifying.begin(), modifying.end(), base.front()) != modifying.end()) {
        outcome.errorCode = builderr::BadRecord;
        return outcome;
    }
    const MbBooleanKind kind = parameters->resultKind == 1    ? MbBooleanKind::unite
                               : parameters->resultKind == -1 ? MbBooleanKind::subtract
                                                              : MbBooleanKind::intersect;
    outcome.errorCode = operation::ChangeBody(
        builderr::KernelFailure, outcome.result,
        [&](SPtr<MbSolid>& result, std::vector<MbPieceOrigin>& origins) {
            const MbSNameMaker names(object.GetId().GetMainName());
            std::vector<std::size_t> chosen = base;
            chosen.insert(chosen.end(), modifying.begin(), modifying.end());
            return operation::ChangeChosen(
                pieces, chosen, names,
                [&](SPtr<MbSolid>& made, std::vector<MbPieceOrigin>& madeOrigins) {
                    return Combine(pieces, chosen, kind, parameters->keepBase,
                                   parameters->keepModifying, names, made, madeOrigins);
                },
                result, origins);
        });
    return outcome;
}

const builder::impl::PartObjectRegistrar::Registration registration =
    builder::impl::PartObjectRegistrar::Get().Register(operation::MakeKind(
        {kind, "AggregateOperation", objectType, L"Aggregate", MakeRecord(Parameters()),
         BuildAggregate}));

} // namespace

} // namespace model::aggregate
