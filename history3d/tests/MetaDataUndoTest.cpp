// Product metadata around recorded changes: the brackets of a transaction and the records of
// the callers that change metadata themselves.
#include "JournalCommand.h"
#include "PartUndoFixture.h"

#include "history3d/Impl/Manager.h"
#include "history3d/Impl/MetaDataBracket.h"
#include "history3d/RecordChanges.h"

namespace undoredo::tests {
namespace {

std::vector<UniqueMetaObjectKey> Keys(const D3Document& document)
{
    std::vector<UniqueMetaObjectKey> keys;
    for (const auto& [key, object] : document.GetProductData().GetObjects())
        keys.push_back(key);
    return keys;
}

using Keys_ = std::vector<UniqueMetaObjectKey>;

class MetaDataUndo : public PartUndoTest
{
protected:
    IfMetaProductData& Data() { return document->GetProductData(); }
    void Link(UniqueMetaObjectKey key, const PartObject& object)
    {
        document->GetProductGeometryObjects().Link({key, {}, object.GetId(), object.GetObjType()});
    }
};

TEST_F(MetaDataUndo, RecordsOfADocumentSitBetweenOneOpeningAndOneClosingRecord)
{
    Data().Add({1, {}});
    Journal journal;
    std::vector<std::pair<std::string, Keys_>> seen;
    impl::Manager recorder(document.get());
    const auto record = [&](const std::string& name) {
        auto command = std::make_unique<JournalCommand>(MakeCommandLocation(recorder, top).value(),
                                                        name, journal);
        command->onRun = [&, name] { seen.emplace_back(name, Keys(*document)); };
        return command;
    };
    {
        const auto transaction = recorder.BeginTransaction();
        impl::MetaDataBracket bracket(recorder);
        EXPECT_TRUE(bracket.Add(record("a"), false));
        Data().Add({2, {}});
        EXPECT_TRUE(bracket.Add(record("b"), false));
    }
    const Keys_ before{1}, after{1, 2};

    recorder.Undo();
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, Keys_>>{{"b", after}, {"a", after}}));
    EXPECT_EQ(Keys(*document), before);
    seen.clear();
    recorder.Redo();
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, Keys_>>{{"a", before}, {"b", before}}));
    EXPECT_EQ(Keys(*document), after);
}

TEST_F(MetaDataUndo, ClosingRecordsAreDroppedWhenNoStepIsOpen)
{
    Journal journal;
    impl::Manager recorder(document.get());
    impl::MetaDataBracket bracket(recorder);
    EXPECT_TRUE(bracket.Add(
        std::make_unique<JournalCommand>(MakeCommandLocation(recorder, top).value(), "a", journal),
        false));
    bracket.Flush();
    // Outside a transaction the opening record and the record made a step each; the closing
    // record found no step to join.
    for (int step = 0; step < 2; ++step) {
        EXPECT_TRUE(recorder.CanUndoRedo(true));
        recorder.Undo();
    }
    EXPECT_FALSE(recorder.CanUndoRedo(true));
}

TEST_F(MetaDataUndo, MetadataChangedWithARecordedChangeGoesBackWithIt)
{
    const auto probes = AddProbes(1);
    Data().Add({1, {}});
    Step([&] {
        const SPtr<PartObject> edited = NewProbe(7);
        controller::RunLocked(controller::feature::Update(
            top, *probes[0], *edited, controller::feature::AfterUpdate::rebuild, false));
        Data().Add({2, {{L"Designation", L"X-2"}}});
        Link(2, *probes[0]);
        AddProbes(1);
    });

    manager->Undo();
    EXPECT_EQ(Keys(*document), Keys_{1});
    EXPECT_TRUE(document->GetProductGeometryObjects().GetLinks().empty());
    manager->Redo();
    EXPECT_EQ(Keys(*document), (Keys_{1, 2}));
    EXPECT_EQ(Data().Find(2)->properties.at(L"Designation"), L"X-2");
    EXPECT_EQ(document->GetProductGeometryObjects().GetLinks().size(), 1u);
}

TEST_F(MetaDataUndo, ASavedItemPutsBackTheMetadataOfItsTime)
{
    metadata::AddSaveDataItem(*manager, top);
    Data().Add({5, {}});

    manager->Undo();
    EXPECT_TRUE(Data().IsEmpty());
    Data().Add({6, {}});
    manager->Redo();
    EXPECT_EQ(Keys(*document), Keys_{5});
    manager->Undo();
    EXPECT_EQ(Keys(*document), Keys_{6});
}

TEST_F(MetaDataUndo, RedoingARemovalDropsMetadataWhoseGeometryWentWithIt)
{
    const auto probes = AddProbes(2);
    Data().Add({1, {}});
    Link(1, *probes[0]);
    Data().Add({2, {}});
    Link(2, *probes[1]);
    EXPECT_EQ(Change(controller::feature::Delete(top, {probes[0].get()}, {}, false, true, false)),
              1);

    manager->Undo();
    EXPECT_EQ(Keys(*document), (Keys_{1, 2}));
    manager->Redo();
    EXPECT_EQ(Keys(*document), Keys_{2});
}

TEST_F(MetaDataUndo, NothingIsRecordedWhileRecordingIsLocked)
{
    manager->EnableRecording(false);
    metadata::AddSaveDataItem(*manager, top);
    manager->EnableRecording(true);
    EXPECT_FALSE(manager->CanUndoRedo(true));
}

} // namespace
} // namespace undoredo::tests
