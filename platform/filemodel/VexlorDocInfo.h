#pragma once
// The document information of a document: its reading regimes, the passwords that protect
// them, and whether the document is new (made and never saved). A copy is worked on and handed
// back whole (VexlorDocument::SetDocInfo).
#include "filemodel/PasswordHolder.h"
#include "filemodel/ReadingRegimes.h"

class VexlorDocInfo
{
public:
    PasswordHolder& GetPasswordHolder() { return m_passwords; }
    const PasswordHolder& GetPasswordHolder() const { return m_passwords; }
    ReadingRegimes& GetReadingRegimes() { return m_regimes; }
    const ReadingRegimes& GetReadingRegimes() const { return m_regimes; }
    bool IsNew() const { return m_new; }
    void SetNew(bool isNew) { m_new = isNew; }

private:
    PasswordHolder m_passwords;
    ReadingRegimes m_regimes;
    bool m_new = false;
};
