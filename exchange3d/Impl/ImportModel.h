#pragma once
// The adapter the kernel's converter reads into: every part it makes is a new part document
// whose bodies are imported-body objects (named, coloured and on the layers the file says) and
// whose loose curves keep their geometry; every assembly a new assembly document placing the
// documents of its instances. A definition placed many times is one document. What the file
// says of a part, an assembly or an instance besides (name, designation, description, author,
// colour, layer, user attributes through the property map) goes with it
// (ImportedAttributes.h); an instance's once it is placed.
//
// The documents are held in the registrar of 3D documents while the adapter keeps them; the
// top one is what the import made (`GetTop`). With component files, FinishImport saves every
// component document in the folder of the result path under a free, safe name (each shared
// part once); asked to save the result, it saves the top document under the result path with
// the extension of its kind. Any failed save fails the import and removes the files it wrote.
#include "exchange3d/Impl/ConvUtils/ImportedAttributes.h"
#include "geomix/exchange/ModelImport.h"

#include <memory>
#include <string>
#include <vector>

class D3Document;

namespace converters {

class ImportedProduct;

class ImportModel final : public ItModelImport
{
public:
    ImportModel();
    ~ImportModel() override;
    ImportModel(const ImportModel&) = delete;
    ImportModel& operator=(const ImportModel&) = delete;

    // The result's path without extension; empty: documents are left unsaved (component files
    // then fail the import).
    void SetResultPath(std::wstring path, bool createComponentFiles, bool saveResult);
    void SetPropertyMap(PropertyMap map) { m_propertyMap = std::move(map); }
    // The user attributes the documents could not take, in the order met.
    const std::vector<utils::RefusedAttribute>& GetRefusedAttributes() const { return m_refused; }

    SPtr<ItImportProduct> CreatePart(std::vector<SPtr<MbAttribute>> attributes) override;
    SPtr<ItImportProduct> CreateAssembly(std::vector<SPtr<MbAttribute>> attributes) override;
    bool SetPart(ItImportProduct& part, std::vector<SPtr<MbItem>> items) override;
    bool CreateInstance(ItImportProduct& assembly, ItImportProduct& source,
                        const MbPlacement3D& placement,
                        std::vector<SPtr<MbAttribute>> attributes) override;
    bool FinishImport(ItImportProduct& top) override;

    // The document the import made; null before FinishImport succeeded.
    D3Document* GetTop() const;
    // The component files written, in the order written.
    const std::vector<std::wstring>& GetWrittenFiles() const { return m_written; }

private:
    SPtr<ItImportProduct> Make(bool assembly, std::vector<SPtr<MbAttribute>> attributes);
    bool SaveComponents(ImportedProduct& top);

    std::vector<SPtr<ImportedProduct>> m_products;
    SPtr<ImportedProduct> m_top;
    std::wstring m_resultPath;
    bool m_createComponentFiles = false;
    bool m_saveResult = false;
    std::vector<std::wstring> m_written;
    PropertyMap m_propertyMap;
    std::vector<utils::RefusedAttribute> m_refused;
};

} // namespace converters
