// The host's text file: texts of 32-bit characters written and read back as lines.
#include "basekit/XFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {
std::filesystem::path TempFile(const char* name)
{
    return std::filesystem::temp_directory_path() / (std::string("vx_xfile_") + name);
}
} // namespace

TEST(XFileTest, WrittenTextReadsBackLineByLine)
{
    const auto path = TempFile("lines.txt");
    {
        XFile file(path.wstring().c_str(), XFile::modeWrite);
        ASSERT_TRUE(file.IsValid());
        EXPECT_EQ(file.WriteLineW(L"\uFEFF 1 Жук\r\n 2 \U0001F600\r\nend"), 0);
    }
    std::ifstream raw(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(raw)),
                            std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes.substr(0, 3), "\xEF\xBB\xBF");

    XFile file(path.wstring().c_str(), XFile::modeRead);
    ASSERT_TRUE(file.IsValid());
    wchar_t one[1];
    ASSERT_EQ(file.ReadLineW(one, 1), 0);
    EXPECT_EQ(one[0], L'\uFEFF');
    wchar_t line[16];
    ASSERT_EQ(file.ReadLineW(line, 16), 0);
    EXPECT_STREQ(line, L" 1 Жук\r\n");
    ASSERT_EQ(file.ReadLineW(line, 4), 0);
    EXPECT_EQ(std::wstring(line, 4), L" 2 \U0001F600");
    ASSERT_EQ(file.ReadLineW(line, 16), 0);
    EXPECT_STREQ(line, L"\r\n");
    ASSERT_EQ(file.ReadLineW(line, 16), 0);
    EXPECT_STREQ(line, L"end");
    EXPECT_NE(file.ReadLineW(line, 16), 0);
    std::filesystem::remove(path);
}

TEST(XFileTest, FilesThatCannotBeOpened)
{
    XFile missing(TempFile("missing/none.txt").wstring().c_str(), XFile::modeRead);
    EXPECT_FALSE(missing.IsValid());
    wchar_t c[2];
    EXPECT_NE(missing.ReadLineW(c, 2), 0);
    XFile folder(TempFile("missing/none.txt").wstring().c_str(), XFile::modeWrite);
    EXPECT_FALSE(folder.IsValid());
    EXPECT_NE(folder.WriteLineW(L"x"), 0);
    XFile unknownMode(TempFile("x.txt").wstring().c_str(), 7);
    EXPECT_FALSE(unknownMode.IsValid());
}
