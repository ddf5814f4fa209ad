#pragma once
// The top components of a document's embodiments in the order the document file keeps their
// sections in: the main one first, then the tree depth first, children in order.
#include <vector>

#include "modelstore3d/D3Document.h"

namespace d3doc::file {

inline std::vector<model::Component*> EmbodimentTops(const D3Document& document)
{
    std::vector<model::Component*> tops;
    std::vector<const EmbodimentsTree::Node*> pending{&document.GetEmbodiments().GetRoot()};
    while (!pending.empty()) {
        const EmbodimentsTree::Node* node = pending.back();
        pending.pop_back();
        tops.push_back(node->component.get());
        for (auto child = node->children.rbegin(); child != node->children.rend(); ++child)
            pending.push_back(child->get());
    }
    return tops;
}

} // namespace d3doc::file
