// The kernel property tree of a block: its shell, a face, its edges and their vertices.
#include <gtest/gtest.h>

#include "geomix/properties/MbProperty.h"
#include "geomix/topology/MbFaceShell.h"
#include "testkit/AssertReports.h"
#include "testkit/SampleBodies.h"
#include "workspace3d/Dialogs/PropertyWindow.h"

namespace {

const MbProperty* Child(const PropertyWindow& node, const std::wstring& name, int& index)
{
    for (std::size_t i = 0; i < node.GetChildCount(); ++i)
        if (node.GetChildren().GetProperty(i)->GetName() == name) {
            index = static_cast<int>(i);
            return node.GetChildren().GetProperty(i);
        }
    return nullptr;
}

TEST(PropertyWindow, AFaceOfABlockExpandsOnDemandIntoItsOwnProperties)
{
    const SPtr<const MbSolid> block = testkit::BoxBody(1);
    TopologyProperty<MbFaceShell, pt::FaceShell> shell(L"shell", block->GetShell());
    PropertyWindow root(&shell, nullptr);
    EXPECT_EQ(root.GetTypeCode(), pt::FaceShell);
    EXPECT_EQ(root.GetChildCount(), 3u + 6u) << "closed, several solids, count, six faces";
    EXPECT_TRUE(root.IsEditable());

    int index = -1;
    ASSERT_TRUE(Child(root, L"face", index));
    const std::unique_ptr<PropertyWindow> face = root.CreateProperty(index);
    ASSERT_TRUE(face);
    EXPECT_EQ(face->GetParent(), &root);
    EXPECT_EQ(face->GetTypeCode(), pt::Face);
    const auto* planar = dynamic_cast<const BoolProperty*>(Child(*face, L"planar", index));
    ASSERT_TRUE(planar);
    EXPECT_TRUE(planar->GetValue());
    const auto* edges = dynamic_cast<const IntegerProperty*>(Child(*face, L"edges", index));
    ASSERT_TRUE(edges);
    EXPECT_EQ(edges->GetValue(), 4);

    ASSERT_TRUE(Child(*face, L"edge", index));
    const std::unique_ptr<PropertyWindow> edge = face->CreateProperty(index);
    ASSERT_TRUE(Child(*edge, L"begin vertex", index));
    const std::unique_ptr<PropertyWindow> vertex = edge->CreateProperty(index);
    ASSERT_TRUE(Child(*vertex, L"point", index));
    const std::unique_ptr<PropertyWindow> point = vertex->CreateProperty(index);
    EXPECT_EQ(point->GetChildCount(), 3u) << "x, y, z";
    EXPECT_FALSE(face->CreateProperty(static_cast<int>(face->GetChildCount())));
}

TEST(PropertyWindow, ListsNullObjectsAndUnknownCodes)
{
    MbProperties list;
    list.Add(std::make_unique<DoubleProperty>(L"a", 1.0));
    list.Add(std::make_unique<DoubleProperty>(L"b", 2.0));
    ListProperty listed(L"list", list);
    PropertyWindow node(&listed, nullptr);
    EXPECT_EQ(node.GetChildCount(), 2u) << "a list gives its own entries";

    TopologyProperty<MbFaceShell, pt::FaceShell> none(L"none", nullptr);
    EXPECT_EQ(PropertyWindow(&none, nullptr).GetChildCount(), 0u);

    testkit::AssertReports reports;
    DoubleProperty leaf(L"leaf", 3.0);
    EXPECT_EQ(PropertyWindow(&leaf, nullptr).GetChildCount(), 0u);
    EXPECT_EQ(reports.Count("(false)"), 1u) << "a code the tree does not know";
}

} // namespace
