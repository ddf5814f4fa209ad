// The aggregate kind: its registration and its builder.
#include "featuremodel3d/AggregateRecord.h"
#include "featuremodel3d/BodyItems.h"
#include "featuremodel3d/OperationKind.h"
#include "geomix/operations/AddBodies.h"
#include "geomix/operations/SolidPieces.h"
#include "partmodel3d/BuildErrors.h"
#include "partmodel3d/PartObject.h"
#include "partmodel3d/PartObjectRegistrar.h"

#include <algorithm>

namespace model::aggregate {

namespace {

// The pieces of the body the references' faces lie in, in their order, each once;
// builderr::MissingReference for a face of no piece.
unsigned PiecesOf(const MbSolid& body, const std::vector<SPtr<const MbSolid>>& pieces,
                  const RefList& references, std::vector<std::size_t>& found)
{
    std::vector<MbName> faces;
    if (const unsigned code = operation::FacesOf(body, references, faces); code != builderr::None)
        return code;
    for (const MbName& face : faces) {
        const auto piece = std::find_if(pieces.begin(), pieces.end(), [&](const auto& p) {
            return p->FindFaceByName(face) != nullptr;
        });
        if (piece == pieces.end())
            return builderr::MissingReference;
        const auto index = static_cast<std::size_t>(piece - pieces.begin());
        if (std::find(found.begin(), found.end(), index) == found.end())
            found.push_back(index);
    }
    return builderr::None;
}

// The pieces put beside one another in the order given (AddBodies); null for none.
MbResultType Together(const std::vector<SPtr<const MbSolid>>& pieces,
                      const std::vector<std::size_t>& which, const MbSNameMaker& names,
                      SPtr<const MbSolid>& result)
{
    result = nullptr;
    for (const std::size_t index : which) {
        if (!result) {
            result = pieces[index];
            continue;
        }
        SPtr<MbSolid> both;
        std::vector<MbPieceOrigin> origins;
        if (const MbResultType made = AddBodies(*result, *pieces[index], names, both, origins);
            made != rt_Success)
            return made;
        result = both;
    }
    return rt_Success;
}

// The base combined with the modifying pieces, beside the pieces they leave alone; the origins
// tell each piece of the new body by the pieces of the body before it.
MbResultType Aggregate(const std::vector<SPtr<const MbSolid>>& pieces, std::size_t base,
                       const std::vector<std::size_t>& modifying, MbBooleanKind kind,
                       const MbSNameMaker& names, SPtr<MbSolid>& result,
                       std::vector<MbPieceOrigin>& origins)
{
    SPtr<const MbSolid> tools;
    if (const MbResultType made = Together(pieces, modifying, names, tools); made != rt_Success)
        return made;
    SPtr<MbSolid> combined;
    std::vector<MbPieceOrigin> combinedOrigins;
    if (const MbResultType made =
            BooleanSolid(*pieces[base], *tools, kind, names, combined, combinedOrigins);
        made != rt_Success)
        return made;
    std::vector<std::size_t> rest;
    for (std::size_t i = 0; i < pieces.size(); ++i)
        if (i != base && std::find(modifying.begin(), modifying.end(), i) == modifying.end())
            rest.push_back(i);
    SPtr<const MbSolid> others;
    if (const MbResultType made = Together(pieces, rest, names, others); made != rt_Success)
        return made;
    origins.clear();
    for (const std::size_t i : rest)
        origins.push_back({{i}, {}, true});
    for (const MbPieceOrigin& from : combinedOrigins) {
        MbPieceOrigin origin;
        if (!from.first.empty())
            origin.first.push_back(base);
        for (const std::size_t j : from.second)
            origin.first.push_back(modifying[j]);
        std::sort(origin.first.begin(), origin.first.end());
        origins.push_back(std::move(origin));
    }
    if (!others) {
        result = combined;
        return rt_Success;
    }
    std::vector<MbPieceOrigin> besideOrigins;
    return AddBodies(*others, *combined, names, result, besideOrigins);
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
    // Bodies kept beside the result would share its faces' names: not built yet.
    if (parameters->keepBase || parameters->keepModifying) {
        outcome.errorCode = builderr::NotSupported;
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
    outcome.errorCode = PiecesOf(*body, pieces, parameters->base, base);
    if (outcome.errorCode == builderr::None)
        outcome.errorCode = PiecesOf(*body, pieces, parameters->modifying, modifying);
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
            return Aggregate(pieces, base.front(), modifying, kind,
                             MbSNameMaker(object.GetId().GetMainName()), result, origins);
        });
    return outcome;
}

const builder::impl::PartObjectRegistrar::Registration registration =
    builder::impl::PartObjectRegistrar::Get().Register(operation::MakeKind(
        {kind, "AggregateOperation", objectType, L"Aggregate", MakeRecord(Parameters()),
         BuildAggregate}));

} // namespace

} // namespace model::aggregate
