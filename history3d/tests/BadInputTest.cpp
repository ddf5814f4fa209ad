// Changes asked with bad input are refused and leave the document and its history as they were.
#include "DocumentDump.h"
#include "PartUndoFixture.h"

#include "modelctl3d/Collections.h"
#include "modelctl3d/Embodiments.h"

#include <cmath>
#include <functional>

namespace undoredo::tests {
namespace {

namespace embodyment = controller::embodyment;
namespace collection = controller::collection;

TEST_F(PartUndoTest, BadInputIsRefusedAndChangesNothing)
{
    MbPath first;
    ASSERT_EQ(controller::RunLocked(embodyment::Add(*document, {}, VariantMarking(L"-01"), &first)),
              1);
    manager->ClearHistory();
    PartSession other;
    const CompTrObject<IfSomething> foreign(
        static_cast<IfFeature*>(other.part.GetObjects()[1].get()), &other.top, &other.top);
    const CompTrObject<IfSomething> seenFromHere(
        static_cast<IfFeature*>(other.part.GetObjects()[1].get()), &other.top, &top);

    const struct
    {
        const char* name;
        std::function<bool()> change; // whether it was taken
    } cases[] = {
        {"a reference into another document",
         [&] {
             const SPtr<CollectionCopyGeometry> made = CollectionCopyGeometry::Create();
             return made->AddObject(seenFromHere) ||
                    controller::RunLocked(collection::Add(*document, other.top,
                                                          *CollectionCopyGeometry::Create(),
                                                          true)) != 0;
         }},
        {"a collection the document does not hold",
         [&] {
             const SPtr<CollectionCopyGeometry> stray = CollectionCopyGeometry::Create();
             stray->AddObject(foreign);
             return controller::RunLocked(collection::Delete(*document, top, {stray.get()})) != 0;
         }},
        {"a NaN key",
         [&] {
             const SPtr<IfUserLibDataStorages> made = UserLibDataStoragesMng::CreateCollection();
             made->SetKey(std::nan(""));
             return document->GetUserLibDataStoragesMng()->AddCollection(*made);
         }},
        {"MoveAfter to an unknown id",
         [&] { return controller::RunLocked(embodyment::MoveAfter(*document, first, 99)) != 0; }},
        {"SetCurrent of a missing path",
         [&] {
             return controller::RunLocked(embodyment::SetCurrent(*document, {first[0], 7})) != 0 ||
                    controller::RunLocked(embodyment::SetCurrent(top, {42})) != 0;
         }},
        {"an embodiment below a missing one",
         [&] {
             return controller::RunLocked(embodyment::Add(*document, {42}, VariantMarking(L"x"))) !=
                    0;
         }},
    };
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.name);
        const std::wstring before = DumpDocument(*document);
        Step([&] { EXPECT_FALSE(bad.change()); });
        EXPECT_EQ(DumpDocument(*document), before);
        EXPECT_FALSE(manager->CanUndoRedo(true));
    }
}

} // namespace
} // namespace undoredo::tests
