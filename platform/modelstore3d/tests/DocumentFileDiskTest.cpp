#include "SampleDocument.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>

#include "geomix/mass/MassInertiaProperties.h"
#include "modelstore3d/D3DocUtils.h"
#include "modelstore3d/DocumentFile.h"
#include "partmodel3d/BuildErrors.h"
#include "partmodel3d/PartDump.h"
#include "partmodel3d/PartRebuildResult.h"

#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using d3doc::file::Error;

std::wstring Dump(const D3Document& document)
{
    return model::DumpPart(document.GetModel().GetPart());
}

// Fails after a number of bytes have reached the disk, or when asked to finish.
class FailingSink : public d3doc::file::WriteSink
{
public:
    FailingSink(std::unique_ptr<WriteSink> file, std::size_t budget, bool failFinish)
        : m_file(std::move(file)), m_budget(budget), m_failFinish(failFinish)
    {
    }
    bool Write(std::span<const std::byte> bytes) override
    {
        const std::size_t taken = std::min(bytes.size(), m_budget);
        m_budget -= taken;
        return m_file->Write(bytes.first(taken)) && taken == bytes.size();
    }
    bool Finish() override { return m_file->Finish() && !m_failFinish; }

private:
    std::unique_ptr<WriteSink> m_file;
    std::size_t m_budget;
    bool m_failFinish;
};

class DocumentFileOnDisk : public testing::Test
{
protected:
    void SetUp() override
    {
        m_folder = fs::temp_directory_path() /
                   ("modelstore-" + std::to_string(::getpid()) + "-" +
                    testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
    }
    void TearDown() override { fs::remove_all(m_folder); }

    // The folder's name is ASCII; a file's name may not be, and the library, not the C++
    // locale, converts it for the system.
    std::wstring File(std::wstring_view name) const
    {
        const std::string folder = m_folder.string();
        return std::wstring(folder.begin(), folder.end()) + L"/" + std::wstring(name);
    }
    fs::path Path(std::string_view asciiName) const { return m_folder / asciiName; }
    std::string Content(std::string_view asciiName) const
    {
        std::ifstream in(Path(asciiName), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    std::size_t FilesInFolder() const
    {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(m_folder), {}));
    }

    fs::path m_folder;
};

TEST_F(DocumentFileOnDisk, SavedDocumentReopensUnderItsName)
{
    const auto document = sample::MakeDocument();
    document->SetChanged(true);
    const std::wstring name = File(L"Корпус.vxp");
    ASSERT_TRUE(d3doc::utils::Save(document.get(), name.c_str(), 0, 0, false));
    EXPECT_EQ(document->GetFileName(), name);
    EXPECT_FALSE(document->IsChanged());

    const auto opened = d3doc::file::Read(name);
    ASSERT_TRUE(opened.result) << opened.result.text;
    EXPECT_EQ(opened.document->GetFileName(), name);
    EXPECT_EQ(Dump(*opened.document), Dump(*document));
    EXPECT_EQ(FilesInFolder(), 1u);
}

TEST_F(DocumentFileOnDisk, FailedWriteLeavesTheOldFileAndNoLeftovers)
{
    const std::wstring name = File(L"part.vxp");
    const auto old = sample::MakePart(3);
    ASSERT_TRUE(d3doc::file::Write(*old, name));
    const std::string oldContent = Content("part.vxp");
    const auto changed = sample::MakeDocument();

    const struct
    {
        std::size_t budget;
        bool failFinish;
    } failures[] = {
        {0, false}, {1, false}, {100, false}, {oldContent.size(), false}, {std::size_t(-1), true}};
    for (const auto& f : failures) {
        const auto result = d3doc::file::Write(*changed, name, [&](const std::string& temporary) {
            return std::make_unique<FailingSink>(d3doc::file::OpenFileSink(temporary), f.budget,
                                                 f.failFinish);
        });
        EXPECT_EQ(result.error, Error::cannotWrite) << f.budget;
        EXPECT_NE(result.text.find(name), std::wstring::npos);
        EXPECT_EQ(Content("part.vxp"), oldContent) << f.budget;
        EXPECT_EQ(FilesInFolder(), 1u) << f.budget;
    }
    const auto reopened = d3doc::file::Read(name);
    ASSERT_TRUE(reopened.result);
    EXPECT_EQ(Dump(*reopened.document), Dump(*old));
}

TEST_F(DocumentFileOnDisk, SaveReplacesTheFileAndKeepsItsPermissions)
{
    const std::wstring name = File(L"part.vxp");
    ASSERT_TRUE(d3doc::file::Write(*sample::MakePart(1), name));
    const auto mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(Path("part.vxp"), mode);
    const auto document = sample::MakePart(5);
    ASSERT_TRUE(d3doc::file::Write(*document, name));
    EXPECT_EQ(fs::status(Path("part.vxp")).permissions(), mode);
    EXPECT_EQ(Dump(*d3doc::file::Read(name).document), Dump(*document));
}

TEST_F(DocumentFileOnDisk, UnreadableOrForeignFilesGiveNoDocument)
{
    std::ofstream(Path("notes.vxp")) << "not a part\n";
    std::ofstream(Path("empty.vxa"));
    fs::create_directories(Path("folder.vxp"));
    const struct
    {
        const wchar_t* name;
        Error error;
    } cases[] = {
        {L"missing.vxp", Error::cannotOpen},
        {L"folder.vxp", Error::cannotOpen},
        {L"notes.vxp", Error::notDocument},
        {L"empty.vxa", Error::truncated},
    };
    for (const auto& c : cases) {
        const auto opened = d3doc::file::Read(File(c.name));
        EXPECT_EQ(opened.result.error, c.error) << c.name;
        EXPECT_FALSE(opened.document) << c.name;
        EXPECT_NE(opened.result.text.find(c.name), std::wstring::npos) << opened.result.text;
    }
}

TEST_F(DocumentFileOnDisk, SaveRefusesWhatItCannotWrite)
{
    const auto document = sample::MakePart(1);
    EXPECT_FALSE(d3doc::utils::Save(nullptr, File(L"a.vxp").c_str(), 0, 0, false));
    EXPECT_FALSE(d3doc::utils::Save(document.get(), nullptr, 0, 0, false));
    EXPECT_FALSE(
        d3doc::utils::Save(document.get(), File(L"no/such/folder/a.vxp").c_str(), 0, 0, false));
    EXPECT_TRUE(document->GetFileName().empty());
    EXPECT_EQ(FilesInFolder(), 0u);
}

TEST_F(DocumentFileOnDisk, NamedPipeIsRefusedWithoutWaitingForAWriter)
{
    ASSERT_EQ(::mkfifo(Path("pipe.vxp").c_str(), 0600), 0);
    const auto opened = d3doc::file::Read(File(L"pipe.vxp"));
    EXPECT_EQ(opened.result.error, Error::cannotOpen);
    EXPECT_FALSE(opened.document);
}

// A file is judged by its header before its content is read: a terabyte that is no document,
// or a document followed by a terabyte of something else, is refused without reading it (the
// files are sparse: they take no room on the disk).
TEST_F(DocumentFileOnDisk, HugeFileIsJudgedByItsHeaderBeforeItIsRead)
{
    constexpr std::uintmax_t terabyte = std::uintmax_t{1} << 40;
    std::ofstream(Path("zeros.vxp"));
    ASSERT_TRUE(d3doc::file::Write(*sample::MakePart(1), File(L"grown.vxp")));
    std::error_code error;
    for (const char* name : {"zeros.vxp", "grown.vxp"}) {
        fs::resize_file(Path(name), terabyte, error);
        if (error)
            GTEST_SKIP() << "the temporary folder holds no sparse file of a terabyte";
    }
    const struct
    {
        const wchar_t* name;
        Error error;
    } cases[] = {{L"zeros.vxp", Error::notDocument}, {L"grown.vxp", Error::damaged}};
    for (const auto& c : cases) {
        const auto opened = d3doc::file::Read(File(c.name));
        EXPECT_EQ(opened.result.error, c.error) << c.name;
        EXPECT_FALSE(opened.document) << c.name;
        EXPECT_NE(opened.result.text.find(c.name), std::wstring::npos) << opened.result.text;
    }
}

// Saving through a symbolic link replaces the file it links to and keeps the link, also when
// the link leads to a file not yet there.
TEST_F(DocumentFileOnDisk, SaveThroughASymbolicLinkWritesTheLinkedFile)
{
    fs::create_directories(Path("store"));
    ASSERT_TRUE(d3doc::file::Write(*sample::MakePart(1), File(L"store/part.vxp")));
    fs::create_symlink("store/part.vxp", Path("link.vxp"));
    fs::create_symlink("store/new.vxp", Path("dangling.vxp"));
    const auto document = sample::MakePart(4);
    for (const char* link : {"link.vxp", "dangling.vxp"}) {
        const std::wstring name = File(std::wstring(link, link + std::strlen(link)));
        ASSERT_TRUE(d3doc::file::Write(*document, name)) << link;
        EXPECT_TRUE(fs::is_symlink(Path(link))) << link;
        const auto reopened = d3doc::file::Read(name);
        ASSERT_TRUE(reopened.result) << reopened.result.text;
        EXPECT_EQ(Dump(*reopened.document), Dump(*document)) << link;
    }
    EXPECT_EQ(Content("store/new.vxp"), Content("store/part.vxp"));
    EXPECT_EQ(FilesInFolder(), 3u) << "no temporary file is left";
    EXPECT_EQ(static_cast<std::size_t>(std::distance(fs::directory_iterator(Path("store")), {})),
              2u);
}

TEST_F(DocumentFileOnDisk, LongestFileNameTheSystemTakesIsSaved)
{
    const std::wstring name = std::wstring(251, L'n') + L".vxp";
    ASSERT_EQ(name.size(), 255u);
    const auto document = sample::MakePart(2);
    ASSERT_TRUE(d3doc::file::Write(*document, File(name)));
    const auto reopened = d3doc::file::Read(File(name));
    ASSERT_TRUE(reopened.result) << reopened.result.text;
    EXPECT_EQ(Dump(*reopened.document), Dump(*document));
    EXPECT_EQ(FilesInFolder(), 1u);
}

// A real extrusion whose depth is no number or beyond the model extent, in a file with a good
// checksum: opening rebuilds it as failed, with no body, and the objects after it build on.
TEST_F(DocumentFileOnDisk, ExtrusionOfAHostileDepthReopensFailedWithoutABody)
{
    const double inf = std::numeric_limits<double>::infinity();
    for (const double depth : {std::numeric_limits<double>::quiet_NaN(), inf, -inf, 1e300}) {
        const auto document = sample::MakePart(0);
        const PartObject& sketch = sample::AddSquareSketch(*document);
        sample::AddRealExtrusion(*document, sketch, depth);
        sample::AddRealExtrusion(*document, sketch, 10);
        const std::wstring name = File(L"hostile.vxp");
        ASSERT_TRUE(d3doc::file::Write(*document, name));

        const auto opened = d3doc::file::Read(name);
        ASSERT_TRUE(opened.result) << opened.result.text;
        const PartRebuildResult& part = opened.document->GetModel().GetPart();
        const std::size_t count = part.GetCountObject();
        const PartObject& hostile = *part.GetObject(count - 2);
        EXPECT_EQ(hostile.GetObjectError(), builderr::BadSize) << depth;
        EXPECT_FALSE(hostile.GetResult().item) << depth;
        EXPECT_FALSE(hostile.GetResult().body) << depth;
        const PartObject& boss = *part.GetObject(count - 1);
        ASSERT_EQ(boss.GetObjectError(), builderr::None) << depth;
        InertiaProperties mass;
        ASSERT_TRUE(MassInertiaProperties(*boss.GetResult().body, 1.0, mass));
        EXPECT_NEAR(mass.volume, 1000.0, 1e-9) << depth;
    }
}

} // namespace
