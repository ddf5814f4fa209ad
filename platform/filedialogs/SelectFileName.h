#pragma once
// The host's open and save dialogs. The dialog is recorded in the host journal as "selectFile"
// ("open" or "save", the filter, the initial name) and answered by the scripted file name; an
// empty answer or none is a cancel.
#include "textbank/ResourceModuleHandle.h"

#include <string>

namespace opensave {
enum class DialogMode { save = 0, open = 1 };

struct SelectFileRequest
{
    int fileKind = 0;
    DialogMode mode = DialogMode::open;
    std::wstring defaultExtension;
    std::wstring filter;
    ResourceModuleHandle module;
    void* owner = nullptr;
};

// `name` holds the initial name and receives the chosen one; true when the user confirmed.
bool SelectFileName(std::wstring& name, const SelectFileRequest& request);
} // namespace opensave
