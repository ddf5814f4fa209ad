#include "DocumentDump.h"

#include "filemodel/UserLibDataStorages.h"
#include "modelstore3d/D3Document.h"
#include "partmodel3d/PartDump.h"
#include "prodmeta/D3ProductDataWriter.h"

#include <sstream>

namespace undoredo::tests {

namespace {

void DumpNode(const EmbodimentsTree& tree, const EmbodimentsTree::Node& node, int depth,
              std::wstring& out)
{
    out += std::wstring(depth * 2, L' ') + std::to_wstring(node.id) + L" " + node.marking +
           (node.vision ? L" vision " + node.visionName : L"") +
           (node.mixDataFromParent ? L" mix" : L"") +
           (&node == &tree.GetCurrent() ? L" current" : L"") + L"\n" +
           model::DumpPart(node.component->GetPart());
    for (const auto& child : node.children)
        DumpNode(tree, *child, depth + 1, out);
}

void DumpCollections(const D3Document& document, const EmbodimentsTree::Node& node,
                     std::wstring& out)
{
    const MbPath path = document.GetEmbodiments().GetPath(node);
    if (const CollectionsCopyGeometryContainer* container =
            document.GetCollectionsContainerManager().FindContainer(path))
        for (const SPtr<CollectionCopyGeometry>& collection : container->GetCollections()) {
            out += L"collection " + std::to_wstring(collection->GetNumber()) + L" of " +
                   std::to_wstring(node.id) + L" " + collection->GetName() + L":";
            for (const CollectionMember& member : collection->GetMembers())
                out += L" " + member.name.ToString() + L"/" + std::to_wstring(member.type);
            out += L"\n";
        }
    for (const auto& child : node.children)
        DumpCollections(document, *child, out);
}

} // namespace

std::wstring DumpEmbodiments(const D3Document& document)
{
    std::wstring out;
    DumpNode(document.GetEmbodiments(), document.GetEmbodiments().GetRoot(), 0, out);
    return out;
}

std::wstring DumpDocument(const D3Document& document)
{
    std::wstring out = DumpEmbodiments(document);
    DumpCollections(document, document.GetEmbodiments().GetRoot(), out);
    for (const SPtr<IfUserLibDataStorages>& collection :
         document.GetUserLibDataStoragesMng()->GetCollections()) {
        out += L"storages " + std::to_wstring(collection->GetKey()) + L"\n";
        for (const SPtr<IfUserLibDataStorage>& storage : collection->GetStorages()) {
            out += L"  storage " + std::to_wstring(storage->GetKey()) + L":";
            for (std::byte b : storage->GetContent())
                out += L" " + std::to_wstring(static_cast<int>(b));
            out += L"\n";
        }
    }
    if (const BaseTechnicalDemand* demand = document.GetTechnicalDemand()) {
        out += L"demands\n";
        for (std::size_t i = 0; i < demand->GetText().GetLineCount(); ++i)
            out += L"  " + *demand->GetText().GetLine(i) + L"\n";
    }
    std::wostringstream data;
    D3ProductDataWriter().Write(document.GetProductData(), L"", data);
    return out + data.str();
}

} // namespace undoredo::tests
