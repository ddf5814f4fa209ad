#include "SampleDocument.h"

#include <gtest/gtest.h>

#include "modelstore3d/D3Document.h"
#include "geomix/Writer.h"
#include "modelstore3d/DocumentFile.h"
#include "modelstore3d/MixDataTape.h"
#include "modelstore3d/NestedMixDataTape.h"
#include "modelstore3d/PartReadingContext.h"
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

TEST(MixDataTape, ReopenedDocumentKeepsThePartsMaterialAndItsOwnAndBodiesProperties)
{
    std::unique_ptr<D3Document> document = sample::MakeDocument();
    model::MixDataStore& store = StoreOf(*document);
    MaterialProperties brass;
    brass.name = L"Brass L63";
    brass.density = 8.44;
    brass.hatch.styleId = 3;
    brass.hatch.angle = 30.0f;
    brass.hatch.origin = MbCartPoint(1, 2);
    store.SetPartMaterial(brass);
    store.SetOwnHatch(brass.hatch);
    BodyProperties body;
    body.name = L"Box";
    body.marking = L"AB.01";
    body.layer = 4;
    body.visibility = 1;
    body.colour.color = 0x00FF00;
    body.colour.SetFaceVisualProperties().transparency = 40;
    body.colourOrigin = 3;
    body.SetMixKind(1);
    body.SetMaterial(brass);
    store.RestoreBodyProperties(77, body);
    store.GetOwnProperties(true)->marking = L"HS-01";

    std::vector<std::byte> bytes;
    ASSERT_TRUE(d3doc::file::Serialise(*document, bytes));
    d3doc::file::Opened opened = d3doc::file::Deserialise(bytes);
    ASSERT_TRUE(opened.document) << opened.result.text.c_str();
    const model::MixDataStore& back = StoreOf(*opened.document);
    EXPECT_EQ(back.GetPartMaterial(), brass);
    ASSERT_TRUE(back.GetOwnHatch());
    EXPECT_EQ(*back.GetOwnHatch(), brass.hatch);
    ASSERT_EQ(back.GetAllBodyProperties().count(77), 1u);
    const BodyProperties& read = back.GetAllBodyProperties().at(77);
    EXPECT_EQ(read.name, L"Box");
    EXPECT_EQ(read.marking, L"AB.01");
    EXPECT_EQ(read.layer, 4u);
    EXPECT_EQ(read.visibility, 1u);
    EXPECT_EQ(read.colour, body.colour);
    EXPECT_EQ(read.colourOrigin, 3u);
    EXPECT_EQ(read.GetMixKind(), 1);
    EXPECT_EQ(read.GetMaterial(), brass);
    ASSERT_EQ(back.GetAllBodyProperties().count(model::MixDataStore::componentItself), 1u);
    EXPECT_EQ(back.GetAllBodyProperties().at(model::MixDataStore::componentItself).marking,
              L"HS-01")
        << "the component's own record is kept with the bodies'";
}

TEST(MixDataTape, AColourWithFinishingIsNotWrittenWithoutIt)
{
    std::unique_ptr<D3Document> document = sample::MakeDocument();
    BodyProperties body;
    body.colour.finishing.push_back(new FinishingParameters());
    StoreOf(*document).RestoreBodyProperties(5, body);
    std::vector<std::byte> bytes;
    EXPECT_FALSE(d3doc::file::Serialise(*document, bytes));
}

} // namespace

// The runs of components inside an assembly: one whose component is not there is passed over;
// an embodiment the document lacks, the top itself or a run that does not read whole is refused.
TEST(NestedMixDataTape, RunsThatCannotBePlacedOrReadAreHandled)
{
    std::unique_ptr<D3Document> document = sample::MakeDocument();
    writer content;
    d3doc::file::WriteStoreContent(content, StoreOf(*document));
    std::vector<std::byte> longer = content.Bytes();
    longer.push_back(std::byte{0});
    const struct
    {
        std::uint32_t embodiment;
        ComponentPath path;
        std::vector<std::byte> bytes;
        bool ok;
    } cases[] = {
        {0, ComponentPath{77}, content.Bytes(), true},
        {1, ComponentPath{77}, content.Bytes(), false},
        {0, ComponentPath{}, content.Bytes(), false},
        {0, ComponentPath{77}, longer, true}, // no component: not read at all
    };
    for (const auto& c : cases) {
        const std::vector<d3doc::file::PendingNestedStore> stores{
            {c.embodiment, c.path, c.bytes, VersionContainer::defaultVersionContainer()}};
        EXPECT_EQ(bool(d3doc::file::ApplyNestedMixData(*document, stores)), c.ok)
            << c.embodiment << " " << c.path.Count();
    }

    writer tape;
    tape.writeCount(1);
    tape << std::uint32_t{0};
    tape.writeCount(3); // a path longer than what follows
    tape << std::uint32_t{5};
    std::vector<d3doc::file::PendingNestedStore> read;
    PartReadingContext in(tape.Bytes());
    EXPECT_FALSE(d3doc::file::ReadNestedMixData(in, read));
}
