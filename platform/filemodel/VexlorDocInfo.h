#pragma once
// The document information of a document: its reading regimes and the passwords that protect
// them. A copy is worked on and handed back whole (VexlorDocument::SetDocInfo).
#include "filemodel/PasswordHolder.h"
#include "filemodel/ReadingRegimes.h"

class VexlorDocInfo
{
public:
    PasswordHolder& GetPasswordHolder() { return m_passwords; }
    const PasswordHolder& GetPasswordHolder() const { return m_passwords; }
    ReadingRegimes& GetReadingRegimes() { return m_regimes; }
    const ReadingRegimes& GetReadingRegimes() const { return m_regimes; }

private:
    PasswordHolder m_passwords;
    ReadingRegimes m_regimes;
};
