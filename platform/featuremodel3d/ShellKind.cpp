// The shell kind: its registration and its builder.
#include "featuremodel3d/BodyItems.h"
#include "featuremodel3d/BuildErrors.h"
#include "featuremodel3d/OperationKind.h"
#include "featuremodel3d/ShellRecord.h"
#include "geomix/operations/ShellSolid.h"
#include "partmodel3d/BuildErrors.h"
#include "partmodel3d/PartObject.h"
#include "partmodel3d/PartObjectRegistrar.h"

namespace model::shell {

namespace {

rebuild::BuildOutcome BuildShell(PartObject& object, PartRebuildResult& part)
{
    rebuild::BuildOutcome outcome;
    const std::optional<Parameters> parameters = ReadRecord(object.GetRecord());
    if (!parameters || (parameters->thinType != 0 && parameters->thinType != 1)) {
        outcome.errorCode = builderr::BadRecord;
        return outcome;
    }
    SPtr<const MbSolid> body;
    outcome.errorCode = operation::BodyBefore(object, part, body);
    if (outcome.errorCode != builderr::None)
        return outcome;
    MbShellParams params;
    params.thickness = parameters->WallThickness();
    params.outward = parameters->thinType == 1;
    if (!parameters->objects.empty())
        outcome.errorCode = operation::FacesOf(*body, parameters->objects, params.openings);
    if (parameters->ownThicknessOn)
        for (const std::vector<ThicknessEntry>& entries : parameters->entries)
            for (const ThicknessEntry& entry : entries) {
                std::vector<MbName> faces;
                if (outcome.errorCode == builderr::None)
                    outcome.errorCode = operation::FacesOf(*body, entry.faces, faces);
                for (MbName& face : faces)
                    params.faceThickness.emplace_back(std::move(face), entry.thickness);
            }
    if (outcome.errorCode != builderr::None)
        return outcome;
    outcome.errorCode = operation::ChangeBody(
        builderr::WallFailed, outcome.result,
        [&](SPtr<MbSolid>& result, std::vector<MbPieceOrigin>& origins) {
            return ShellSolid(*body, params, MbSNameMaker(object.GetId().GetMainName()), result,
                              origins);
        });
    return outcome;
}

const builder::impl::PartObjectRegistrar::Registration registration =
    builder::impl::PartObjectRegistrar::Get().Register(
        operation::MakeKind({kind,
                             "ShellOperation",
                             objectType,
                             L"Shell",
                             MakeRecord(Parameters()),
                             BuildShell,
                             {faceCollector},
                             {},
                             true,
                             {{42016, "thickness1"}, {42017, "thickness2"}}}));

} // namespace

} // namespace model::shell
