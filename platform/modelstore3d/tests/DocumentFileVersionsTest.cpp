#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "modelstore3d/D3Document.h"
#include "geomix/Reader.h"
#include "geomix/Writer.h"
#include "modelstore3d/DocumentFile.h"
#include "modelstore3d/EquParVarTape.h"
#include "modelstore3d/tests/SampleDocument.h"
#include "partmodel3d/PartDump.h"
#include "partmodel3d/PartRebuildResult.h"
#include "partmodel3d/mass/MixDataStore.h"

namespace {

using d3doc::file::Error;
using namespace meta::measure_units;

std::wstring Dump(const D3Document& document)
{
    return model::DumpPart(document.GetModel().GetPart());
}

TEST(DocumentFileVersions, EachFormatIsReadByItsOwnReaderAndLaterOnes)
{
    const std::unique_ptr<D3Document> document = sample::MakeDocument();
    for (std::uint32_t written = d3doc::file::oldestFormatVersion;
         written <= d3doc::file::formatVersion; ++written) {
        std::vector<std::byte> bytes;
        ASSERT_TRUE(d3doc::file::Serialise(*document, bytes, written)) << written;
        for (std::uint32_t reader = d3doc::file::oldestFormatVersion;
             reader <= d3doc::file::formatVersion; ++reader) {
            SCOPED_TRACE(testing::Message() << "written " << written << ", reader " << reader);
            const d3doc::file::Opened opened = d3doc::file::Deserialise(bytes, L"a.vxp", reader);
            if (written > reader) {
                EXPECT_FALSE(opened.document);
                EXPECT_EQ(opened.result.error, Error::newerFormat);
                EXPECT_NE(opened.result.text.find(L"written in format " +
                                                  std::to_wstring(written)),
                          std::wstring::npos);
                continue;
            }
            ASSERT_TRUE(opened.document) << std::string(opened.result.text.begin(),
                                                        opened.result.text.end());
            EXPECT_EQ(Dump(*opened.document), Dump(*document));
        }
    }
}

TEST(DocumentFileVersions, AnEarlierFormatRefusesWhatItCannotKeep)
{
    const std::unique_ptr<D3Document> document = sample::MakeDocument();
    model::MixDataStore::Of(document->GetModel().GetTopComponent())->SetUnits(metre, kilogram);
    std::vector<std::byte> bytes;
    const d3doc::file::Result refused = d3doc::file::Serialise(*document, bytes, 3);
    EXPECT_EQ(refused.error, Error::notSavable);
    EXPECT_NE(refused.text.find(L"mass-inertia"), std::wstring::npos);
    EXPECT_TRUE(bytes.empty());
    EXPECT_TRUE(d3doc::file::Serialise(*document, bytes, 4));

    for (const std::uint32_t version : {2u, d3doc::file::formatVersion + 1})
        EXPECT_EQ(d3doc::file::Serialise(*document, bytes, version).error, Error::notSavable)
            << version;
}

TEST(DocumentFileVersions, ARefusedEarlierSaveLeavesTheOldFile)
{
    const auto file = std::filesystem::temp_directory_path() / "modelstore3d_versions.vxp";
    const std::unique_ptr<D3Document> document = sample::MakeDocument();
    ASSERT_TRUE(d3doc::file::Write(*document, file.wstring()));
    const auto size = std::filesystem::file_size(file);

    model::MixDataStore::Of(document->GetModel().GetTopComponent())->SetUnits(metre, gram);
    EXPECT_EQ(d3doc::file::Write(*document, file.wstring(), {}, 3).error, Error::notSavable);
    EXPECT_EQ(std::filesystem::file_size(file), size);
    const d3doc::file::Opened old = d3doc::file::Read(file.wstring(), 3);
    EXPECT_EQ(old.result.error, Error::newerFormat);
    ASSERT_TRUE(d3doc::file::Read(file.wstring()).document);
    std::filesystem::remove(file);
}

} // namespace

namespace {

// A variable's tolerance is kept by the file (from format 8) and by the variables' own tape,
// which undo keeps them on; an earlier format refuses it.
TEST(DocumentFileVersions, VariableTolerancesAreKeptFromFormat8)
{
    const std::unique_ptr<D3Document> document = sample::MakeDocument();
    EquParVar& variables = document->GetModel().GetTopComponent().GetPart().GetEquParVar();
    ASSERT_EQ(variables.Add(L"Width", 25), EquParVar::Error::none);
    ASSERT_EQ(variables.Add(L"Depth", 10), EquParVar::Error::none);
    const EquParVar::Tolerance tolerance{0.2, -0.1, L"h6", EquParVar::Tolerance::deviations};
    ASSERT_EQ(variables.SetTolerance(L"Width", tolerance), EquParVar::Error::none);
    EXPECT_EQ(variables.SetTolerance(L"None", tolerance), EquParVar::Error::notFound);

    std::vector<std::byte> bytes;
    const d3doc::file::Result refused = d3doc::file::Serialise(*document, bytes, 6);
    EXPECT_EQ(refused.error, Error::notSavable);
    EXPECT_NE(refused.text.find(L"tolerances"), std::wstring::npos);
    ASSERT_TRUE(d3doc::file::Serialise(*document, bytes));
    const d3doc::file::Opened opened = d3doc::file::Deserialise(bytes);
    ASSERT_TRUE(opened.document) << std::string(opened.result.text.begin(),
                                                opened.result.text.end());
    const EquParVar& back = opened.document->GetModel().GetTopComponent().GetPart().GetEquParVar();
    ASSERT_TRUE(back.Find(L"Width") && back.Find(L"Width")->tolerance);
    EXPECT_EQ(*back.Find(L"Width")->tolerance, tolerance);
    EXPECT_FALSE(back.Find(L"Depth")->tolerance);

    writer tape;
    tape << variables;
    reader in(tape.Bytes());
    EquParVar snapshot;
    in >> snapshot;
    ASSERT_TRUE(in.good());
    EXPECT_TRUE(snapshot == variables);
}

} // namespace
