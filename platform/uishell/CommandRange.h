#pragma once
// An inclusive range of command ids, the key of the host's command and command-UI tables; a
// single command is the range {id, id}. Ranges are ordered when one lies wholly before the other;
// overlapping ranges are equivalent, so a table looked up with {id, id} finds the entry whose
// range holds the id.
struct CommandRange
{
    unsigned first = 0;
    unsigned last = 0;
    CommandRange(unsigned id) : first(id), last(id) {}
    CommandRange(unsigned from, unsigned to) : first(from), last(to) {}

    friend bool operator<(const CommandRange& a, const CommandRange& b) { return a.last < b.first; }
};

struct CommandRangeLess
{
    bool operator()(const CommandRange& a, const CommandRange& b) const { return a < b; }
};
