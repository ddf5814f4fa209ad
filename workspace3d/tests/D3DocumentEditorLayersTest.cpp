// Selecting by layers, and whether an object counts as selected through its faces, edges and
// vertices or through the object a tree row belongs to.
#include "EditorFixture.h"

#include "basekit/RcBase.h"
#include "modelctl3d/Layers.h"
#include "partmodel3d/IfWoodenBranch.h"

namespace {

class D3DocumentEditorLayersTest : public EditorFixture
{
protected:
    D3DocumentEditorLayersTest()
    {
        for (int i = 0; i < 3; ++i)
            folders.push_back(AddFolder());
        EXPECT_EQ(
            controller::RunLocked(controller::layers::SetObjectsLayer(
                Top(), {{folders[0].get(), 3}, {folders[1].get(), 5}, {folders[2].get(), 3}})),
            1);
    }
    bool Selected(std::size_t folder) const { return m_editor->IsSelected(Seen(*folders[folder])); }

    std::vector<SPtr<PartObject>> folders;
};

TEST_F(D3DocumentEditorLayersTest, SelectLayersSelectsTheEditComponentsObjectsOnThem)
{
    m_editor->SelectLayers({3}, false, selectionAdd);
    EXPECT_EQ(m_editor->GetSelectedCount(), 2u);
    EXPECT_TRUE(Selected(0) && !Selected(1) && Selected(2));
    ASSERT_EQ(m_editor->reports.size(), 1u);
    EXPECT_EQ(m_editor->reports[0].count, 2u);
    EXPECT_EQ(m_editor->reports[0].mode, dpSelected);
    EXPECT_FALSE(m_editor->reports[0].redraw);

    m_editor->SelectLayers({5}, true, selectionReplace);
    EXPECT_TRUE(!Selected(0) && Selected(1) && !Selected(2));

    m_editor->SelectLayers({5, 3}, true, selectionToggle);
    EXPECT_TRUE(Selected(0) && !Selected(1) && Selected(2));
    EXPECT_EQ(m_editor->reports.back().mode, dpOwnColor) << "one deselection makes the mode";

    m_editor->SelectLayers({3}, true, selectionRemove);
    EXPECT_EQ(m_editor->GetSelectedCount(), 0u);
}

TEST_F(D3DocumentEditorLayersTest, AnEmptyLayerSelectsNothingButAReplaceStillClears)
{
    m_editor->SelectLayers({3}, false, selectionAdd);
    m_editor->reports.clear();

    m_editor->SelectLayers({9}, true, selectionAdd);
    EXPECT_TRUE(m_editor->reports.empty());
    EXPECT_EQ(m_editor->GetSelectedCount(), 2u);

    m_editor->SelectLayers({9}, true, selectionReplace);
    EXPECT_EQ(m_editor->GetSelectedCount(), 0u);
    ASSERT_EQ(m_editor->reports.size(), 1u);
    EXPECT_EQ(m_editor->reports[0].count, 0u);
    EXPECT_EQ(m_editor->reports[0].mode, dpSelected);
}

TEST_F(D3DocumentEditorLayersTest, NoLayersSelectNothing)
{
    m_editor->SelectLayers({}, false, selectionAdd);
    EXPECT_EQ(m_editor->GetSelectedCount(), 0u) << "not the system objects, not the folders";
    EXPECT_TRUE(m_editor->reports.empty());

    m_editor->SelectLayers({3}, false, selectionAdd);
    m_editor->SelectLayers({}, false, selectionReplace);
    EXPECT_EQ(m_editor->GetSelectedCount(), 0u) << "a replace by nothing clears";
}

// A model-tree row that belongs to the object at an index of its component's part list, as the
// tree libraries make them; a row of a sub-branch answers that interface as well.
class Row final : public IfWoodenBranch, public RcBaseSafe
{
public:
    Row(std::ptrdiff_t owner, bool subBranch) : m_owner(owner), m_subBranch(subBranch) {}
    void* QueryInterfaceCast(unsigned id) const override
    {
        auto* self = static_cast<IfWoodenBranch*>(const_cast<Row*>(this));
        if (id == iid::IfSomething || id == iid::IfWoodenBranch ||
            (id == iid::IfWoodenSubBranch && m_subBranch))
            return self;
        return nullptr;
    }
    std::vector<IfSomething*> GetObjects() const override { return {}; }
    std::ptrdiff_t GetOwnerIndex() const override { return m_owner; }

private:
    std::ptrdiff_t m_owner;
    bool m_subBranch;
};

TEST_F(D3DocumentEditorLayersTest, ATreeRowCountsAsSelectedWhenItsObjectIs)
{
    const std::ptrdiff_t first = static_cast<std::ptrdiff_t>(Part().GetIndex(*folders[0]));
    const std::ptrdiff_t second = static_cast<std::ptrdiff_t>(Part().GetIndex(*folders[1]));
    m_editor->Select(Seen(*folders[0]), false);

    const struct
    {
        const char* what;
        std::ptrdiff_t owner;
        bool subBranch;
        bool expected;
    } cases[] = {
        {"row of the selected object", first, false, true},
        {"row of an unselected object", second, false, false},
        {"row of no object", -1, false, false},
        {"row past the list", 1000, false, false},
        {"row of a sub-branch", first, true, false},
    };
    for (const auto& c : cases) {
        const SPtr<Row> row(new Row(c.owner, c.subBranch));
        EXPECT_EQ(m_editor->IsSelectedObjectOrPrimitives(
                      CompTrObject<IfSomething>(static_cast<IfWoodenBranch*>(row.get()), &Top())),
                  c.expected)
            << c.what;
    }
}

TEST_F(D3DocumentEditorLayersTest, PlainObjectsCountByTheirOwnSelection)
{
    m_editor->Select(Seen(*folders[0]), false);
    EXPECT_TRUE(m_editor->IsSelectedObjectOrPrimitives(Seen(*folders[0])));
    EXPECT_FALSE(m_editor->IsSelectedObjectOrPrimitives(Seen(*folders[1])));
    EXPECT_FALSE(m_editor->IsSelectedObjectOrPrimitives(CompTrObject<IfSomething>()));
    m_editor->UnselectAll(false);
    EXPECT_FALSE(m_editor->IsSelectedObjectOrPrimitives(Seen(*folders[0])));
}

} // namespace
