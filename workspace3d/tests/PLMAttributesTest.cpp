#include "workspace3d/Utilities/PLMAttributes.h"
#include "workspace3d/Utilities/PLMSettings.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The tables are process-wide and never shrink: each test uses keys of its own.
std::wstring Key(const wchar_t* name)
{
    return std::wstring(L"plm-test-") + name;
}

TEST(PLMAttributes, ReadingAnUnknownKeyGivesDefaultsAndCreatesNothing)
{
    const PLM::Attributes unknown(Key(L"unknown"));
    EXPECT_EQ(unknown.GetPLMStatus(), 0);
    EXPECT_EQ(unknown.GetPLMChanges(), 0);
    EXPECT_EQ(unknown.GetPLMComposition(), 0);
    for (const std::wstring& text :
         {unknown.GetVersion(), unknown.GetAuthor(), unknown.GetBlocked(), unknown.GetSession(),
          unknown.GetAccessLevel(), unknown.GetCondition()})
        EXPECT_TRUE(text.empty());

    // Still the shared defaults: two unknown keys read the one default record.
    EXPECT_EQ(&unknown.GetValues(), &PLM::Attributes(Key(L"other unknown")).GetValues());
}

TEST(PLMAttributes, WritingOneFieldCreatesTheRecordFromTheDefaults)
{
    PLM::Attributes attributes(Key(L"version"));
    const PLM::AttributeValues* defaults = &attributes.GetValues();

    attributes.SetVersion(L"B.2");
    EXPECT_NE(&attributes.GetValues(), defaults);
    EXPECT_EQ(attributes.GetVersion(), L"B.2");
    EXPECT_TRUE(attributes.GetAuthor().empty());
    EXPECT_EQ(attributes.GetPLMStatus(), 0);

    attributes.SetPLMStatus(static_cast<PLMStatusEnum>(42)); // stored without a range check
    EXPECT_EQ(PLM::Attributes(Key(L"version")).GetPLMStatus(), 42) << "another handle, same key";
}

TEST(PLMAttributes, HandingBackTheFieldItselfKeepsIt)
{
    PLM::Attributes attributes(Key(L"self"));
    attributes.SetCondition(L"released");
    attributes.SetCondition(attributes.GetValues().condition);
    EXPECT_EQ(attributes.GetCondition(), L"released");
}

TEST(PLMAttributes, EmptyKeyGivesNoHandleAndDropsWrites)
{
    EXPECT_FALSE(PLM::Attributes::Get(std::wstring()).has_value());
    ASSERT_TRUE(PLM::Attributes::Get(Key(L"handle")).has_value());

    PLM::Attributes empty{std::wstring()};
    empty.SetAuthor(L"nobody");
    EXPECT_TRUE(empty.GetAuthor().empty());
    EXPECT_TRUE(PLM::Attributes(Key(L"never written")).GetAuthor().empty());
}

TEST(PLMSettings, AvailabilityCountsEveryAvailableFlagButTheComposition)
{
    struct Case
    {
        const char* name;
        PLM::PLMFlagPair PLM::PLMSettings::*pair;
        bool expected;
    };
    const Case cases[] = {
        {"status", &PLM::PLMSettings::status, true},
        {"changes", &PLM::PLMSettings::changes, true},
        {"composition", &PLM::PLMSettings::composition, false},
        {"version", &PLM::PLMSettings::version, true},
        {"author", &PLM::PLMSettings::author, true},
        {"blocked", &PLM::PLMSettings::blocked, true},
        {"session", &PLM::PLMSettings::session, true},
        {"accessLevel", &PLM::PLMSettings::accessLevel, true},
        {"condition", &PLM::PLMSettings::condition, true},
    };
    for (const Case& c : cases) {
        PLM::PLMSettings settings;
        (settings.*c.pair).available = true;
        EXPECT_EQ(settings.IsPLMAvailability(), c.expected) << c.name;

        PLM::PLMSettings readOnlyOnly;
        (readOnlyOnly.*c.pair).readOnly = true;
        EXPECT_FALSE(readOnlyOnly.IsPLMAvailability()) << c.name;
    }
}

TEST(PLMSettings, ReadingAnUnknownDocumentCreatesNothing)
{
    const std::wstring document = Key(L"document");
    EXPECT_EQ(&PLM::PLMSettings::GetPLMSettings(document), &PLM::PLMSettings::GetDefaultValues());

    PLM::PLMSettings& written = PLM::PLMSettings::SetPLMSettings(document);
    written.version.available = true;
    written.versionValues = {L"A", L"B"};

    const PLM::PLMSettings& read = PLM::PLMSettings::GetPLMSettings(document);
    EXPECT_EQ(&read, &written);
    EXPECT_TRUE(read.IsPLMAvailability());
    EXPECT_FALSE(PLM::PLMSettings::GetDefaultValues().IsPLMAvailability());
}

TEST(PLMSettings, EmptyKeyWritesIntoAScratchRecordNoReaderSees)
{
    PLM::PLMSettings& scratch = PLM::PLMSettings::SetPLMSettings(std::wstring());
    EXPECT_EQ(&scratch, &PLM::PLMSettings::SetEmptyValues());
    scratch.status.available = true;

    EXPECT_EQ(&PLM::PLMSettings::GetPLMSettings(std::wstring()),
              &PLM::PLMSettings::GetDefaultValues());
    EXPECT_FALSE(PLM::PLMSettings::GetDefaultValues().IsPLMAvailability());
    EXPECT_FALSE(PLM::PLMSettings::SetPLMSettings(std::wstring()).IsPLMAvailability())
        << "the next caller gets it empty";
}

} // namespace
