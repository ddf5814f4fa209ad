#pragma once
// The start-up handlers of the module, run by the host at its application start in this order:
// the table of allowed process paths goes to the host's process engine, then the command
// framework copies the lists of sub-processes the engine derived from it. Both answer 1.

// Fills one table with every row, in order, and hands it whole to the host's register under the
// module's resource handle.
int RegisterProcessTree3D();

// Has the command framework take the module's lists of sub-processes from the engine.
int RegisterMainSubProcesses3D();
