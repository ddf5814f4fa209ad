#include "cmdengine/PrTrace.h"

std::string ToString(const PrTraceEntry& entry)
{
    static const char* const names[] = {"run",     "activate", "deactivate", "state",
                                        "prompt",  "input",    "command",    "message",
                                        "dropped", "reduce",   "stop"};
    return std::string(names[entry.kind]) + " " + std::to_string(entry.process) + " " +
           std::to_string(entry.value);
}
