#include "filedialogs/MenuCommand.h"
#include "prefstore/CfgOpt3D.h"
#include "uishell/HostJournal.h"
#include "workspace3d/Dialogs/Utils.h"

namespace dialogs::utils {

bool SetSaveAsDetailOptions(bool detail)
{
    GetCfgOpt3D().saveAsOptions.SaveAs(detail);
    opensave::SetMenuCommand(0);
    hostjournal::Record("saveAsOptions", detail ? L"detail" : L"assembly");
    const std::optional<std::wstring> answer = hostjournal::NextAnswer("saveAsOptions");
    return answer && *answer == L"1";
}

} // namespace dialogs::utils
