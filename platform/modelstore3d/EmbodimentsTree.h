#pragma once
// The embodiments of a 3D document: a tree whose root is the document's main embodiment, each
// node a variant of the document with its own top component, and one node current.
//
// A node is found by its path: the ids of the nodes from the root's child down to it (the
// root's path is empty). Ids are given in order of creation and never reused in a tree.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "basekit/SPtr.h"
#include "geomix/MbPath.h"
#include "partmodel3d/Component.h"

class EmbodimentsTree
{
public:
    struct Node
    {
        std::uint32_t id = 0;
        std::wstring marking;
        SPtr<model::Component> component;
        Node* parent = nullptr;
        std::vector<std::unique_ptr<Node>> children;
    };

    explicit EmbodimentsTree(SPtr<model::Component> rootComponent);

    const Node& GetRoot() const { return m_root; }
    const Node* Find(const MbPath& path) const;
    const Node* FindByComponent(const IfComponent& component) const;
    MbPath GetPath(const Node& node) const;

    const Node& GetCurrent() const { return *m_current; }
    MbPath GetCurrentPath() const { return GetPath(*m_current); }
    bool SetCurrent(const MbPath& path);

    // Adds a child of the node at parentPath; null when there is no such node.
    const Node* Add(const MbPath& parentPath, std::wstring marking,
                    SPtr<model::Component> component);
    // Removes a node other than the root, with its children; the current node moves to the
    // removed node's parent when it was inside.
    bool Remove(const MbPath& path);

    // The id the next node gets. Ids met while reading raise it, so that a tree read back goes
    // on where the saved one was (the file reader adds a node of id n after NoteUsedId(n - 1)).
    // The id the first embodiment added to a new tree gets.
    static constexpr std::uint32_t firstId = 1;
    std::uint32_t PeekNextId() const { return m_nextId; }
    void NoteUsedId(std::uint32_t id)
    {
        if (id >= m_nextId)
            m_nextId = id + 1;
    }

private:
    Node* FindMutable(const MbPath& path);

    Node m_root;
    Node* m_current;
    std::uint32_t m_nextId = firstId;
};
