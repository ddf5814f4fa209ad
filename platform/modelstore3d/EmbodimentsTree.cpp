#include "modelstore3d/EmbodimentsTree.h"

#include <algorithm>

EmbodimentsTree::EmbodimentsTree(SPtr<model::Component> rootComponent) : m_current(&m_root)
{
    m_root.component = std::move(rootComponent);
}

const EmbodimentsTree::Node* EmbodimentsTree::Find(const MbPath& path) const
{
    const Node* node = &m_root;
    for (std::uint32_t id : path) {
        const auto found = std::find_if(node->children.begin(), node->children.end(),
                                        [id](const auto& child) { return child->id == id; });
        if (found == node->children.end())
            return nullptr;
        node = found->get();
    }
    return node;
}

EmbodimentsTree::Node* EmbodimentsTree::FindMutable(const MbPath& path)
{
    return const_cast<Node*>(Find(path));
}

const EmbodimentsTree::Node* EmbodimentsTree::FindByComponent(const IfComponent& component) const
{
    std::vector<const Node*> pending{&m_root};
    while (!pending.empty()) {
        const Node* node = pending.back();
        pending.pop_back();
        if (node->component.get() == &component)
            return node;
        for (const auto& child : node->children)
            pending.push_back(child.get());
    }
    return nullptr;
}

MbPath EmbodimentsTree::GetPath(const Node& node) const
{
    std::vector<std::uint32_t> ids;
    for (const Node* n = &node; n->parent; n = n->parent)
        ids.push_back(n->id);
    std::reverse(ids.begin(), ids.end());
    return MbPath(std::span<const std::uint32_t>(ids));
}

bool EmbodimentsTree::SetCurrent(const MbPath& path)
{
    Node* node = FindMutable(path);
    if (!node)
        return false;
    m_current = node;
    return true;
}

const EmbodimentsTree::Node* EmbodimentsTree::Add(const MbPath& parentPath, std::wstring marking,
                                                  SPtr<model::Component> component)
{
    Node* parent = FindMutable(parentPath);
    if (!parent)
        return nullptr;
    auto node = std::make_unique<Node>();
    node->id = m_nextId++;
    node->marking = std::move(marking);
    node->component = std::move(component);
    node->parent = parent;
    parent->children.push_back(std::move(node));
    return parent->children.back().get();
}

bool EmbodimentsTree::Remove(const MbPath& path)
{
    Node* node = FindMutable(path);
    if (!node || !node->parent)
        return false;
    for (const Node* n = m_current; n; n = n->parent)
        if (n == node) {
            m_current = node->parent;
            break;
        }
    auto& siblings = node->parent->children;
    std::erase_if(siblings, [node](const auto& child) { return child.get() == node; });
    return true;
}
