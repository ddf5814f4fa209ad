#pragma once
// Stores an option object and restores it: the JSON option file (one per format and
// direction), the option data on a kernel stream (inside another object's stream, and the
// legacy binary option file, which is only read).
//
// ConvDataSerializer<BaseConvData> reads, ConvDataSerializer<const BaseConvData> writes. The
// serializer refers to the object and the path; make it on the stack for one operation.
//
// Reading the JSON file changes nothing unless the whole file parses. Writing goes to a
// temporary file beside the target, which replaces the target only when it was written whole,
// so a failed write keeps the user's previous file. The binary reader and the stream reader
// bound every count and length by the bytes left.
#include "exchange3d/BaseConvData.h"

#include <filesystem>
#include <type_traits>

class reader;
class writer;

namespace converters {
template <class T>
class ConvDataSerializer
{
public:
    ConvDataSerializer(T& options, const std::filesystem::path& path)
        : m_options(options), m_path(path)
    {
    }
    virtual ~ConvDataSerializer() = default;

    // Reading (T = BaseConvData).
    bool ReadFromJsonFile() requires(!std::is_const_v<T>);
    bool ReadFromBinaryFile() requires(!std::is_const_v<T>);
    void ReadFromStream(reader& in) requires(!std::is_const_v<T>);

    // Writing (T = const BaseConvData).
    bool WriteToJsonFile() const requires std::is_const_v<T>;
    void WriteToStream(writer& out) const requires std::is_const_v<T>;

private:
    T& m_options;
    const std::filesystem::path& m_path;
};

// The JSON text of an option object, as WriteToJsonFile writes it; false when a value cannot be
// written (a number that is not finite).
bool SerializeConvDataToJson(const BaseConvData& options, std::string& text);
// Applies a JSON text to an option object; false, with nothing changed, when it does not parse.
bool ApplyJsonToConvData(BaseConvData& options, std::string_view text);
} // namespace converters
