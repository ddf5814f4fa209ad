#include "featuremodel3d/ThreadRecord.h"

#include "featuremodel3d/RecordValues.h"

namespace model::thread {
namespace {

std::string Key(std::string_view prefix, std::string_view field)
{
    return std::string(prefix) + std::string(field);
}

} // namespace

void Write(ParamRecord& record, std::string_view prefix, const Values& values)
{
    record.Set(Key(prefix, "pitch"), values.pitch);
    record.Set(Key(prefix, "diameter"), values.diameter);
    record.Set(Key(prefix, "faceFlag"), values.faceFlag);
    record.Set(Key(prefix, "leftThread"), values.leftThread);
    record.Set(Key(prefix, "threadType"), values.threadType);
    record.Set(Key(prefix, "standardFile"), values.standardFile);
    record.Set(Key(prefix, "note"), values.note);
    record.Set(Key(prefix, "length"), values.length);
    record.Set(Key(prefix, "wholeLength"), values.wholeLength);
    record.Set(Key(prefix, "autoDiameter"), values.autoDiameter);
    record.Set(Key(prefix, "adjustment"), values.adjustment);
    record.Set(Key(prefix, "adjustmentOffset1"), values.adjustmentOffset1);
    record.Set(Key(prefix, "adjustmentOffset2"), values.adjustmentOffset2);
    record.Set(Key(prefix, "internalDiameterCoefficient"), values.internalDiameterCoefficient);
    record.Set(Key(prefix, "runLength"), values.runLength);
    record.Set(Key(prefix, "threadAngle"), values.threadAngle);
}

std::optional<Values> Read(const ParamRecord& record, std::string_view prefix)
{
    operation::RecordValues read(record);
    Values values;
    values.pitch = read.Get<double>(Key(prefix, "pitch"));
    values.diameter = read.Get<double>(Key(prefix, "diameter"));
    values.faceFlag = read.Get<std::int64_t>(Key(prefix, "faceFlag"));
    values.leftThread = read.Get<bool>(Key(prefix, "leftThread"));
    values.threadType = read.Get<std::int64_t>(Key(prefix, "threadType"));
    values.standardFile = read.Get<std::wstring>(Key(prefix, "standardFile"));
    values.note = read.Get<std::int64_t>(Key(prefix, "note"));
    values.length = read.Get<double>(Key(prefix, "length"));
    values.wholeLength = read.Get<bool>(Key(prefix, "wholeLength"));
    values.autoDiameter = read.Get<bool>(Key(prefix, "autoDiameter"));
    values.adjustment = read.Get<std::int64_t>(Key(prefix, "adjustment"));
    values.adjustmentOffset1 = read.Get<std::int64_t>(Key(prefix, "adjustmentOffset1"));
    values.adjustmentOffset2 = read.Get<std::int64_t>(Key(prefix, "adjustmentOffset2"));
    values.internalDiameterCoefficient =
        read.Get<double>(Key(prefix, "internalDiameterCoefficient"));
    values.runLength = read.Get<double>(Key(prefix, "runLength"));
    values.threadAngle = read.Get<double>(Key(prefix, "threadAngle"));
    return read.Complete() ? std::optional(values) : std::nullopt;
}

ParamRecord MakeRecord(const Parameters& parameters)
{
    ParamRecord record;
    Write(record, "", parameters.values);
    record.Set("baseObject", parameters.baseObject);
    record.Set("initialBorder", parameters.initialBorder);
    record.Set("finalBorder", parameters.finalBorder);
    return record;
}

std::optional<Parameters> ReadRecord(const ParamRecord& record)
{
    const std::optional<Values> values = Read(record, "");
    operation::RecordValues read(record);
    Parameters parameters;
    parameters.baseObject = read.Get<RefList>("baseObject");
    parameters.initialBorder = read.Get<RefList>("initialBorder");
    parameters.finalBorder = read.Get<RefList>("finalBorder");
    if (!values || !read.Complete())
        return std::nullopt;
    parameters.values = *values;
    return parameters;
}

} // namespace model::thread
