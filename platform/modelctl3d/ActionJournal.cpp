#include "modelctl3d/ActionJournal.h"

#include <algorithm>
#include <mutex>
#include <optional>

#include "basekit/Utf8.h"
#include "diagkit/Assert.h"
#include "partmodel3d/IfFeature.h"

namespace controller::journal {

namespace {
std::mutex journalMutex;
std::optional<std::vector<Entry>> entries; // engaged while a recording lives
std::vector<ChangeMark*> openChanges;      // under journalMutex
} // namespace

Recording::Recording()
{
    const std::lock_guard lock(journalMutex);
    VX_ASSERT(!entries);
    entries.emplace();
}

Recording::~Recording()
{
    const std::lock_guard lock(journalMutex);
    entries.reset();
}

std::vector<Entry> Recording::Entries() const
{
    const std::lock_guard lock(journalMutex);
    return entries ? *entries : std::vector<Entry>{};
}

void Recording::Clear()
{
    const std::lock_guard lock(journalMutex);
    if (entries)
        entries->clear();
}

bool IsRecording()
{
    const std::lock_guard lock(journalMutex);
    return entries.has_value();
}

void Write(Entry entry)
{
    const std::lock_guard lock(journalMutex);
    if (entries)
        entries->push_back(std::move(entry));
}

std::string Names(const std::vector<IfFeature*>& features)
{
    std::string out;
    for (const IfFeature* feature : features)
        out += (out.empty() ? "" : ",") + Name(feature);
    return out;
}

std::string Name(const IfSomething* object)
{
    const IfFeature* feature = QueryInterface<IfFeature>(object);
    if (!feature)
        return "null";
    return strings::ToUtf8(feature->GetFeatureName());
}

ChangeMark::ChangeMark()
{
    const std::lock_guard lock(journalMutex);
    openChanges.push_back(this);
}

ChangeMark::~ChangeMark()
{
    const std::lock_guard lock(journalMutex);
    std::erase(openChanges, this);
}

bool ChangeMark::IsAborted() const
{
    const std::lock_guard lock(journalMutex);
    return m_aborted;
}

bool ChangeMark::IsOpen()
{
    const std::lock_guard lock(journalMutex);
    return !openChanges.empty();
}

void ChangeMark::AbortOpen()
{
    const std::lock_guard lock(journalMutex);
    for (ChangeMark* mark : openChanges)
        mark->m_aborted = true;
}

} // namespace controller::journal
