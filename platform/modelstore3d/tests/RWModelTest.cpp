#include "modelstore3d/IfVexlorRWModel.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Undo records write their state as several entries, some named and some numbered, and read
// them back in any order, as often as undo and redo run.
TEST(VexlorRWModel, EntriesRoundTripByNameAndNumberInAnyOrder)
{
    auto model = CreateVexlorRWModel();
    IfCatalog_W& out = model->GetWritingCatalog();
    writer* objects = out.CreateEntry(L"UndoAddRemoveObjects");
    writer* variables = out.CreateEntry(155u);
    ASSERT_TRUE(objects && variables);
    objects->writeCount(2);
    *objects << std::int32_t{-7} << std::wstring_view(L"Эскиз:1");
    *variables << 2.5 << true;

    const IfCatalog_R& in = model->GetReadingCatalog();
    for (int run = 0; run < 2; ++run) {
        auto vars = in.OpenEntry(155u);
        auto objs = in.OpenEntry(L"UndoAddRemoveObjects");
        ASSERT_TRUE(vars && objs);
        double value = 0;
        bool flag = false;
        *vars >> value >> flag;
        EXPECT_EQ(value, 2.5);
        EXPECT_TRUE(flag);
        EXPECT_EQ(objs->readCount(), 2u);
        std::int32_t number = 0;
        std::wstring text;
        *objs >> number >> text;
        EXPECT_EQ(number, -7);
        EXPECT_EQ(text, L"Эскиз:1");
        EXPECT_TRUE(vars->good() && vars->eof());
        EXPECT_TRUE(objs->good() && objs->eof());
    }
    EXPECT_TRUE(out.good());
    EXPECT_TRUE(in.good());
}

TEST(VexlorRWModel, MissingEntryIsAnAnswerNotAFailure)
{
    auto model = CreateVexlorRWModel();
    model->GetWritingCatalog().CreateEntry(L"mates");
    const IfCatalog_R& in = model->GetReadingCatalog();
    EXPECT_EQ(in.OpenEntry(L"zones"), nullptr);
    EXPECT_EQ(in.OpenEntry(155u), nullptr);
    EXPECT_EQ(in.OpenEntry(L"Mates"), nullptr) << "names are compared exactly";
    EXPECT_NE(in.OpenEntry(L"mates"), nullptr);
    EXPECT_TRUE(in.good());
}

TEST(VexlorRWModel, NameAndNumberNeverMeet)
{
    auto model = CreateVexlorRWModel();
    *model->GetWritingCatalog().CreateEntry(L"155") << std::uint8_t{1};
    EXPECT_EQ(model->GetReadingCatalog().OpenEntry(155u), nullptr);
}

TEST(VexlorRWModel, CreatingAnEntryAgainReplacesIt)
{
    auto model = CreateVexlorRWModel();
    IfCatalog_W& out = model->GetWritingCatalog();
    *out.CreateEntry(7u) << std::uint32_t{1} << std::uint32_t{2};
    *out.CreateEntry(7u) << std::uint32_t{3};

    auto in = model->GetReadingCatalog().OpenEntry(7u);
    std::uint32_t value = 0;
    *in >> value;
    EXPECT_EQ(value, 3u);
    EXPECT_TRUE(in->eof());
}

TEST(VexlorRWModel, EntryKeepsTheVersionsItWasWrittenIn)
{
    const VersionContainer old({firstMathVersion32bit, 0x11000000});
    auto model = CreateVexlorRWModel();
    writer* out = model->GetWritingCatalog().CreateEntry(L"old", old);
    out->writeCount(1);
    *out << std::uint8_t{9};

    auto in = model->GetReadingCatalog().OpenEntry(L"old");
    EXPECT_EQ(in->GetVersionsContainer(), old);
    EXPECT_EQ(in->readCount(), 1u);
    EXPECT_EQ(in->Remaining(), 1u) << "a 32-bit version holds counts in 4 bytes";
}

TEST(VexlorRWModel, IncompleteStateMakesBothSidesBad)
{
    auto damaged = CreateVexlorRWModel();
    damaged->GetWritingCatalog().CreateEntry(L"readingComponents")->setState(io::overflow);
    EXPECT_FALSE(damaged->GetWritingCatalog().good());
    EXPECT_FALSE(damaged->GetReadingCatalog().good());

    auto refused = CreateVexlorRWModel();
    EXPECT_EQ(refused->GetWritingCatalog().CreateEntry(L""), nullptr);
    EXPECT_FALSE(refused->GetWritingCatalog().good());
}

} // namespace
