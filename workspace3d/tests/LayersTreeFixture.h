#pragma once
// Items of a layers tree as the tree window makes them (layers, groups, filters nested as the
// test builds them) over a part document whose layers the test sets up.
#include "EditorFixture.h"

#include "basekit/RcBase.h"
#include "modelctl3d/LayersInfo.h"
#include "partmodel3d/IfFeature.h"
#include "partmodel3d/IfLayersTreeItems.h"
#include "partmodel3d/IfWoodenBranch.h"
#include "uishell/HostJournal.h"
#include "workspace3d/Utilities/Layers/LayersUtils.h"

namespace layers_tree_tests {

class TreeItem final : public IfFeature,
                       public IfWoodenBranch,
                       public IfWoodenBranchLayer,
                       public IfWoodenBranchLayersGroup,
                       public IfWoodenBranchLayersFilter,
                       public RcBaseSafe
{
public:
    TreeItem(int kind, unsigned id) : m_kind(kind), m_id(id) {}

    void* QueryInterfaceCast(unsigned iid) const override
    {
        auto* self = const_cast<TreeItem*>(this);
        switch (iid) {
        case iid::IfSomething:
        case IfFeature::InterfaceId:
            return static_cast<IfFeature*>(self);
        case IfWoodenBranch::InterfaceId:
            return static_cast<IfWoodenBranch*>(self);
        case IfWoodenBranchLayer::InterfaceId:
            return m_kind == layerstree::kindLayer ? static_cast<IfWoodenBranchLayer*>(self)
                                                   : nullptr;
        case IfWoodenBranchLayersGroup::InterfaceId:
            return m_kind == layerstree::kindGroup ? static_cast<IfWoodenBranchLayersGroup*>(self)
                                                   : nullptr;
        case IfWoodenBranchLayersFilter::InterfaceId:
            return m_kind == layerstree::kindFilter
                       ? static_cast<IfWoodenBranchLayersFilter*>(self)
                       : nullptr;
        default:
            return nullptr;
        }
    }
    std::wstring_view GetFeatureName() const override { return L"item"; }
    unsigned GetTreeId() const override { return 0; }
    bool IsExcluded() const override { return false; }
    bool IsRollBacked() const override { return false; }
    bool IsEnabled(unsigned) const override { return true; }

    std::vector<IfSomething*> GetObjects() const override { return {}; }
    int GetKind() const override { return m_kind; }
    IfWoodenBranch* GetParentBranch() const override { return m_parent; }
    std::vector<IfWoodenBranch*> GetChildren() const override { return m_children; }
    unsigned GetLayerId() const override { return m_id; }
    unsigned GetGroupId() const override { return m_id; }
    unsigned GetFilterId() const override { return m_id; }

    // Puts the item under this one.
    void Adopt(TreeItem& child)
    {
        child.m_parent = this;
        m_children.push_back(&child);
    }

private:
    int m_kind;
    unsigned m_id;
    IfWoodenBranch* m_parent = nullptr;
    std::vector<IfWoodenBranch*> m_children;
};

class LayersTreeFixture : public EditorFixture
{
protected:
    LayersTreeFixture() { hostjournal::Clear(); }
    ~LayersTreeFixture() override { hostjournal::Clear(); }

    const IfLayersInfo& Layers() const { return m_document->GetModel().GetLayersInfo(); }
    void SetLayers(const IfLayersInfo& info)
    {
        ASSERT_EQ(controller::RunLocked(controller::layers::UpdateLayersInfo(info, Top(), true)),
                  1);
    }

    TreeItem& Item(int kind, unsigned id, TreeItem* parent = nullptr)
    {
        m_items.emplace_back(new TreeItem(kind, id));
        if (parent)
            parent->Adopt(*m_items.back());
        return *m_items.back();
    }
    TreeItem& Layer(unsigned id, TreeItem* parent = nullptr)
    {
        return Item(layerstree::kindLayer, id, parent);
    }
    TreeItem& Group(unsigned id, TreeItem* parent = nullptr)
    {
        return Item(layerstree::kindGroup, id, parent);
    }
    TreeItem& Filter(unsigned id) { return Item(layerstree::kindFilter, id); }

    LayersSelection Select(std::initializer_list<TreeItem*> items)
    {
        LayersSelection selection;
        for (TreeItem* item : items)
            selection.emplace_back(static_cast<IfFeature*>(item), &Top());
        return selection;
    }

private:
    std::vector<SPtr<TreeItem>> m_items;
};

} // namespace layers_tree_tests
