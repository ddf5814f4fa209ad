#pragma once
// The hand-over of parameters between the commands of a group: when the user leaves one command
// for another of the same group, the new command may start from the object the previous one was
// working on, which the document's process manager keeps (PrPartialCopySource). Every 3D main
// process hands each sub-process it starts to ParameterPassingBetweenProcesses3D.
#include "basekit/IfSomething.h"

class IAdditionalCopyProc;
class PrManager;
class PrProcess;

// What a command process answers when it is handed the stored object: it copies the object's
// parameters into its own object and answers the state to start from (-1: none). The take-process
// base of commands implements it.
class ParameterPassingTarget
{
public:
    virtual ~ParameterPassingTarget() = default;
    virtual int ParameterPassingBetweenProcesses(IfSomething& source) = 0;
};

// Nothing for a null process or one that takes no partial copying of properties (the stored
// object then stays for a later process). Otherwise a ParameterPassingTarget of the stored
// object's group receives the object and starts in the state it answers; the copier, when given,
// copies from the process on top of the manager's stack; and the manager forgets the object.
void ParameterPassingBetweenProcesses3D(PrProcess* process, PrManager* manager,
                                        IAdditionalCopyProc* copy);
