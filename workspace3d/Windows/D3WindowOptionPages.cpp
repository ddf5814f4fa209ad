// Option pages a 3D window opens through the dialog factory of the dialog library.
#include "textbank/ResourceLoader.h"
#include "uishell/PrefDialog.h"
#include "workspace3d/Dialogs/Impl/CreateDialogs.h"
#include "workspace3d/Editor/IfD3Editor.h"
#include "workspace3d/Editor/IfD3VisualEditor.h"
#include "workspace3d/Windows/D3Window.h"

namespace {

constexpr int partDocument = 4;
constexpr int assemblyDocument = 6;

} // namespace

void D3Window::ShowOptionsPage(int captionId, std::wstring_view page)
{
    const IfD3Editor* editor = QueryInterface<IfD3Editor>(m_editor);
    if (!editor)
        return;
    // Without a factory the dialog counts as cancelled.
    if (dialogs::ICreateDialogs* factory = dialogs::Builder())
        factory->ShowOptionsPage(editor->IsAssembly() ? assemblyDocument : partDocument, captionId,
                                 page.data(), page.size(), this);
}

void D3Window::CmEmbodymentParams()
{
    Runprefdialog(
        0, 0, 0, L"embodyment",
        GetResourceLoader().GetString({}, TResId(std::string_view("IDS_SETUP_EMBODYMENT"))));
}

void D3Window::CmEmbodymentNumbers()
{
    ShowOptionsPage(dialogs::IDS_EMBODIMENT_NUMS, L"embNumbers");
}

void D3Window::CmNameInTreeFormat()
{
    ShowOptionsPage(dialogs::IDS_SETUP_DIALOG_FORMAT_NAME_BRANCH_TREE, L"currentDocument3d");
}

void D3Window::CmShowWarnings()
{
    ShowOptionsPage(dialogs::IDS_SETUP_DIALOG_FORMAT_NAME_BRANCH_TREE, L"treeModelOptions");
}
