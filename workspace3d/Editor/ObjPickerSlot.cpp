#include "workspace3d/Editor/ObjPickerSlot.h"

#include "diagkit/Assert.h"

#include <algorithm>

ObjPickerSlot::~ObjPickerSlot()
{
    for (ObjPickerLockUtil* lock : m_locks)
        lock->m_slot = nullptr;
}

std::unique_ptr<ISequencingOfActions> ObjPickerSlot::Install(std::unique_ptr<IObjPicker> picker)
{
    if (!VX_ASSERT_AS(picker, "(0)"))
        return nullptr;
    const IObjPicker* installed = picker.get();
    std::unique_ptr<IObjPicker> previous = std::exchange(m_picker, std::move(picker));
    auto lock = std::make_unique<ObjPickerLockUtil>(*this, std::move(previous), installed);
    m_locks.push_back(lock.get());
    return lock;
}

ObjPickerLockUtil::ObjPickerLockUtil(ObjPickerSlot& slot, std::unique_ptr<IObjPicker> previous,
                                     const IObjPicker* installed)
    : m_slot(&slot), m_previous(std::move(previous)), m_installed(installed)
{
}

ObjPickerLockUtil::~ObjPickerLockUtil()
{
    if (!m_slot)
        return;
    std::erase(m_slot->m_locks, this);
    if (m_slot->m_picker.get() == m_installed) {
        m_slot->m_picker = std::move(m_previous);
        return;
    }
    // A later lock replaced our picker and keeps it as its own previous one: it gets ours.
    for (ObjPickerLockUtil* later : m_slot->m_locks)
        if (later->m_previous.get() == m_installed) {
            later->m_previous = std::move(m_previous);
            return;
        }
}
