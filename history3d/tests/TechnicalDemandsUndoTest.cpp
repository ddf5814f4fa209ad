// Changes of the document's technical demands, recorded from their notification.
#include "PartUndoFixture.h"

#include "history3d/Impl/ChangeTdem.h"

#include "modelctl3d/TechnicalDemands.h"

namespace undoredo::tests {
namespace {

namespace tdem = controller::tdem;

class TechnicalDemandsUndo : public PartUndoTest
{
protected:
    const TeBaseText text{{L"1. Sharp edges blunted."}};

    const BaseTechnicalDemand* Demand() const { return document->GetTechnicalDemand(); }
};

TEST_F(TechnicalDemandsUndo, AddedDemandsGoAndComeBackWithTheirText)
{
    Step([&] {
        controller::RunLocked(tdem::Create(*document));
        controller::RunLocked(tdem::SetText(*document, text));
    });
    manager->Undo();
    EXPECT_EQ(Demand(), nullptr);
    manager->Redo();
    ASSERT_NE(Demand(), nullptr);
    EXPECT_EQ(Demand()->GetText(), text);
    manager->Undo();
    EXPECT_EQ(Demand(), nullptr);
}

TEST_F(TechnicalDemandsUndo, ChangedAndDeletedDemandsComeBack)
{
    Change(tdem::Create(*document));
    Change(tdem::SetText(*document, text));
    Change(tdem::SetText(*document, TeBaseText({L"Other"})));
    Change(tdem::Delete(*document));
    manager->Undo();
    EXPECT_EQ(Demand()->GetText(), TeBaseText({L"Other"}));
    manager->Undo();
    EXPECT_EQ(Demand()->GetText(), text);
    manager->Redo();
    manager->Redo();
    EXPECT_EQ(Demand(), nullptr);
}

TEST_F(TechnicalDemandsUndo, DemandsWithAnEmptyTextCountAsNone)
{
    Change(tdem::Create(*document));
    const std::optional<CommandLocation> location = MakeCommandLocation(*manager, top);
    impl::ChangeTdem command(*location);
    Change(tdem::SetText(*document, text));
    EXPECT_TRUE(command.Undo());
    EXPECT_EQ(Demand(), nullptr);
    EXPECT_TRUE(command.Redo());
    EXPECT_EQ(Demand()->GetText(), text);
}

} // namespace
} // namespace undoredo::tests
