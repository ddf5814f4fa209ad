#pragma once
// Making and filling option objects: the factory of each format and direction, the defaults of
// each, the stored option file of the format, and reading and writing option objects.
#include "exchange3d/ConvData.h"

#include <filesystem>
#include <memory>

class reader;
class writer;

namespace converters {
namespace configurator {
class IConfigurator;
}

// A new option object of the type and direction (version: the STEP protocol, -1 for none);
// empty, with an assertion, for a type the direction lacks.
std::unique_ptr<ConvData> CreateTemplateConvData(unsigned type, bool import, int version);
// The same for the type, direction and version of another object; no settings are copied.
std::unique_ptr<ConvData> CreateTemplateConvData(const BaseConvData& like);

// The defaults of the object's format and direction (without a document: no document strings,
// and the accuracy that suits a model of unknown size).
void ConfigureDefaultConvData(BaseConvData& options);
void SetImportDefaults(BaseConvData& options);
void SetExportDefaults(BaseConvData& options);

// Attaches the configurator and fills the object from the format's stored option file, or with
// its defaults when there is none. A stored file that cannot be read gives a fresh object with
// the defaults in the holder, and, with a configurator, one error message.
void ConfigureConvData(std::unique_ptr<ConvData>& holder,
                       configurator::IConfigurator* configurator);
// Makes and configures an object without configurator; the caller owns it (null for none).
ConvData* LtCreateConvData(unsigned type, bool import);

// After a read: an import loads its property map and symbol replacements from their files when
// only their paths were stored; a STEP AP203 export drops text descriptions and dimensions.
void CompleteReadOptions(BaseConvData& options);
// From the stream when one is given, else from the option file (JSON, then the legacy binary
// form), then completed; false when the file could not be read.
bool ReadConvData(BaseConvData& options, const std::filesystem::path& file, reader* stream);
// To the stream when one is given (true), else to the option file (the writer's result).
bool WriteConvData(const BaseConvData& options, const std::filesystem::path& file, writer* stream);

// The linear deviation of the export defaults when the model's size is not known.
inline constexpr double defaultMaxLinearDeviation = 0.1;
} // namespace converters
