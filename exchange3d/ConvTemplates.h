#pragma once
// Making and filling option objects: the factory of each format and direction, the defaults of
// each, the stored option file of the format, and reading and writing option objects.
#include "exchange3d/ConvData.h"

#include <filesystem>
#include <memory>

class D3Document;
class IfComponent;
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

// The defaults of the object's format and direction. With a document an export also takes the
// document's author, organisation and comment as header strings, and fits the accuracy and the
// surfaces written to the document's top component; without one the accuracy suits a model of
// unknown size.
void ConfigureDefaultConvData(BaseConvData& options, const D3Document* document = nullptr);
void SetImportDefaults(BaseConvData& options);
void SetExportDefaults(BaseConvData& options, const D3Document* document = nullptr);
// The linear deviation an export of the component starts from: 100 times the sag fitted to its
// size; 0.1 without a component.
double GetMaxLinearDeviationDefaultValue(const IfComponent* component);

// Attaches the configurator and fills the object from the format's stored option file, or with
// its defaults when there is none. A stored file that cannot be read gives a fresh object with
// the defaults in the holder, and, with a configurator, one error message.
void ConfigureConvData(std::unique_ptr<ConvData>& holder, configurator::IConfigurator* configurator,
                       const D3Document* document = nullptr);
// Makes and configures an object without configurator, for the document when one is given
// (its file name as document name, the document as current document); the caller owns it
// (null for none).
ConvData* LtCreateConvData(unsigned type, bool import, D3Document* document = nullptr);

// After a read: an import loads its property map and symbol replacements from their files when
// only their paths were stored; a STEP AP203 export drops text descriptions and dimensions.
void CompleteReadOptions(BaseConvData& options);
// From the stream when one is given, else from the option file (JSON, then the legacy binary
// form), then completed; false when the file could not be read.
bool ReadConvData(BaseConvData& options, const std::filesystem::path& file, reader* stream);
// To the stream when one is given (true), else to the option file (the writer's result).
bool WriteConvData(const BaseConvData& options, const std::filesystem::path& file, writer* stream);

} // namespace converters
