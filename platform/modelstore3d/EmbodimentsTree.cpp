#include "modelstore3d/EmbodimentsTree.h"

#include <algorithm>
#include <vector>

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
                                                  SPtr<model::Component> component,
                                                  std::size_t position, std::uint32_t id)
{
    Node* parent = FindMutable(parentPath);
    if (!parent || (id != 0 && (id >= m_nextId || IsUsedId(id))))
        return nullptr;
    auto node = std::make_unique<Node>();
    node->id = id != 0 ? id : m_nextId++;
    node->marking = std::move(marking);
    node->component = std::move(component);
    node->parent = parent;
    auto& siblings = parent->children;
    const auto at = siblings.begin() +
                    static_cast<std::ptrdiff_t>(std::min(position, siblings.size()));
    return siblings.insert(at, std::move(node))->get();
}

bool EmbodimentsTree::MoveAfter(const MbPath& path, std::uint32_t predecessorId)
{
    Node* node = FindMutable(path);
    if (!node || !node->parent || node->id == predecessorId)
        return false;
    auto& siblings = node->parent->children;
    const auto predecessor =
        std::find_if(siblings.begin(), siblings.end(),
                     [predecessorId](const auto& child) { return child->id == predecessorId; });
    if (predecessorId != 0 && predecessor == siblings.end())
        return false;
    const auto from = siblings.begin() + static_cast<std::ptrdiff_t>(GetSiblingIndex(*node));
    std::unique_ptr<Node> moved = std::move(*from);
    siblings.erase(from);
    auto to = siblings.begin();
    if (predecessorId != 0)
        to = std::find_if(siblings.begin(), siblings.end(),
                          [predecessorId](const auto& child) { return child->id == predecessorId; }) +
             1;
    siblings.insert(to, std::move(moved));
    return true;
}

std::size_t EmbodimentsTree::GetSiblingIndex(const Node& node)
{
    if (!node.parent)
        return 0;
    const auto& siblings = node.parent->children;
    return static_cast<std::size_t>(
        std::find_if(siblings.begin(), siblings.end(),
                     [&node](const auto& child) { return child.get() == &node; }) -
        siblings.begin());
}

int EmbodimentsTree::GetEmbodimentIndex(const MbPath& path) const
{
    const Node* target = Find(path);
    if (!target)
        return -1;
    int index = 0;
    std::vector<const Node*> pending{&m_root};
    while (!pending.empty()) {
        const Node* node = pending.back();
        pending.pop_back();
        if (node == target)
            return index;
        ++index;
        for (auto child = node->children.rbegin(); child != node->children.rend(); ++child)
            pending.push_back(child->get());
    }
    return -1;
}

bool EmbodimentsTree::IsUsedId(std::uint32_t id) const
{
    std::vector<const Node*> pending{&m_root};
    while (!pending.empty()) {
        const Node* node = pending.back();
        pending.pop_back();
        if (node != &m_root && node->id == id)
            return true;
        for (const auto& child : node->children)
            pending.push_back(child.get());
    }
    return false;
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
