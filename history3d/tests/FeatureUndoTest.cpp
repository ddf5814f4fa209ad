// Undo and redo of solid features through the generic records: a block shelled and scaled,
// the shell's thickness changed, undone and redone with the body the rebuild makes.
#include "PartUndoFixture.h"

#include "featuremodel3d/ElementaryBodyRecord.h"
#include "featuremodel3d/ScaleRecord.h"
#include "featuremodel3d/ShellRecord.h"
#include "geomix/mass/MassInertiaProperties.h"
#include "partmodel3d/Rebuild.h"

namespace undoredo::tests {
namespace {

class FeatureUndo : public PartUndoTest
{
protected:
    static constexpr double a = 40.0, b = 30.0, c = 20.0, factor = 2.0;

    SPtr<PartObject> New(unsigned kind, const ParamRecord& record)
    {
        return model::builder::impl::PartObjectRegistrar::Get().Create(
            kind, *document->GetUniqueName(), &record);
    }

    static ParamRecord Shell(double thickness)
    {
        model::shell::Parameters parameters;
        parameters.thickness1 = thickness;
        return model::shell::MakeRecord(parameters);
    }

    // The block a x b x c shelled all round (a closed wall t thick round a void), scaled.
    static double Expected(double t)
    {
        return factor * factor * factor * (a * b * c - (a - 2 * t) * (b - 2 * t) * (c - 2 * t));
    }

    double Volume() const
    {
        const SPtr<const MbSolid> body = model::rebuild::GetBodyBefore(part, nullptr);
        InertiaProperties properties;
        return body && MassInertiaProperties(*body, 1.0, properties) ? properties.volume : 0.0;
    }
};

TEST_F(FeatureUndo, AShellThicknessChangeUndoneAndRedone)
{
    model::elementary::Parameters block;
    block.length = a;
    block.width = b;
    block.sides[0].height = c;
    model::scale::Parameters scale;
    scale.factors = {1.0, 1.0, 1.0, factor};
    const SPtr<PartObject> shell = New(model::shell::kind, Shell(2.0));
    Add({New(model::elementary::kind, model::elementary::MakeRecord(block)), shell,
         New(model::scale::kind, model::scale::MakeRecord(scale))});
    ASSERT_EQ(shell->GetObjectError(), 0u);
    EXPECT_NEAR(Volume(), Expected(2.0), 1e-9 * Expected(2.0));
    const std::wstring before = State();

    const SPtr<PartObject> edited = shell->Duplicate();
    edited->SetRecord(Shell(3.0));
    ASSERT_EQ(Change(controller::feature::Update(top, *shell, *edited,
                                                 controller::feature::AfterUpdate::rebuild, true)),
              1);
    EXPECT_NEAR(Volume(), Expected(3.0), 1e-9 * Expected(3.0));
    const std::wstring after = State();

    manager->Undo();
    EXPECT_EQ(State(), before);
    EXPECT_NEAR(Volume(), Expected(2.0), 1e-9 * Expected(2.0));
    manager->Redo();
    EXPECT_EQ(State(), after);
    EXPECT_NEAR(Volume(), Expected(3.0), 1e-9 * Expected(3.0));
}

} // namespace
} // namespace undoredo::tests
