#pragma once
// An object that stands for one body of a part (a shell thread): the thread itself, or what the
// trees and picks make of it. The host knows the interface only by its number and its role.
#include "basekit/IfSomething.h"
#include "partmodel3d/InterfaceIds.h"

// No shell thread (the whole component, where callers take a thread id).
inline constexpr unsigned noShellThread = 0xFFFFFFFFu;

class IfShellThreadWrapper : public IfSomething
{
public:
    static constexpr unsigned InterfaceId = iid::ShellThreadWrapper;

    // The id of the thread in its part's DetailSolid.
    virtual unsigned GetShellThreadId() const = 0;
};
