// The command state store: the newest snapshot is the one read back, as often as asked.
#include "history3d/Impl/FeatureHash.h"

#include "history3d/Command.h"

#include "modelstore3d/IfVexlorRWModel.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace undoredo::impl {
namespace {

// Writes its value into the model, unless told to fail before writing anything.
class StateCommand : public Command
{
public:
    StateCommand() : Command(CommandLocation{}) {}

    bool Write(IfVexlorRWModel* model) override
    {
        calls.push_back("write");
        if (failWrite)
            return false;
        writer* out = model->GetWritingCatalog().CreateEntry(L"state");
        *out << value;
        return true;
    }
    void AfterWrite() override { calls.push_back("after write"); }
    bool Read(IfVexlorRWModel* model) override
    {
        calls.push_back("read");
        restored.reset();
        const std::unique_ptr<reader> in = model->GetReadingCatalog().OpenEntry(L"state");
        if (!in)
            return false;
        std::int32_t read = 0;
        *in >> read;
        restored = read;
        return true;
    }
    void AfterRead() override { calls.push_back("after read"); }

    std::int32_t value = 0;
    bool failWrite = false;
    std::optional<std::int32_t> restored;
    std::vector<std::string> calls;
};

TEST(FeatureHash, RestoresTheNewestSnapshotAsOftenAsAsked)
{
    FeatureHash store;
    StateCommand command;
    command.value = 1;
    EXPECT_TRUE(store.Save(&command));
    command.value = 2;
    EXPECT_TRUE(store.Save(&command));

    EXPECT_TRUE(store.Restore(&command));
    EXPECT_EQ(command.restored, 2);
    command.restored.reset();
    EXPECT_TRUE(store.Restore(&command));
    EXPECT_EQ(command.restored, 2);
    EXPECT_EQ(command.calls,
              (std::vector<std::string>{"write", "after write", "write", "after write", "read",
                                        "after read", "read", "after read"}));
}

TEST(FeatureHash, WithoutSnapshotRestoreCallsNothing)
{
    FeatureHash store;
    StateCommand command;
    EXPECT_FALSE(store.Restore(&command));
    EXPECT_TRUE(command.calls.empty());

    EXPECT_TRUE(store.Save(&command));
    EXPECT_TRUE(store.Erase(&command));
    EXPECT_FALSE(store.Erase(&command));
    EXPECT_FALSE(store.Restore(&command));
}

TEST(FeatureHash, FailedWriteStillKeepsTheModelItWroteInto)
{
    FeatureHash store;
    StateCommand command;
    command.value = 5;
    store.Save(&command);
    command.failWrite = true;
    EXPECT_TRUE(store.Save(&command));

    EXPECT_TRUE(store.Restore(&command));
    EXPECT_FALSE(command.restored); // read from the empty model, not the older one
}

} // namespace
} // namespace undoredo::impl
