// The imported body kind: its record and its builder (the kept shape read back).
#include "featuremodel3d/ImportedBodyRecord.h"
#include "featuremodel3d/OperationKind.h"
#include "featuremodel3d/OperationResult.h"
#include "geomix/exchange/SolidText.h"
#include "partmodel3d/BuildErrors.h"
#include "partmodel3d/PartObject.h"
#include "partmodel3d/PartObjectRegistrar.h"

#include <cmath>

#include <algorithm>
#include <vector>

namespace model::imported {

namespace {
constexpr const char* geometryKey = "geometry";
constexpr const char* formKey = "bodyForm";
constexpr const char* faceColoursKey = "faceColours";
constexpr const char* faceNamesKey = "faceNames";
constexpr wchar_t nameSeparator = L';';

// The face names of the record; none when it keeps none, false for names that do not read.
bool ReadFaceNames(const ParamRecord& record, std::optional<std::vector<MbName>>& names)
{
    const std::wstring* text = record.GetAs<std::wstring>(faceNamesKey);
    if (!text)
        return true;
    names.emplace();
    std::size_t start = 0;
    while (start <= text->size()) {
        const std::size_t end = std::min(text->find(nameSeparator, start), text->size());
        MbName& name = names->emplace_back();
        if (!name.FromString(std::wstring_view(*text).substr(start, end - start)))
            return false;
        start = end + 1;
    }
    return true;
}

rebuild::BuildOutcome BuildImportedBody(PartObject& object, PartRebuildResult& part)
{
    rebuild::BuildOutcome outcome;
    const ParamRecord& record = object.GetRecord();
    const std::wstring* geometry = record.GetAs<std::wstring>(geometryKey);
    if (!geometry || !GetBodyForm(record)) {
        outcome.errorCode = builderr::BadRecord;
        return outcome;
    }
    // The text is the kernel's own, written by MakeRecord: ASCII.
    std::string text(geometry->size(), '\0');
    for (std::size_t i = 0; i < geometry->size(); ++i) {
        if ((*geometry)[i] > 0x7F) {
            outcome.errorCode = builderr::BadRecord;
            return outcome;
        }
        text[i] = static_cast<char>((*geometry)[i]);
    }
    std::optional<std::vector<MbName>> faceNames;
    if (!ReadFaceNames(record, faceNames)) {
        outcome.errorCode = builderr::BadRecord;
        return outcome;
    }
    SPtr<MbSolid> body;
    const MbNameMaker maker(object.GetId().GetMainName());
    const MbResultType made =
        faceNames ? geomix::exchange::ReadSolidText(text, maker, std::move(*faceNames), body)
                  : geomix::exchange::ReadSolidText(text, maker, body);
    outcome.errorCode =
        made == rt_ParameterError ? builderr::BadRecord : builderr::FromKernel(made);
    if (outcome.errorCode == builderr::None)
        outcome.errorCode = operation::ApplyResult(
            object, part, body, static_cast<std::int64_t>(operation::OperationResult::newBody),
            outcome.result);
    return outcome;
}

ParamRecord Defaults()
{
    ParamRecord record;
    record.Set(geometryKey, std::wstring());
    record.Set(formKey, static_cast<std::int64_t>(BodyForm::closed));
    return record;
}

const builder::impl::PartObjectRegistrar::Registration registration =
    builder::impl::PartObjectRegistrar::Get().Register(operation::MakeKind(
        {kind, "ImportedBody", objectType, L"Imported body", Defaults(), BuildImportedBody, {}}));
} // namespace

std::optional<ParamRecord> MakeRecord(const MbSolid& body, BodyForm form)
{
    std::string text;
    if (!geomix::exchange::WriteSolidText(body, text))
        return std::nullopt;
    ParamRecord record;
    record.Set(geometryKey, std::wstring(text.begin(), text.end()));
    record.Set(formKey, static_cast<std::int64_t>(form));
    return record;
}

std::optional<BodyForm> GetBodyForm(const ParamRecord& record)
{
    const std::int64_t* form = record.GetAs<std::int64_t>(formKey);
    if (!form || *form < 0 || *form > 2)
        return std::nullopt;
    return static_cast<BodyForm>(*form);
}

void SetFaceColours(ParamRecord& record, const FaceColours& colours)
{
    if (colours.empty()) {
        record.Remove(faceColoursKey);
        return;
    }
    NumberList numbers;
    for (const auto& [face, rgb] : colours) {
        numbers.push_back(double(face));
        numbers.push_back(double(rgb & 0xFFFFFF));
    }
    record.Set(faceColoursKey, std::move(numbers));
}

FaceColours GetFaceColours(const ParamRecord& record)
{
    FaceColours colours;
    const NumberList* numbers = record.GetAs<NumberList>(faceColoursKey);
    if (!numbers)
        return colours;
    const auto whole = [](double value, double limit) {
        return value >= 0.0 && value <= limit && value == std::floor(value);
    };
    for (std::size_t i = 0; i + 1 < numbers->size(); i += 2) {
        const double face = (*numbers)[i], rgb = (*numbers)[i + 1];
        if (whole(face, 1e9) && whole(rgb, double(0xFFFFFF)))
            colours.emplace_back(std::size_t(face), std::uint32_t(rgb));
    }
    return colours;
}

} // namespace model::imported

namespace model::imported {

std::optional<ParamRecord> MakeRecordKeepingNames(const MbSolid& body, BodyForm form)
{
    std::optional<ParamRecord> record = MakeRecord(body, form);
    if (!record)
        return record;
    std::wstring names;
    for (std::size_t i = 0; i < body.GetFacesCount(); ++i) {
        if (i != 0)
            names += nameSeparator;
        names += body.GetFace(i)->GetName().ToString();
    }
    record->Set(faceNamesKey, std::move(names));
    return record;
}

} // namespace model::imported
