#pragma once
// The host's importer of foreign formats: the library that converts exchange files installs one
// at load time; the host's open machinery asks it to open a file of a format it does not read
// itself. The host owns the importer from then on.
#include "basekit/SPtr.h"

#include <functional>
#include <memory>
#include <string>

class D3Document;
class IProgressIndicator;
class ItModelDocument;
class ResourceModuleHandle;

class IExternFmtImporter
{
public:
    using ProgressHolder =
        std::unique_ptr<IProgressIndicator, std::function<void(IProgressIndicator*)>>;
    // Title, file name, its folder, the resource module of the texts.
    using ProgressFactory = std::function<ProgressHolder(unsigned, const std::wstring&,
                                                         const std::wstring&, ResourceModuleHandle)>;

    virtual ~IExternFmtImporter() = default;
    // The document the file was imported into, null when the file name is empty, its extension
    // unknown or the import failed; `result` takes the import's model document (what it held is
    // released) on success.
    virtual D3Document* ImportFile(SPtr<ItModelDocument>& result, const std::wstring& fileName,
                                   bool createComponentsFiles, bool saveResultDocument,
                                   const ProgressFactory& progress, D3Document* document) = 0;
};

struct ExternFmtImporterOwner
{
    static void SetImporter(std::unique_ptr<IExternFmtImporter>&& importer);
    // Null while none is installed.
    static IExternFmtImporter* GetImporter();
};
