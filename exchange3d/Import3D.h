#pragma once
// The import roads: a file of an exchange format read into a new 3D document (a part, or an
// assembly with its component documents), or into a model document the caller made.
#include <string>

class D3Document;
class ItModelDocument;

namespace converters {
class ConvData;
namespace configurator {
class IConfigurator;
}

// Imports the file into a new document with the format's stored options. The model document
// made carries one reference for the caller (its GetDocument is the import's document), null on
// failure or cancel; failures are reported through the configurator, and with one the log is
// offered (not after a cancel or a refused assembly). Started from the format's
// import-with-options command, the configurator's options dialog comes first and a cancel there
// answers null without a message. A null file name answers null: choosing the file is the host's
// open dialog's work.
ItModelDocument* StartImport3D(unsigned type, const wchar_t* fileName,
                               configurator::IConfigurator* configurator);
// The same for the host's importer: component files of an assembly are written beside the file
// when asked, and the result document saved beside it when asked; `document` becomes the
// options' current document.
ItModelDocument* StartImport3D(unsigned type, const wchar_t* fileName, bool createComponentsFiles,
                               bool saveResultDocument, configurator::IConfigurator* configurator,
                               D3Document* document);

// Reads the options' file into the model document through a converter run: 0 read, 2 without a
// model document or a reader of the format, 3 cancelled (whatever the read gave when the
// indicator says so), else the converter's result.
int ReadFile(ConvData& options, ItModelDocument* document);

} // namespace converters
