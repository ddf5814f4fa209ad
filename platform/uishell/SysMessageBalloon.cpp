#include "uishell/SysMessageBalloon.h"

#include "uishell/HostJournal.h"

void SysMessageBalloon(const std::wstring& text, const std::wstring& caption)
{
    hostjournal::Record("balloon", caption + L"|" + text);
}
