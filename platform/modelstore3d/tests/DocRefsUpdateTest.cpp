#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "modelstore3d/D3Document.h"

namespace {

class DocumentReferences : public ::testing::Test
{
protected:
    std::unique_ptr<D3Document> document = D3Document::Create(SysDocumentType::dt_3DPart);
    DocRefsUpdateState& state = *document->GetRefsUpdateState();
    std::vector<int> calls;
};

TEST_F(DocumentReferences, EveryHolderRunsOnceInTheOrderItRegistered)
{
    auto first = state.Register([&](D3Document& d) {
        EXPECT_EQ(&d, document.get());
        EXPECT_TRUE(state.IsUpdating());
        calls.push_back(1);
    });
    auto second = state.Register([&](D3Document&) { calls.push_back(2); });

    document->UpdateAllRefs();
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    EXPECT_FALSE(state.IsUpdating());

    second.reset();
    document->UpdateAllRefs();
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 1})) << "a dropped handle unregisters its holder";
}

TEST_F(DocumentReferences, AnUpdateAskedForDuringAnUpdateStartsNone)
{
    auto holder = state.Register([&](D3Document& d) {
        calls.push_back(1);
        d.UpdateAllRefs();
    });
    document->UpdateAllRefs();
    EXPECT_EQ(calls, (std::vector<int>{1}));
}

TEST_F(DocumentReferences, HoldersChangedDuringAnUpdateCountFromTheNextOne)
{
    std::shared_ptr<void> late;
    std::shared_ptr<void> second;
    auto first = state.Register([&](D3Document&) {
        calls.push_back(1);
        second.reset(); // not run in this update any more
        if (!late)
            late = state.Register([&](D3Document&) { calls.push_back(3); });
    });
    second = state.Register([&](D3Document&) { calls.push_back(2); });

    document->UpdateAllRefs();
    EXPECT_EQ(calls, (std::vector<int>{1}));
    document->UpdateAllRefs();
    EXPECT_EQ(calls, (std::vector<int>{1, 1, 3}));
}

TEST_F(DocumentReferences, AHolderThatThrowsEndsTheUpdate)
{
    auto failing = state.Register([&](D3Document&) { throw std::runtime_error("lost source"); });
    EXPECT_THROW(document->UpdateAllRefs(), std::runtime_error);
    EXPECT_FALSE(state.IsUpdating()) << "later updates still run";
}

TEST_F(DocumentReferences, AHandleMayOutliveItsDocument)
{
    auto holder = state.Register([&](D3Document&) { calls.push_back(1); });
    document.reset();
    holder.reset();
    EXPECT_TRUE(calls.empty());
}

} // namespace
