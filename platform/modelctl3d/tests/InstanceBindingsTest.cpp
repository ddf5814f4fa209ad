// Deleting the bindings of instances to their sources and making instances local.
#include "AssemblyFixture.h"

#include <memory>
#include <string>
#include <vector>

#include "modelctl3d/InstanceBindings.h"
#include "modelctl3d/InstanceStates.h"
#include "modelstore3d/DocumentFile.h"
#include "partmodel3d/D3Model.h"
#include "partmodel3d/InstanceObject.h"
#include "partmodel3d/PartDump.h"

namespace testing_model {
namespace {

using controller::RunLocked;

class InstanceBindings : public AssemblyFixture
{
protected:
    void SetUp() override
    {
        for (int i = 0; i < 2; ++i) {
            objects.push_back(Insert(assembly.Top(), *part));
            ASSERT_TRUE(objects.back());
            instances.push_back(Instance(*objects.back()));
        }
        ASSERT_EQ(RunLocked(controller::instance::ChangeObserveSourceFile(*instances[0], true)), 1);
        other = Insert(subAssembly.Top(), *part);
        ASSERT_TRUE(other);
    }

    const model::instance::Source& SourceOf(std::size_t i) const
    {
        return *model::instance::GetSource(*objects[i]);
    }

    // The assembly written in the current format and read again; the earlier format refuses it.
    d3doc::file::Opened Reopened() const
    {
        std::vector<std::byte> bytes;
        EXPECT_EQ(d3doc::file::Serialise(*assembly, bytes, 9).error,
                  d3doc::file::Error::notSavable);
        EXPECT_EQ(d3doc::file::WhatFormatCannotKeep(*assembly, 9),
                  std::vector{d3doc::file::Unkept::assemblyExtras});
        EXPECT_TRUE(d3doc::file::Serialise(*assembly, bytes));
        d3doc::file::Opened opened = d3doc::file::Deserialise(bytes);
        EXPECT_TRUE(opened.warnings.empty());
        return opened;
    }

    std::vector<SPtr<PartObject>> objects;
    std::vector<IfAssmComponent*> instances;
    SPtr<PartObject> other;
};

const model::instance::Source& ReadSource(const D3Document& document, std::size_t i)
{
    return *model::instance::GetSource(*document.GetModel().GetPart().GetInstances().at(i));
}

TEST_F(InstanceBindings, DeletedBindingsLeaveInstancesShowingNothingAndTheFileKeepsThem)
{
    ASSERT_EQ(RunLocked(controller::instance::DeleteBind(assembly.Top(), instances)), 1);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(instances[i]->GetSourceComponent(), nullptr) << i;
        EXPECT_TRUE(SourceOf(i).fileName.empty()) << i;
        EXPECT_FALSE(instances[i]->IsObserveSourceFile()) << i;
    }
    const d3doc::file::Opened opened = Reopened();
    ASSERT_TRUE(opened.document) << opened.result.text;
    for (std::size_t i = 0; i < 2; ++i) {
        const model::instance::Source& read = ReadSource(*opened.document, i);
        EXPECT_FALSE(read.top || read.local) << i;
        EXPECT_TRUE(read.fileName.empty()) << i;
    }
}

TEST_F(InstanceBindings, LocalInstancesShareOneCopyOfTheirSourceThatNoFileHolds)
{
    ASSERT_EQ(RunLocked(controller::instance::MakeInstancesLocal(assembly.Top(), instances)), 1);
    IfComponent* shown = instances[0]->GetSourceComponent();
    ASSERT_TRUE(shown);
    EXPECT_EQ(instances[1]->GetSourceComponent(), shown) << "one copy for one source";
    const D3Document* copy = GetDocument(*shown);
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, part.get());
    EXPECT_TRUE(copy->GetFileName().empty());
    EXPECT_FALSE(instances[0]->IsObserveSourceFile());
    EXPECT_EQ(Instance(*other)->GetSourceComponent(), &part.Top()) << "another assembly's stays";

    const d3doc::file::Opened opened = Reopened();
    ASSERT_TRUE(opened.document) << opened.result.text;
    const model::instance::Source& first = ReadSource(*opened.document, 0);
    ASSERT_TRUE(first.top && first.local);
    EXPECT_EQ(ReadSource(*opened.document, 1).top, first.top) << "still one copy";
    const D3Document* read = GetDocument(*first.top);
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->GetFileName().empty());
    EXPECT_NE(read, copy);
    EXPECT_EQ(model::DumpPart(read->GetModel().GetPart()),
              model::DumpPart(copy->GetModel().GetPart()));
}

// Each assembly shows the one before it as a local source: the file keeps 16 levels of local
// sources inside local sources, and refuses to write a 17th rather than write what it could not
// read.
TEST_F(InstanceBindings, LocalSourcesNestedDeeperThanTheFileReadsAreNotWritten)
{
    std::vector<std::unique_ptr<testkit::HeldDocument>> levels;
    D3Document* shown = part.get();
    std::vector<std::byte> bytes;
    for (int level = 1; level <= 17; ++level) {
        SCOPED_TRACE(level);
        levels.push_back(std::make_unique<testkit::HeldDocument>(SysDocumentType::dt_3DAssembly));
        testkit::HeldDocument& next = *levels.back();
        SPtr<PartObject> object = Insert(next.Top(), *shown);
        ASSERT_TRUE(object);
        ASSERT_EQ(RunLocked(controller::instance::MakeInstancesLocal(next.Top(), {Instance(*object)})),
                  1);
        shown = next.get();
        const d3doc::file::Result written = d3doc::file::Serialise(*next, bytes);
        if (level <= 16) {
            ASSERT_TRUE(written) << std::string(written.text.begin(), written.text.end());
            EXPECT_TRUE(d3doc::file::Deserialise(bytes).document);
        } else {
            EXPECT_EQ(written.error, d3doc::file::Error::notSavable);
            EXPECT_TRUE(bytes.empty());
        }
    }
}

TEST_F(InstanceBindings, InstancesOfAnotherAssemblyAreRefusedWithNothingChanged)
{
    const std::vector<IfAssmComponent*> mixed{instances[0], Instance(*other)};
    EXPECT_EQ(RunLocked(controller::instance::DeleteBind(assembly.Top(), mixed)), 0);
    EXPECT_EQ(RunLocked(controller::instance::MakeInstancesLocal(assembly.Top(), mixed)), 0);
    EXPECT_EQ(instances[0]->GetSourceComponent(), &part.Top());
    EXPECT_TRUE(instances[0]->IsObserveSourceFile());
}

} // namespace
} // namespace testing_model
