#pragma once
// The engine's trace: what it did to which process, in order, for tests to read.
#include <cstdint>
#include <string>

struct PrTraceEntry
{
    enum Kind {
        run, // value 1 started, 0 its Run failed
        activate,
        deactivate,
        state,   // value: the state entered
        prompt,  // value: the prompt's resource id
        input,   // value: the input code
        command, // value: the command id (process 0: the manager)
        message, // value: the message id
        dropped, // a posted message whose view was closed; value: the message id
        reduce,  // value 1 applied, 0 the object was not made, -1 refused (not a reduce row)
        stop,
    };

    Kind kind;
    unsigned process = 0;
    std::int64_t value = 0;

    bool operator==(const PrTraceEntry&) const = default;
};

std::string ToString(const PrTraceEntry& entry);
