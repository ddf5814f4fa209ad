#include "workspace3d/Editor/D3HitPicker.h"

#include "partmodel3d/PainterRow.h"
#include "partmodel3d/PartObject.h"
#include "partmodel3d/PartObjectRegistrar.h"
#include "partmodel3d/UniqueName.h"

#include <gtest/gtest.h>

namespace {

// Removes the objects it is told to, and asks for the given pick parameters.
class TestFilter final : public IObjFindFilter
{
public:
    TestFilter(std::uint32_t bodies, const IfSomething* removed) : m_removed(removed)
    {
        m_params.bodies = bodies;
    }
    void GroupObjFilter(std::vector<CompTrObject<IfSomething>>& objects,
                        SelectionFlags) const override
    {
        std::erase_if(objects, [this](const auto& o) { return o.obj == m_removed; });
    }
    HitPickParams GetHitPickParams() const override { return m_params; }

private:
    HitPickParams m_params;
    const IfSomething* m_removed;
};

class AdditionalFilterTest : public ::testing::Test
{
protected:
    AdditionalFilterTest()
    {
        auto& registrar = model::builder::impl::PartObjectRegistrar::Get();
        for (int cls : {144, 145, 146, 147}) {
            auto kind = std::make_shared<model::KindInfo>();
            kind->className = "PickFilterClass" + std::to_string(cls);
            kind->baseName = L"Test";
            kind->interfaces = {model::PainterRow(ObjectClass(cls))};
            m_registrations.push_back(registrar.Register(kind));
            m_objects.push_back(registrar.CreateByClassName(kind->className, m_names));
        }
    }
    std::vector<CompTrObject<IfSomething>> All() const
    {
        std::vector<CompTrObject<IfSomething>> all;
        for (const SPtr<PartObject>& o : m_objects)
            all.emplace_back(static_cast<IfFeature*>(o.get()), nullptr);
        return all;
    }
    IfSomething* Object(std::size_t i) const { return static_cast<IfFeature*>(m_objects[i].get()); }

    UniqueName m_names;
    std::vector<model::builder::impl::PartObjectRegistrar::Registration> m_registrations;
    std::vector<SPtr<PartObject>> m_objects; // painting as 144, 145, 146, 147
};

} // namespace

TEST_F(AdditionalFilterTest, Types146And147AlwaysGo145UnlessThePickParametersKeepIt)
{
    struct Case
    {
        std::uint32_t bodies;
        std::vector<std::size_t> kept;
    };
    for (const Case& c : {Case{0x2, {0}}, Case{0x8 | 0x2, {0, 1}}}) {
        std::vector<CompTrObject<IfSomething>> objects = All();
        AdditionalFilter(objects, TestFilter(c.bodies, nullptr), {});
        ASSERT_EQ(objects.size(), c.kept.size()) << c.bodies;
        for (std::size_t i = 0; i < c.kept.size(); ++i)
            EXPECT_EQ(objects[i].obj, Object(c.kept[i]));
    }
    std::vector<CompTrObject<IfSomething>> objects = All();
    AdditionalFilter(objects, TestFilter(0x8, Object(1)), {});
    ASSERT_EQ(objects.size(), 1u) << "the filter's own removal comes first";
    EXPECT_EQ(objects[0].obj, Object(0));
}
