#pragma once
// A copier that a main process may hand along when it starts a new sub-process: it copies what
// the new process takes over from the process on top of the manager's stack (a measurement takes
// over the state of the previous one).
class PrProcess;

class IAdditionalCopyProc
{
public:
    virtual ~IAdditionalCopyProc() = default;
    virtual void Copy(PrProcess& target, const PrProcess& source) const = 0;
};
