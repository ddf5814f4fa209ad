// Product identifiers of exchanged parts and assemblies.
#include "exchange3d/ConvTemplates.h"
#include "exchange3d/ExchangeResources.h"
#include "exchange3d/ProductIdMakers.h"
#include "prefstore/FileOpt.h"
#include "testkit/AssertReports.h"

#include <gtest/gtest.h>

using namespace converters;

namespace {
// Sets the host's default-file-name mode for one test.
class FileNameMode
{
public:
    explicit FileNameMode(FileNameState mode) : m_previous(GetFileOpt())
    {
        GetFileOpt().fileNameState = mode;
        GetFileOpt().separator = L" - ";
        GetFileOpt().suffix = L"";
    }
    ~FileNameMode() { GetFileOpt() = m_previous; }

private:
    FileOpt m_previous;
};
} // namespace

TEST(ProductIdTest, OneLineIsDesignationSpaceName)
{
    OneLineProductIdMaker maker;
    EXPECT_EQ(maker.ProductIdFromInfo(MbProductInfo(false, "ABC-01", "Gear")), L"ABC-01 Gear");
    EXPECT_EQ(maker.ProductIdFromInfo(MbProductInfo(false, "", "Gear")), L" Gear");
    EXPECT_EQ(maker.ProductIdFromInfo(MbProductInfo(false, "\xD0\x96-1", "")), L"Ж-1 ");
}

TEST(ProductIdTest, ImportByTheHostsFileNameMode)
{
    const struct
    {
        FileNameState mode;
        const char* id;
        const char* name;
        bool assembly;
        std::wstring expected;
    } cases[] = {
        {fns_Fixed, "A", "Gear", true, ResourceText(5672)},
        {fns_Fixed, "A", "Gear", false, ResourceText(5671)},
        {fns_Designation, "", "Gear", false, L"Gear"},
        {fns_Designation, "A-1", "Gear", false, L"A-1"},
        {fns_Name, "A-1", "", false, L""},
        {fns_Name, "A-1", "Gear", false, L"Gear"},
        {fns_DesignationAndName, "A-1", "", false, L""},
        {fns_DesignationAndName, "A-1", "Gear", false, L"A-1 - Gear"},
        {fns_NameAndDesignation, "A-1", "Gear", false, L"Gear - A-1"},
        {static_cast<FileNameState>(9), "A-1", "", false, L"A-1"},
    };
    for (const auto& c : cases) {
        FileNameMode mode(c.mode);
        ImportProductIdMaker maker({});
        EXPECT_EQ(maker.ProductIdFromInfo(MbProductInfo(c.assembly, c.id, c.name)), c.expected)
            << c.mode << " " << c.id << " " << c.name;
    }
    FileNameMode mode(fns_Name);
    testkit::AssertReports reports;
    EXPECT_EQ(ImportProductIdMaker({}).ProductIdFromInfo(MbProductInfo()), L"");
    EXPECT_EQ(reports.Count("(!name.empty() || !design.empty())"), 1u);
}

TEST(ProductIdTest, MissingNamesComeFromTheAttributesTheMapNames)
{
    FileNameMode mode(fns_DesignationAndName);
    SPtr<MbProductInfo> info(new MbProductInfo(false, "A-1", ""));
    SPtr<MbStringAttribute> nameAttribute(new MbStringAttribute(L"Наименование", L"Шестерня"));
    SPtr<MbStringAttribute> other(new MbStringAttribute(L"Other", L"x"));
    const std::vector<const MbAttribute*> attributes{other.get(), info.get(), nameAttribute.get()};

    ImportProductIdMaker mapped({{L"Наименование", {L"name", {}}}});
    EXPECT_EQ(mapped.ProductIdFromAttributes(attributes), L"A-1 - Шестерня");
    EXPECT_EQ(info->GetName(), "");

    // With an empty map the prompts are the library's resource texts.
    SPtr<MbStringAttribute> byResource(new MbStringAttribute(ResourceText(17700), L"Gear"));
    ImportProductIdMaker unmapped({});
    EXPECT_EQ(unmapped.ProductIdFromAttributes({info.get(), byResource.get()}), L"A-1 - Gear");

    testkit::AssertReports reports;
    EXPECT_EQ(unmapped.ProductIdFromAttributes({other.get()}), L"");
    EXPECT_EQ(reports.Count(), 1u);
}

TEST(ProductIdTest, StepImportMakerFollowsThePropertyMap)
{
    FileNameMode mode(fns_DesignationAndName);
    auto step = CreateTemplateConvData(conv_STEP, true, -1);
    SPtr<MbProductInfo> info(new MbProductInfo(false, "", "N"));
    SPtr<MbStringAttribute> designation(new MbStringAttribute(L"Децимальный", L"D-7"));
    EXPECT_EQ(step->ProductIdentifierGenerator()->ProductIdFromAttributes(
                  {info.get(), designation.get()}),
              L"N");
    step->SetPropertyMap({{L"Децимальный", {L"marking", {}}}});
    EXPECT_EQ(step->ProductIdentifierGenerator()->ProductIdFromAttributes(
                  {info.get(), designation.get()}),
              L"D-7 - N");
}
