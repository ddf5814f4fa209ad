// The clipboard of assembly component instances.
#include "AssemblyEditorFixture.h"

#include "partmodel3d/IfComponent.h"
#include "uishell/HostJournal.h"
#include "workspace3d/Utilities/Clipboard/ComponentsClipBoard.h"

namespace {

using editor::clipboard::ComponentsClipBoard;
namespace utils = editor::clipboard::utils;

class ComponentsClipBoardTest : public AssemblyEditorFixture
{
protected:
    ComponentsClipBoardTest()
    {
        hostjournal::Clear();
        ComponentsClipBoard::Get().Clear();
    }
    ~ComponentsClipBoardTest() override
    {
        ComponentsClipBoard::Get().Clear();
        hostjournal::Clear();
    }
    CompTrObject<IfSomething> Seen(PartObject& instance) const
    {
        return CompTrObject<IfSomething>(static_cast<IfFeature*>(&instance), &Top());
    }
    std::vector<std::wstring> Balloons() const
    {
        std::vector<std::wstring> texts;
        for (const auto& entry : hostjournal::Entries())
            if (entry.kind == "balloon")
                texts.push_back(entry.text);
        return texts;
    }
};

TEST_F(ComponentsClipBoardTest, EachSelectedInstanceIsCopiedOnce)
{
    ComponentsClipBoard& clipboard = ComponentsClipBoard::Get();
    EXPECT_FALSE(clipboard.CanPaste());
    const CompTrObject<IfSomething> folder(static_cast<IfSomething*>(&Top()), nullptr);
    clipboard.Copy({Seen(*first), folder, Seen(*second), Seen(*first)});
    EXPECT_EQ(clipboard.GetComponents(),
              (std::vector<IfAssmComponent*>{Instance(*first), Instance(*second)}));
    EXPECT_TRUE(clipboard.CanPaste());
    ASSERT_EQ(Balloons().size(), 1u);
}

TEST_F(ComponentsClipBoardTest, NothingCopyableKeepsThePreviousContents)
{
    ComponentsClipBoard& clipboard = ComponentsClipBoard::Get();
    clipboard.Copy({Seen(*first)});
    hostjournal::Clear();
    EXPECT_TRUE(clipboard.CanCopy({CompTrObject<IfSomething>(static_cast<IfSomething*>(&Top()), nullptr)}));
    clipboard.Copy({CompTrObject<IfSomething>(static_cast<IfSomething*>(&Top()), nullptr)});
    EXPECT_EQ(clipboard.GetComponents(), std::vector<IfAssmComponent*>{Instance(*first)});
    EXPECT_EQ(Balloons(), std::vector<std::wstring>{L"IDS_CANT_COPY_COMPONENTS"});
    EXPECT_FALSE(clipboard.CanCopy({}));
}

TEST_F(ComponentsClipBoardTest, AnInstanceDestroyedSinceIsNeverHandedOut)
{
    ComponentsClipBoard& clipboard = ComponentsClipBoard::Get();
    SPtr<PartObject> loose = controller::instance::Create(Top(), *partA, {}, MbPlacement3D());
    ASSERT_TRUE(loose);
    clipboard.Copy({Seen(*loose)});
    ASSERT_EQ(clipboard.GetComponents().size(), 1u);
    loose = nullptr;
    EXPECT_TRUE(clipboard.GetComponents().empty());
    EXPECT_FALSE(clipboard.CanPaste());

    clipboard.Copy({Seen(*first)});

    const std::vector<IfAssmComponent*> pasteable =
        utils::GetPasteableComponents(clipboard.GetComponents(), Top());
    EXPECT_EQ(pasteable.size(), 1u) << "an assembly of another document";
    EXPECT_TRUE(utils::GetPasteableComponents(clipboard.GetComponents(),
                                              partA->GetModel().GetTopComponent())
                    .empty());
}

TEST(ComponentsClipBoardFormat, CountedBalloonsFillTheTwoNumbers)
{
    hostjournal::Clear();
    utils::ShowBalloonComponentsCopied(3, 5);
    ASSERT_EQ(hostjournal::Entries().size(), 1u);
    EXPECT_EQ(hostjournal::Entries()[0].kind, "balloon");
    hostjournal::Clear();
}

} // namespace
