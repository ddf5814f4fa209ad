#include "SampleDocument.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "modelstore3d/D3DocUtils.h"
#include "modelstore3d/DocumentFile.h"
#include "partmodel3d/PartDump.h"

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

} // namespace
