#include "SampleDocument.h"

#include <gtest/gtest.h>

#include "modelstore3d/D3Document.h"
#include "modelstore3d/DocumentFile.h"
#include "partmodel3d/mass/MixDataStore.h"

namespace {

using namespace meta::measure_units;
constexpr unsigned Whole = IfMixDataOwner::WholeComponent;

model::MixDataStore& StoreOf(const D3Document& document)
{
    return *model::MixDataStore::Of(document.GetModel().GetTopComponent());
}

TEST(MixDataTape, ReopenedDocumentKeepsWhatTheUserGave)
{
    std::unique_ptr<D3Document> document = sample::MakeDocument();
    model::MixDataStore& store = StoreOf(*document);
    store.SetUnits(metre, kilogram);
    MixData given(&document->GetModel().GetTopComponent(), metre, kilogram);
    given.SetMaterial(L"Brass L63", 8.44);
    given.SetMaterialLocation(L"book");
    given.SetDensity(8440, true, true, metre, kilogram);
    given.SetDensityFromReferenceBook(true);
    given.SetMass(1.5, true, true, kilogram);
    given.SetCentreOfMass({0.001, 0.002, MixData::Undefined}, true, true, metre);
    given.SetInertiaTensor({{{1, 2, 3}, {2, 5, 6}, {3, 6, 9}}}, true, true);
    ASSERT_TRUE(store.WriteMixData(Whole, given, false));
    store.SetMixFromSource(Whole, true);

    std::vector<std::byte> bytes;
    ASSERT_TRUE(d3doc::file::Serialise(*document, bytes));
    d3doc::file::Opened opened = d3doc::file::Deserialise(bytes);
    ASSERT_TRUE(opened.document) << opened.result.text.c_str();

    model::MixDataStore& back = StoreOf(*opened.document);
    EXPECT_EQ(back.GetLengthUnits(), metre);
    EXPECT_EQ(back.GetMassUnits(), kilogram);
    EXPECT_TRUE(back.IsMixFromSource(Whole));
    MixData read(nullptr, metre, kilogram);
    ASSERT_TRUE(back.ReadMixData(Whole, read));
    EXPECT_EQ(read.GetMaterialName(), L"Brass L63");
    EXPECT_EQ(read.GetMaterialLocation(), L"book");
    EXPECT_DOUBLE_EQ(read.GetMaterialDensity(), 8.44);
    EXPECT_NEAR(read.GetDensity(), 8440, 1e-9);
    EXPECT_TRUE(read.IsDensityUserDefined());
    EXPECT_TRUE(read.IsDensityFromReferenceBook());
    EXPECT_NEAR(read.GetMass(), 1.5, 1e-12);
    EXPECT_TRUE(read.GetCentreOfMass().userDefined);
    EXPECT_NEAR(read.GetCentreOfMassSimple().y, 0.002, 1e-15);
    EXPECT_EQ(read.GetCentreOfMassSimple().z, MixData::Undefined);
    EXPECT_TRUE(read.IsInertiaDefinedByUser());
    EXPECT_NEAR(read.GetMoments(1, 2), 6, 1e-9);
    EXPECT_FALSE(read.IsActual()) << "calculated values are not kept in the file";
}

} // namespace
