#pragma once
// The model document of an import: the converter reads into its adapter (ImportModel, or
// ImportIntoModel for an import into an open document's component), and once the read finished
// it shows the document the import made (or added to) as an export's model document does, so
// the result can be walked (and written again) like any document.
#include "exchange3d/Impl/ImportIntoModel.h"
#include "exchange3d/Impl/ImportModel.h"
#include "geomix/exchange/ModelExchange.h"

#include <memory>
#include <string>

class D3Document;
class IfComponent;

namespace converters {
class ConvData;
class ModelDocument;

class ImportModelDocument final : public ItModelDocument
{
public:
    // The file's folder and name; the options are the run's.
    ImportModelDocument(std::wstring folder, std::wstring fileName, const ConvData& options);
    // An import into the component of an open document: `command` 1 surfaces, 2 curves,
    // 3 objects (the options' permissions say what is read).
    ImportModelDocument(IfComponent& target, int command, const ConvData& options);
    ~ImportModelDocument() override;

    void SetCreateComponentsFiles(bool create) { m_createComponentsFiles = create; }
    void SetNeedSaveResultDocument(bool save) { m_saveResult = save; }
    bool GetCreateComponentsFiles() const { return m_createComponentsFiles; }
    bool GetNeedSaveResultDocument() const { return m_saveResult; }
    // Where the result document is saved: the file's path without its extension (the document's
    // own is added).
    std::wstring GetResultStem() const;

    // The adapter of one read, set up with the flags and the result path.
    ItModelImport& PrepareImport();
    ImportModel* GetImport() const { return m_import.get(); }
    ImportIntoModel* GetImportInto() const { return m_importInto.get(); }
    int GetImportCommand() const { return m_command; }

    // The document the import made; null until a read finished.
    D3Document* GetDocument() const;

    bool IsAssembly() const override;
    bool IsEmpty() const override { return !View(); }
    SPtr<ItModelAssembly> GetInstanceAssembly() override;
    SPtr<ItModelPart> GetInstancePart() override;

private:
    ModelDocument* View() const;

    std::wstring m_folder;
    std::wstring m_fileName;
    const ConvData& m_options;
    bool m_createComponentsFiles = false;
    bool m_saveResult = false;
    SPtr<ImportModel> m_import;
    IfComponent* m_target = nullptr;
    int m_command = 0;
    SPtr<ImportIntoModel> m_importInto;
    mutable std::unique_ptr<ModelDocument, void (*)(ModelDocument*)> m_view;
};

} // namespace converters
