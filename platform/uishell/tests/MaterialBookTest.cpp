#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "basekit/Utf8.h"
#include "uishell/HostJournal.h"
#include "uishell/MaterialBook.h"

namespace {

using materials::Book;

class MaterialBookChoice : public ::testing::Test
{
protected:
    void SetUp() override { hostjournal::Clear(); }
    void TearDown() override { hostjournal::Clear(); }
};

TEST(MaterialBook, IsReadFromTheFileBesideTheProgram)
{
    const Book& book = Book::Get();
    ASSERT_FALSE(book.GetRecords().empty());
    EXPECT_EQ(book.GetBadLines(), 0u);
    const materials::MaterialRecord* steel = book.Find(L"Steel 10");
    ASSERT_TRUE(steel);
    EXPECT_DOUBLE_EQ(steel->density, 7.85);
    EXPECT_EQ(book.Find(L"steel 10"), nullptr) << "names are compared as they stand";
}

TEST(MaterialBook, LeavesOutLinesThatDoNotRead)
{
    const auto path = std::filesystem::temp_directory_path() / "vx_material_book_test.txt";
    {
        std::ofstream out(path);
        out << "# comment\n\nGood;1.5;2;30;1\nNo density;;1;45;2\nNegative;-1;1;45;2\n"
               "Short;1.0\nExtra;1;1;45;2;9\n  Spaced  ; 2.5 ; 3 ; 0 ; 4 \n";
    }
    const Book book = Book::Load(strings::FromUtf8(path.string()));
    std::filesystem::remove(path);
    ASSERT_EQ(book.GetRecords().size(), 2u);
    EXPECT_EQ(book.GetBadLines(), 4u);
    EXPECT_EQ(book.GetRecords()[1], (materials::MaterialRecord{L"Spaced", 2.5, 3, 0, 4}));
    EXPECT_TRUE(Book::Load(L"/no/such/book.txt").GetRecords().empty());
}

TEST_F(MaterialBookChoice, AnswersFromTheScript)
{
    EXPECT_FALSE(materials::ChooseMaterialFromBook(L"Steel 10")) << "no answer: cancel";

    hostjournal::Script("materialBook", L"Brass L63");
    const auto chosen = materials::ChooseMaterialFromBook(L"Steel 10");
    ASSERT_TRUE(chosen && chosen->chosen);
    EXPECT_DOUBLE_EQ(chosen->chosen->density, 8.44);

    hostjournal::Script("materialBook", L"");
    const auto cleared = materials::ChooseMaterialFromBook(L"Brass L63");
    ASSERT_TRUE(cleared);
    EXPECT_TRUE(cleared->clear);

    hostjournal::Script("materialBook", L"Unobtainium");
    EXPECT_FALSE(materials::ChooseMaterialFromBook(L"")) << "a name the book lacks: cancel";

    const auto entries = hostjournal::Entries();
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[1].kind, "materialBook");
    EXPECT_EQ(entries[1].text, L"Steel 10");
}

TEST_F(MaterialBookChoice, FileDialogGivesTheMaterialAndWhereItIs)
{
    double density = 0;
    std::wstring name = L"Steel 10", file;
    int index = -1;
    EXPECT_FALSE(materials::ShowMatPropertyFromFileDlg(density, nullptr, name, file, index));
    EXPECT_EQ(name, L"Steel 10") << "a cancel changes nothing";

    hostjournal::Script("materialFromFile", L"Copper M1");
    ASSERT_TRUE(materials::ShowMatPropertyFromFileDlg(density, nullptr, name, file, index));
    EXPECT_EQ(name, L"Copper M1");
    EXPECT_DOUBLE_EQ(density, 8.94);
    EXPECT_EQ(file, Book::Get().GetPath());
    EXPECT_EQ(&Book::Get().GetRecords()[index], Book::Get().Find(L"Copper M1"));
}

} // namespace
