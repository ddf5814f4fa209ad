#pragma once
// The host's message box: recorded in the host journal as "messageBox" with its caption, text
// and flags; the answer is the scripted one (a number), else 1 (OK).
#include <string>

int SysMessageBox(const std::wstring& text, const std::wstring& caption, unsigned flags,
                  void* parent);
