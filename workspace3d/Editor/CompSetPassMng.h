#pragma once
// Runs the password dialogs of a document's reading regimes (component sets) and applies their
// answers to the document's password holder; a password operation on a system regime (indexes 0
// to 4) is carried over to the other system regimes, and on request to the user regimes.
//
// Access without a password (answer 3 of the dialog) is granted only where the holder allows
// it: for a regime without a password, or while the holder is logged in with root access. The
// dialog decides nothing on its own.
//
// Holds the holder and the regimes without owning them, and one reference on the request.
#include "basekit/OldString.h"
#include "basekit/SPtr.h"
#include "filemodel/IfPasswordRequest.h"

class PasswordHolder;
class ReadingRegimes;
struct ReadingRegime;

class CompSetPassMng
{
public:
    CompSetPassMng(PasswordHolder& holder, ReadingRegimes& regimes, const old::string& password,
                   IfPasswordRequest* request);
    CompSetPassMng(const CompSetPassMng&) = delete;
    CompSetPassMng& operator=(const CompSetPassMng&) = delete;
    ~CompSetPassMng();

    // Rebinds the manager as the constructor binds it; the previous request is released.
    void Init(PasswordHolder& holder, ReadingRegimes& regimes, const old::string& password,
              IfPasswordRequest* request);

    // Whether the user regimes are to lose their protection with a system regime's: only for a
    // removal, when some user regime has a password, and the user answers Yes.
    bool NeedUnprotectUserRR(IfPasswordRequest::EDlgType type) const;

    // Carries an operation done on a system regime over to the other system regimes (and to
    // the user regimes when withUserRegimes points to true, or the user agrees to it for a
    // removal when it is null). Nothing for a user regime.
    void SysRRPassMng(const ReadingRegime& regime, IfPasswordRequest::EDlgType type,
                      IfPasswordRequest::EDlgResult result, const old::string& password,
                      bool* withUserRegimes);

    // Runs the dialog of the kind for the regime and applies the answer; whether it was applied.
    bool EvCompSetPassMng(ReadingRegime& regime, IfPasswordRequest::EDlgType type,
                          IfPasswordRequest::EDlgResult* result, bool login);
    // The same for the regime at the index; false without a dialog for an index out of range.
    bool EvCompSetPassMng(int index, IfPasswordRequest::EDlgType type,
                          IfPasswordRequest::EDlgResult* result, bool login);
    // Applies a dialog's answer (the entered and the new password) to the holder.
    bool EvCompSetPassMng(const ReadingRegime& regime, const old::string& password,
                          const old::string& newPassword, IfPasswordRequest::EDlgType type,
                          IfPasswordRequest::EDlgResult& result, bool login);

private:
    // Asks whether the user regimes lose their protection too (the question is the library's).
    static bool AskUnprotectUserRegimes();
    bool AnyUserRegimeProtected() const;

    PasswordHolder* m_passHolder = nullptr;
    ReadingRegimes* m_readingReg = nullptr;
    old::string m_password;
    SPtr<IfPasswordRequest> m_req;
};
