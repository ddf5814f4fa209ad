#pragma once
// The symbolic thread kind of part object (registrar key 2309, interface 2100): a cosmetic
// thread drawn on a face of the part's body, which leaves the body as it is. Its values
// (SymbolicThreadParameters) are one storage: a thread of its own keeps them at the top of its
// record, a hole under "thread." in its own, and both read and write them through Read/Write.
//
// Keys: "pitch", "diameter", "faceFlag", "leftThread", "threadType" (2 an outside thread),
// "standardFile" (empty: no standard), "note" (-1 without a standard), "length",
// "wholeLength", "autoDiameter", "adjustment", "adjustmentOffset1", "adjustmentOffset2",
// "internalDiameterCoefficient", "runLength", "threadAngle" (radians, as the record keeps it);
// a thread of its own adds "baseObject", "initialBorder", "finalBorder" (lists of at most one
// reference).
#include "partmodel3d/ParamRecord.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace model::thread {

inline constexpr unsigned kind = 2309;
inline constexpr unsigned threadInterface = 2100;
inline constexpr unsigned objectType = 55; // "SymbolicThread"

struct Values
{
    double pitch = 1.0;
    double diameter = 10.0;
    std::int64_t faceFlag = 0;
    bool leftThread = false;
    std::int64_t threadType = 0;
    std::wstring standardFile;
    std::int64_t note = -1;
    double length = 10.0;
    bool wholeLength = true;
    bool autoDiameter = true;
    std::int64_t adjustment = 0;
    std::int64_t adjustmentOffset1 = 0;
    std::int64_t adjustmentOffset2 = 0;
    double internalDiameterCoefficient = 1.082531755;
    double runLength = 0.0;
    double threadAngle = 0.0;
};

// The values under the prefix ("" or "thread.").
void Write(ParamRecord& record, std::string_view prefix, const Values& values);
std::optional<Values> Read(const ParamRecord& record, std::string_view prefix);

struct Parameters
{
    Values values;
    RefList baseObject;
    RefList initialBorder;
    RefList finalBorder;
};

ParamRecord MakeRecord(const Parameters& parameters);
std::optional<Parameters> ReadRecord(const ParamRecord& record);

} // namespace model::thread
