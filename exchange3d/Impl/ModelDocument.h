#pragma once
// The model document: how the kernel's converter sees one embodiment of a 3D document. It hands
// out the adapter of the top part or assembly and keeps, for the run, the shared adapters of
// the sources that instances show, so that a source placed many times is written once.
//
// An export never changes the user's model: nothing is removed or merged in the document while
// it is walked.
#include "geomix/MbPath.h"
#include "geomix/exchange/ModelExchange.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>

class D3Document;
class IfComponent;
namespace model {
class D3Model;
}

namespace converters {
class ConvData;

class ModelDocument : public ItModelDocument
{
public:
    // The export of the embodiment at the path; empty when the document has none there. The
    // document is held in the registrar of 3D documents while the model document lives.
    ModelDocument(D3Document& document, const MbPath& path, const ConvData& options);
    ~ModelDocument() override;
    ModelDocument(const ModelDocument&) = delete;
    ModelDocument& operator=(const ModelDocument&) = delete;

    bool IsAssembly() const override { return bool(m_topAssembly); }
    bool IsEmpty() const override { return !m_document || (!m_topAssembly && !m_topPart); }
    SPtr<ItModelAssembly> GetInstanceAssembly() override;
    SPtr<ItModelPart> GetInstancePart() override;

    D3Document* GetDocument() const { return m_document; }
    const ConvData* GetOptions() const { return m_options; }
    const std::wstring& GetFolder() const { return m_folder; }
    const std::wstring& GetName() const { return m_name; }

    // Option queries; all false without options.
    bool IsNeedExportVisual() const;
    bool IsNeedExportMIP() const;
    bool IsNeedExportGUID() const;
    bool ExportAsOneComponent() const;

    // The shared adapter of a source model under a colour key; made by `make` at the first ask.
    // The registry holds a reference of its own, so an adapter the kernel let go stays valid
    // for the next instance of the same source.
    using SourceKey = std::pair<const model::D3Model*, std::uint64_t>;
    SPtr<ItModelProduct> GetSourceAdapter(const SourceKey& key,
                                          const std::function<SPtr<ItModelProduct>()>& make);

private:
    D3Document* m_document = nullptr;
    bool m_held = false;
    std::wstring m_folder;
    std::wstring m_name;
    SPtr<IfComponent> m_topAssembly;
    SPtr<IfComponent> m_topPart;
    const ConvData* m_options = nullptr;
    std::map<SourceKey, SPtr<ItModelProduct>> m_sources;
};

} // namespace converters
