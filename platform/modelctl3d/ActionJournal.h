#pragma once
// The journal of controller actions, for tests: while a Recording lives, every action the
// runners perform is written down with its name and arguments (as its controller described it;
// empty for an action its controller did not describe), its result, whether it threw, whether
// the lock of all its models was held by the running thread, and whether a change scope of an
// editor (the sequencing object of IfD3Editor::BeginChange) was open. Off otherwise; one
// recording at a time.
#include <string>
#include <vector>

class IfFeature;
class IfSomething;

namespace controller::journal {

struct Entry
{
    std::string name;
    std::vector<std::string> arguments;
    int result = 0;
    bool threw = false;
    bool locked = false;
    bool inChange = false;

    bool operator==(const Entry&) const = default;
};

class Recording
{
public:
    Recording();
    ~Recording();
    Recording(const Recording&) = delete;
    Recording& operator=(const Recording&) = delete;

    std::vector<Entry> Entries() const;
    void Clear();
};

bool IsRecording();
void Write(Entry entry);

// How descriptions write objects: user names in UTF-8 joined by ",", "null" for none; flags as
// "1" or "0".
std::string Names(const std::vector<IfFeature*>& features);
std::string Name(const IfSomething* object);
inline std::string Flag(bool value)
{
    return value ? "1" : "0";
}

// Held by an editor's change scope for its life: the journal tells actions run inside one, and
// a runner that stops an action's exception marks the open scopes aborted, so that a change
// left half made is not kept as an undo step (as if the exception had passed through them).
class ChangeMark
{
public:
    ChangeMark();
    ~ChangeMark();
    ChangeMark(const ChangeMark&) = delete;
    ChangeMark& operator=(const ChangeMark&) = delete;

    bool IsAborted() const;

    static bool IsOpen();
    static void AbortOpen();

private:
    bool m_aborted = false;
};

} // namespace controller::journal
