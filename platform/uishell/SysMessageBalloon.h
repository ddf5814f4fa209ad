#pragma once
// The host's balloon message: a passing notice that asks nothing, recorded in the host journal
// as "balloon" with its text and caption.
#include <string>

void SysMessageBalloon(const std::wstring& text, const std::wstring& caption);
