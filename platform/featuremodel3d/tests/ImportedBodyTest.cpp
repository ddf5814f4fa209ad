// Imported bodies keep their geometry in the record: they build beside the part's bodies, their
// faces named from the object, the same after save and reopen; a damaged record fails.
#include "PartFixture.h"
#include "Reopen.h"

#include "featuremodel3d/ImportedBodyRecord.h"
#include "partmodel3d/BuildErrors.h"
#include "partmodel3d/PartObject.h"
#include "testkit/SampleBodies.h"

#include <cmath>

namespace {

class ImportedBodyTest : public PartFixture
{
protected:
    static ParamRecord Record(const MbSolid& body)
    {
        const std::optional<ParamRecord> record =
            model::imported::MakeRecord(body, model::imported::BodyForm::closed);
        EXPECT_TRUE(record);
        return record ? *record : ParamRecord();
    }
};

TEST_F(ImportedBodyTest, BuildsBesideTheBodiesAndReopensTheSame)
{
    const SPtr<const MbSolid> box = testkit::BoxBody(1);
    const SPtr<const MbSolid> pair = testkit::BoxAndCylinderBody(1);
    const SPtr<PartObject> first = Add(model::imported::kind, Record(*box));
    EXPECT_EQ(first->GetObjectError(), builderr::None);
    Add(model::imported::kind, Record(*pair));
    const SPtr<const MbSolid> body = Body();
    ASSERT_TRUE(body);
    // Two imports stay apart: the box, then the box and the cylinder.
    EXPECT_EQ(body->GetFacesCount(), 2 * box->GetFacesCount() + 3);
    EXPECT_NEAR(Mass(*body).volume, Mass(*box).volume + Mass(*pair).volume,
                1e-6);
    // Names come from the importing object, not from the file's maker.
    const SimpleName main = first->GetId().GetMainName();
    EXPECT_EQ(body->GetFace(0)->GetName().GetMainName(), main);
    ExpectSameAfterReopen(Document(), *body);
}

TEST_F(ImportedBodyTest, KeepsTheFaceNamesOfTheBodyItReplaces)
{
    const SPtr<const MbSolid> pair = testkit::BoxAndCylinderBody(1);
    const std::optional<ParamRecord> record =
        model::imported::MakeRecordKeepingNames(*pair, model::imported::BodyForm::closed);
    ASSERT_TRUE(record);
    const SPtr<PartObject> object = Add(model::imported::kind, *record);
    EXPECT_EQ(object->GetObjectError(), builderr::None);
    const SPtr<const MbSolid> body = Body();
    ASSERT_TRUE(body);
    ASSERT_EQ(body->GetFacesCount(), pair->GetFacesCount());
    for (std::size_t i = 0; i < pair->GetFacesCount(); ++i)
        EXPECT_EQ(body->GetFace(i)->GetName(), pair->GetFace(i)->GetName()) << i;
    EXPECT_NEAR(Mass(*body).volume, Mass(*pair).volume, 1e-6);
    ExpectSameAfterReopen(Document(), *body);

    // Names that do not read, or fewer names than faces, fail the build.
    for (const std::wstring names : {std::wstring(L"1, x"), std::wstring(L"1, 2;3")}) {
        ParamRecord damaged = *record;
        damaged.Set("faceNames", names);
        EXPECT_EQ(Add(model::imported::kind, damaged)->GetObjectError(), builderr::BadRecord)
            << std::string(names.begin(), names.end());
    }
}

TEST_F(ImportedBodyTest, DamagedRecordsFail)
{
    ParamRecord record = Record(*testkit::BoxBody(1));
    const std::vector<std::pair<const char*, ParamValue>> cases = {
        {"geometry", std::wstring(L"not a shape")},
        {"geometry", std::wstring(L"DBRep_DrawableShape\n\xE9")},
        {"bodyForm", std::int64_t(7)},
    };
    for (const auto& [key, value] : cases) {
        ParamRecord damaged = record;
        damaged.Set(key, value);
        const SPtr<PartObject> object = Add(model::imported::kind, damaged);
        EXPECT_EQ(object->GetObjectError(), builderr::BadRecord) << key;
    }
    EXPECT_FALSE(Body());
}

} // namespace

TEST(ImportedBodyRecord, FaceColoursReadOnlyWholeFacePlacesAndColours)
{
    ParamRecord record;
    model::imported::SetFaceColours(record, {{0, 0xFF0000}, {5, 0x00FF00}});
    EXPECT_EQ(model::imported::GetFaceColours(record),
              (model::imported::FaceColours{{0, 0xFF0000}, {5, 0x00FF00}}));
    model::imported::SetFaceColours(record, {});
    EXPECT_FALSE(record.Has("faceColours"));
    // A damaged list: what is no face place or no colour is left out, an odd last number too.
    record.Set("faceColours", NumberList{-1, 0xFF, 1.5, 0xFF, 2, 0x1000000, 3, std::nan(""),
                                         std::nan(""), 1, 4, 0x0000FF, 7});
    EXPECT_EQ(model::imported::GetFaceColours(record),
              (model::imported::FaceColours{{4, 0x0000FF}}));
    record.Set("faceColours", std::wstring(L"red"));
    EXPECT_TRUE(model::imported::GetFaceColours(record).empty());
}
