#pragma once
// The slot of the dialog factory. The 3D dialogs live in the dialog library, which links against
// this one; it registers its factory once while loading, and every caller here and above asks
// the slot for it. The slot does not own the factory. UI thread only.
#include <cstddef>

namespace dialogs {

// String ids of the dialog library's resources that callers here name.
inline constexpr int IDS_SETUP_DIALOG_FORMAT_NAME_BRANCH_TREE = 30501;
inline constexpr int IDS_EMBODIMENT_NUMS = 30502;

// The dialog factory; operations are added as their callers come.
class ICreateDialogs
{
public:
    // Opens the host's options dialog for the document type (4 part, 6 assembly, 8
    // technological assembly) on the page, with the caption of the string id; the dialog's
    // result.
    virtual int ShowOptionsPage(int documentType, int captionId, const wchar_t* pageKey,
                                std::size_t keyLength, void* parent) = 0;

    virtual ~ICreateDialogs() = default;
};

// Stores the factory; a null one is reported ("(false)") and stored all the same. A second
// registration replaces the first without a word.
void SetCreateDialogs(ICreateDialogs* factory);
// The registered factory; null, reported ("(false)"), while none is registered. Callers take a
// null factory as a cancelled dialog.
ICreateDialogs* Builder();

} // namespace dialogs
