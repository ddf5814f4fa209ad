#pragma once
// The embodiments of a 3D document: a tree whose root is the document's main embodiment, each
// node a variant of the document with its own top component, and one node current.
//
// A node is found by its path: the ids of the nodes from the root's child down to it (the
// root's path is empty). Ids are given in order of creation and never reused in a tree.
#include <cstddef>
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
        // A vision: an embodiment shown as a view of its parent, under its own name.
        bool vision = false;
        std::wstring visionName;
        // Whether the embodiment takes data of its parent mixed into its own.
        bool mixDataFromParent = false;
        // The variant's update stamp (in memory only): raised each time the embodiment is told
        // to update (embodiment::utils::UpdateVariant).
        std::uint64_t updateStamp = 0;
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

    // Adds a child of the node at parentPath at the position among its children (past the end:
    // last). With an id, the node takes it (one a removed node had: ids are never given to
    // another node); null when there is no such parent, or the id was never given or is in use.
    const Node* Add(const MbPath& parentPath, std::wstring marking,
                    SPtr<model::Component> component, std::size_t position = SIZE_MAX,
                    std::uint32_t id = 0);
    // Moves the node at the path among its siblings to just after the sibling of that id (0:
    // first). False for the root, a missing node, or a predecessor that is no other sibling.
    bool MoveAfter(const MbPath& path, std::uint32_t predecessorId);
    // The position of the node among its parent's children (0 for the root).
    static std::size_t GetSiblingIndex(const Node& node);
    // The place of the path in the tree, counting the nodes depth first from the root (0);
    // -1 when the tree has no node there.
    int GetEmbodimentIndex(const MbPath& path) const;
    bool IsUsedId(std::uint32_t id) const;
    Node* FindMutable(const MbPath& path);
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

    Node m_root;
    Node* m_current;
    std::uint32_t m_nextId = firstId;
};
