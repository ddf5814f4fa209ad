#pragma once
// The adapter the converter reads into when a file is imported into an open document: what the
// file's parts hold lands in the target component's part, each body and curve where the file's
// assemblies place it, all in one change of the model (one step to undo). Nothing is added unless the
// whole file was read.
#include "geomix/exchange/ModelImport.h"

#include <vector>

class IfComponent;

namespace converters {

class ImportIntoModel final : public ItModelImport
{
public:
    explicit ImportIntoModel(IfComponent& target) : m_target(target) {}

    SPtr<ItImportProduct> CreatePart(std::vector<SPtr<MbAttribute>> attributes) override;
    SPtr<ItImportProduct> CreateAssembly(std::vector<SPtr<MbAttribute>> attributes) override;
    bool SetPart(ItImportProduct& part, std::vector<SPtr<MbItem>> items) override;
    bool CreateInstance(ItImportProduct& assembly, ItImportProduct& source,
                        const MbPlacement3D& placement,
                        std::vector<SPtr<MbAttribute>> attributes) override;
    // Adds the objects; false when one cannot be made or the change is refused.
    bool FinishImport(ItImportProduct& top) override;

    // The objects added by the last FinishImport.
    std::size_t GetAddedCount() const { return m_added; }

private:
    IfComponent& m_target;
    std::vector<SPtr<ItImportProduct>> m_products;
    std::size_t m_added = 0;
};

} // namespace converters
