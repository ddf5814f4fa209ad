#include "filedialogs/SelectFileName.h"

#include "uishell/HostJournal.h"

namespace opensave {
bool SelectFileName(std::wstring& name, const SelectFileRequest& request)
{
    hostjournal::Record("selectFile",
                        std::wstring(request.mode == DialogMode::open ? L"open" : L"save") + L"|" +
                            request.filter + L"|" + name);
    const auto answer = hostjournal::NextAnswer("selectFile");
    if (!answer || answer->empty())
        return false;
    name = *answer;
    return true;
}
} // namespace opensave
