#include "exchange3d/Impl/Embodiments.h"

#include "exchange3d/Impl/ModelDocument.h"
#include "modelstore3d/D3Document.h"

namespace converters {
namespace {
// The nodes of the tree, the root first, each before its children, children in order.
void Walk(const EmbodimentsTree::Node& node, std::vector<const EmbodimentsTree::Node*>& nodes)
{
    nodes.push_back(&node);
    for (const auto& child : node.children)
        Walk(*child, nodes);
}

class EmbodimentModelInstance final : public ItModelInstance
{
public:
    EmbodimentModelInstance(SPtr<ItModelProduct> product, bool assembly,
                            SPtr<MbEmbodimentAttribute> attribute)
        : m_product(std::move(product)), m_assembly(assembly), m_attribute(std::move(attribute))
    {
    }
    std::vector<SPtr<MbAttribute>> GetAttributes() const override
    {
        return {SPtr<MbAttribute>(m_attribute.get())};
    }
    std::uint32_t GetContentHash() const override { return 0; }
    bool GetPlacement(MbPlacement3D& placement) const override
    {
        placement = MbPlacement3D::global;
        return true;
    }
    bool IsAssemblyInstance() const override { return false; }
    bool IsEmpty() const override { return false; }
    SPtr<ItModelAssembly> GetAssembly() override
    {
        return m_assembly ? SPtr<ItModelAssembly>(static_cast<ItModelAssembly*>(m_product.get()))
                          : nullptr;
    }
    SPtr<ItModelPart> GetPart() override
    {
        return m_assembly ? nullptr
                          : SPtr<ItModelPart>(static_cast<ItModelPart*>(m_product.get()));
    }

private:
    SPtr<ItModelProduct> m_product;
    bool m_assembly;
    SPtr<MbEmbodimentAttribute> m_attribute;
};

class EmbodymentModelAssembly final : public ItModelAssembly
{
public:
    EmbodymentModelAssembly(D3Document& document, const ConvData& options)
        : m_document(document), m_options(options)
    {
        Walk(document.GetEmbodiments().GetRoot(), m_nodes);
    }
    std::vector<SPtr<MbAttribute>> GetAttributes() const override { return {}; }
    std::string GetName() const override { return {}; }
    void GetItems(std::vector<SPtr<MbItem>>&, MbeItemKindRequest, bool) override {}

    SPtr<ItModelInstance> GetNextInstance(bool) override
    {
        if (m_next >= m_nodes.size())
            return nullptr;
        const EmbodimentsTree& tree = m_document.GetEmbodiments();
        const EmbodimentsTree::Node& node = *m_nodes[m_next];
        SPtr<MbEmbodimentAttribute> attribute(new MbEmbodimentAttribute(
            node.id, node.parent ? std::int64_t(node.parent->id) : -1, &node == &tree.GetCurrent(),
            false));
        SPtr<ModelDocument> model(new ModelDocument(m_document, tree.GetPath(node), m_options));
        m_models.push_back(model);
        ++m_next;
        if (model->IsAssembly())
            return SPtr<ItModelInstance>(
                new EmbodimentModelInstance(model->GetInstanceAssembly(), true, attribute));
        return SPtr<ItModelInstance>(
            new EmbodimentModelInstance(model->GetInstancePart(), false, attribute));
    }

private:
    D3Document& m_document;
    const ConvData& m_options;
    std::vector<const EmbodimentsTree::Node*> m_nodes;
    std::size_t m_next = 0;
    // The model documents of the embodiments handed out: their adapters refer to them, and the
    // converter may hold every instance before it walks one, so all live as long as this.
    std::vector<SPtr<ModelDocument>> m_models;
};
} // namespace

SPtr<ItModelAssembly> GeomixModelDocumentExportWithEmbodyments::GetInstanceAssembly()
{
    return SPtr<ItModelAssembly>(new EmbodymentModelAssembly(m_document, m_options));
}

bool HasSeveralEmbodiments(const D3Document& document)
{
    return !document.GetEmbodiments().GetRoot().children.empty();
}
} // namespace converters
