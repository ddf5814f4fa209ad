#pragma once
// The embodiments of a document below one of them, depth first: the node itself, then each
// child's subtree in order.
#include "modelstore3d/EmbodimentsTree.h"

namespace undoredo::impl {

template <class Visit>
void ForEachEmbodiment(const EmbodimentsTree::Node& node, Visit&& visit)
{
    visit(node);
    for (const std::unique_ptr<EmbodimentsTree::Node>& child : node.children)
        ForEachEmbodiment(*child, visit);
}

} // namespace undoredo::impl
