#include "workspace3d/Utilities/LoadComponentsSet.h"

#include <gtest/gtest.h>

#include "filemodel/VexDocEditorRegistrar.h"
#include "testkit/HeldDocument.h"
#include "workspace3d/Editor/CreateD3DocEditor.h"
#include "workspace3d/Editor/D3AssemblyEditor.h"
#include "workspace3d/Editor/ID3EditorEvents.h"
#include "workspace3d/tests/ScriptedPasswordRequest.h"

namespace {

class LoadComponentsSetTest : public ::testing::Test
{
protected:
    LoadComponentsSetTest()
    {
        user = assembly->GetDocInfo()->GetReadingRegimes().Add(L"user");
        PasswordHolder& holder = assembly->GetDocInfo()->GetPasswordHolder();
        EXPECT_TRUE(holder.Protect(Key(user), L"secret", L"", false));
        editor->Events().AddBeginLoadComponentsSetHandler(
            L"test", [this](int regime) {
                asked.push_back(regime);
                return allow;
            });
        editor->Events().AddLoadComponentsSetHandler(
            L"test", [this](int regime) { loaded.push_back(regime); });
    }

    double Key(std::size_t index) const
    {
        return assembly->GetDocInfo()->GetReadingRegimes().Get(index)->key;
    }
    std::size_t Current() const { return assembly->GetDocInfo()->GetReadingRegimes().Current(); }
    bool Load(std::size_t index, IfPasswordRequest::EDlgResult answer, const wchar_t* typed = L"")
    {
        request->answer = answer;
        request->typed = typed;
        return editor::utils::LoadComponentsSet(*assembly, static_cast<int>(index), request.get());
    }

    testkit::HeldDocument assembly{SysDocumentType::dt_3DAssembly};
    SPtr<D3AssemblyEditor> editor = SPtr<D3AssemblyEditor>::Adopt(CreateD3DocEditor(assembly.get()));
    SPtr<ScriptedRequest> request{new ScriptedRequest};
    std::size_t user = 0;
    bool allow = true;
    std::vector<int> asked;
    std::vector<int> loaded;
};

TEST_F(LoadComponentsSetTest, ASetWithoutPasswordIsSwitchedTo)
{
    EXPECT_TRUE(Load(2, IfPasswordRequest::drPassword));
    EXPECT_EQ(Current(), 2u);
    EXPECT_EQ(request->shownType, IfPasswordRequest::dtEnter);
    EXPECT_EQ(asked, std::vector<int>{2});
    EXPECT_EQ(loaded, std::vector<int>{2});
}

TEST_F(LoadComponentsSetTest, WrongPasswordsNeverOpenAProtectedSet)
{
    for (const auto& [answer, typed] :
         {std::pair{IfPasswordRequest::drPassword, L"wrong"},
          std::pair{IfPasswordRequest::drNoPassword, L""},
          std::pair{IfPasswordRequest::drCancel, L"secret"}}) {
        EXPECT_FALSE(Load(user, answer, typed)) << typed;
        EXPECT_EQ(Current(), 0u);
        EXPECT_FALSE(assembly->GetDocInfo()->GetPasswordHolder().IsLoginTo(Key(user), false));
    }
    EXPECT_TRUE(asked.empty());

    EXPECT_TRUE(Load(user, IfPasswordRequest::drPassword, L"secret"));
    EXPECT_EQ(Current(), user);
    EXPECT_TRUE(assembly->GetDocInfo()->GetPasswordHolder().IsLoginTo(Key(user), false));
}

TEST_F(LoadComponentsSetTest, RefusalsChangeNothing)
{
    EXPECT_FALSE(editor::utils::LoadComponentsSet(*assembly, 2, nullptr));
    EXPECT_FALSE(Load(99, IfPasswordRequest::drPassword));
    EXPECT_EQ(request->runs, 0);
    allow = false;
    EXPECT_FALSE(Load(2, IfPasswordRequest::drPassword));
    EXPECT_EQ(asked, std::vector<int>{2});
    EXPECT_TRUE(loaded.empty());
    EXPECT_EQ(Current(), 0u);
}

} // namespace
