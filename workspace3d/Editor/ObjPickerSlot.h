#pragma once
// The visual editor's place of its picker, and the locks through which a command puts a picker
// of its own there for a while (SetObjPicker).
//
// A lock remembers the picker it replaced; destroying the lock destroys the picker it installed
// and puts the remembered one back. Locks released in reverse order nest like a stack. A lock
// released while a later lock's picker is in the place hands its remembered picker to the lock
// that replaced its own, so the place never gets back a picker that is gone. Destroying the place
// first leaves its live locks with nothing to restore.
//
// UI thread only.
#include <memory>
#include <vector>

#include "partmodel3d/SequencingOfActions.h"
#include "workspace3d/Editor/IObjPicker.h"

class ObjPickerLockUtil;

class ObjPickerSlot
{
public:
    explicit ObjPickerSlot(std::unique_ptr<IObjPicker> picker) : m_picker(std::move(picker)) {}
    ~ObjPickerSlot();
    ObjPickerSlot(const ObjPickerSlot&) = delete;
    ObjPickerSlot& operator=(const ObjPickerSlot&) = delete;

    IObjPicker* Get() const { return m_picker.get(); }
    // Installs the picker and returns the lock that undoes it; a null picker is refused with the
    // assertion "(0)": null lock, nothing changes.
    std::unique_ptr<ISequencingOfActions> Install(std::unique_ptr<IObjPicker> picker);

private:
    friend class ObjPickerLockUtil;

    std::unique_ptr<IObjPicker> m_picker;
    std::vector<ObjPickerLockUtil*> m_locks;
};

class ObjPickerLockUtil final : public ISequencingOfActions
{
public:
    ObjPickerLockUtil(ObjPickerSlot& slot, std::unique_ptr<IObjPicker> previous,
                      const IObjPicker* installed);
    ~ObjPickerLockUtil() override;

private:
    friend class ObjPickerSlot;

    ObjPickerSlot* m_slot;
    std::unique_ptr<IObjPicker> m_previous;
    const IObjPicker* m_installed; // identity only
};
