#pragma once
// The 2D designation library's changer of an unspecified-roughness sign: an edited copy of the
// sign (or of an empty one when there is none yet), changed by the sign's text and its value,
// or in the host's sign dialog, and written into a sign when the caller applies it.
//
// The dialog is the host's: it is recorded in the host journal as "specRoughDialog" with the
// sign's text and value, and answers "<kind>|<value>" (kind 0-2) when the person confirms;
// no answer, or one not of that form, is a cancel and changes nothing.
#include <memory>
#include <string>

#include "draft2d/MdSpecRoughObj.h"

class SpecRoughChanger
{
public:
    explicit SpecRoughChanger(const MdSpecRoughObj* sign);

    bool EditInDialog(void* owner);
    // Whether the edited sign differs from the one the changer started from.
    bool IsChanged() const { return !(m_edited == m_initial); }
    bool IsEmpty() const { return m_edited.IsEmpty(); }

    unsigned GetSignCount() const { return MdSpecRoughObj::signCount; }
    // The text of the index-th kind; empty outside 0-2.
    std::wstring GetSignText(unsigned index) const;
    unsigned GetSignIndex() const { return m_edited.sign; }
    // The kind whose text is given; a text of no kind leaves the kind as it is.
    void SetSign(const std::wstring& text);

    const std::wstring& GetValue() const { return m_edited.value; }
    void SetValue(const std::wstring& value) { m_edited.value = value; }

    const MdSpecRoughObj& GetEdited() const { return m_edited; }
    void WriteTo(MdSpecRoughObj& sign) const { sign = m_edited; }

private:
    MdSpecRoughObj m_initial;
    MdSpecRoughObj m_edited;
};

// A changer of the sign (null: none yet, an empty one is edited).
std::unique_ptr<SpecRoughChanger> CreateSpecRoughChanger(const MdSpecRoughObj* sign);
