#include "PickFixture.h"

#include "cmdengine/PrManager.h"
#include "geomix/MbAxis3D.h"
#include "modelstore3d/D3DocRegistrar.h"
#include "testkit/AssertReports.h"
#include "workspace3d/Utilities/D3DocStore.h"
#include "workspace3d/Utilities/Sections/SectionUtils.h"

namespace {

MbPlacement3D KeepingAbove(double z)
{
    return MbPlacement3D(MbCartPoint3D(0, 0, z), MbVector3D(0, 0, 1));
}

TEST(SectionUtilsTest, APointCutAwayByOneOfTwoSectionsIsCut)
{
    D3Draw tool;
    EXPECT_FALSE(sections::utils::IsCutted(tool, MbCartPoint3D(0, 0, -100))) << "no section";
    MbPlacement3D sideways(MbCartPoint3D(5, 0, 0), MbVector3D(-1, 0, 0)); // keeps x < 5
    tool.SetSectionPlacements({KeepingAbove(10), sideways});
    EXPECT_FALSE(sections::utils::IsCutted(tool, MbCartPoint3D(0, 0, 20)));
    EXPECT_TRUE(sections::utils::IsCutted(tool, MbCartPoint3D(0, 0, 5))) << "the first cuts it";
    EXPECT_TRUE(sections::utils::IsCutted(tool, MbCartPoint3D(9, 0, 20))) << "the second cuts it";
    EXPECT_TRUE(sections::utils::IsCutted(tool, MbCartPoint3D(0, 0, 10))) << "on the plane: cut";
}

using SectionOfTheActiveViewTest = PickFixture;

TEST_F(SectionOfTheActiveViewTest, TheActiveViewsSectionsDecide)
{
    m_window.GetD3Tool().SetSectionPlacements({KeepingAbove(10)});
    EXPECT_FALSE(sections::utils::IsCutted(*m_editor, MbCartPoint3D(0, 0, 0)))
        << "no active view: nothing is cut";
    PrManager processes;
    processes.OpenView(1, &m_window);
    m_window.SetPrManager(&processes);
    EXPECT_TRUE(sections::utils::IsCutted(*m_editor, MbCartPoint3D(0, 0, 0)));
    EXPECT_FALSE(sections::utils::IsCutted(*m_editor, MbCartPoint3D(0, 0, 11)));
    m_window.SetPrManager(nullptr);
}

TEST(D3DocStoreTest, EachStoreHoldsTheDocumentOnceAndClearingLetsGo)
{
    std::unique_ptr<D3Document> document = D3Document::Create(SysDocumentType::dt_3DPart);
    D3DocRegistrar& registrar = D3DocRegistrar::Get();
    testkit::AssertReports reports;
    {
        D3DocStore store(document.get(), new VexlorDocAddInfo{L"a.part", 3}, nullptr);
        EXPECT_TRUE(registrar.IsRegistered(*document));
        std::unique_ptr<VxDStore> copy = store.Duplicate();
        ASSERT_NE(copy->GetAddInfo(), nullptr);
        EXPECT_EQ(copy->GetAddInfo()->fileName, L"a.part");
        EXPECT_NE(copy->GetAddInfo(), store.GetAddInfo()) << "a copy of its own";
        EXPECT_EQ(copy->GetOldInfo(), nullptr);
        store.ClearObjectStore(false);
        EXPECT_EQ(store.GetVexlorDocument(), document.get()) << "false changes nothing";
        copy.reset();
        EXPECT_TRUE(registrar.IsRegistered(*document)) << "the first store still holds it";
        store.ClearObjectStore(true);
        EXPECT_FALSE(registrar.IsRegistered(*document));
        EXPECT_EQ(store.GetVexlorDocument(), nullptr);
    }
    EXPECT_FALSE(registrar.IsRegistered(*document));
    EXPECT_EQ(reports.Count("(found)"), 0u) << "a cleared store releases nothing more";
    D3DocStore empty(nullptr, nullptr, nullptr);
    EXPECT_EQ(empty.Duplicate()->GetVexlorDocument(), nullptr);
}

} // namespace
