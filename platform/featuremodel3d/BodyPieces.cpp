#include "featuremodel3d/BodyPieces.h"

#include "featuremodel3d/BodyItems.h"
#include "geomix/operations/AddBodies.h"
#include "geomix/operations/SolidPieces.h"
#include "partmodel3d/BuildErrors.h"

#include <algorithm>

namespace model::operation {

unsigned PiecesOf(const MbSolid& body, const std::vector<SPtr<const MbSolid>>& pieces,
                  const RefList& references, std::vector<std::size_t>& found)
{
    found.clear();
    std::vector<MbName> faces;
    if (const unsigned code = FacesOf(body, references, faces); code != builderr::None)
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
            made != rt_Success) {
            result = nullptr;
            return made;
        }
        result = both;
    }
    return rt_Success;
}

MbResultType ChangeChosen(const std::vector<SPtr<const MbSolid>>& pieces,
                          const std::vector<std::size_t>& chosen, const MbSNameMaker& names,
                          const PiecesChange& change, SPtr<MbSolid>& result,
                          std::vector<MbPieceOrigin>& origins)
{
    result = nullptr;
    origins.clear();
    SPtr<MbSolid> made;
    std::vector<MbPieceOrigin> madeOrigins;
    if (const MbResultType code = change(made, madeOrigins); code != rt_Success)
        return code;
    std::vector<std::size_t> rest;
    for (std::size_t i = 0; i < pieces.size(); ++i)
        if (std::find(chosen.begin(), chosen.end(), i) == chosen.end())
            rest.push_back(i);
    SPtr<const MbSolid> others;
    if (const MbResultType code = Together(pieces, rest, names, others); code != rt_Success)
        return code;
    std::vector<MbPieceOrigin> whole;
    for (const std::size_t i : rest)
        whole.push_back({{i}, {}, true});
    for (const MbPieceOrigin& from : madeOrigins) {
        MbPieceOrigin origin;
        for (const std::size_t position : from.first)
            origin.first.push_back(chosen[position]);
        std::sort(origin.first.begin(), origin.first.end());
        // A chosen piece kept as it was (a kept source) is unchanged.
        origin.unchanged = from.unchanged;
        origin.second = from.second;
        whole.push_back(std::move(origin));
    }
    if (others) {
        std::vector<MbPieceOrigin> beside;
        if (const MbResultType code = AddBodies(*others, *made, names, result, beside);
            code != rt_Success)
            return code;
    } else {
        result = made;
    }
    origins = std::move(whole);
    return rt_Success;
}

unsigned ChangeBodies(const SPtr<const MbSolid>& body, const RefList& objects,
                      const MbSNameMaker& names, const BodyChange& change,
                      rebuild::BuildResult& result)
{
    if (objects.empty())
        return ChangeBody(builderr::KernelFailure, result,
                          [&](SPtr<MbSolid>& made, std::vector<MbPieceOrigin>& origins) {
                              return change(*body, made, origins);
                          });
    std::vector<SPtr<const MbSolid>> pieces;
    if (DetachPieces(body, pieces) != rt_Success)
        return builderr::KernelFailure;
    std::vector<std::size_t> chosen;
    if (const unsigned code = PiecesOf(*body, pieces, objects, chosen); code != builderr::None)
        return code;
    SPtr<const MbSolid> operand;
    if (Together(pieces, chosen, names, operand) != rt_Success)
        return builderr::KernelFailure;
    return ChangeBody(builderr::KernelFailure, result,
                      [&](SPtr<MbSolid>& made, std::vector<MbPieceOrigin>& origins) {
                          return ChangeChosen(
                              pieces, chosen, names,
                              [&](SPtr<MbSolid>& changed, std::vector<MbPieceOrigin>& from) {
                                  return change(*operand, changed, from);
                              },
                              made, origins);
                      });
}

} // namespace model::operation
