#pragma once
// The password dialog of reading regimes, as the dialog factory makes it: told the kind of
// dialog, it runs it for a regime and fills the entered and the new password. Counted.
#include "basekit/IfSomething.h"
#include "basekit/OldString.h"

class PasswordHolder;
class ReadingRegimes;
struct ReadingRegime;

class IfPasswordRequest : public IfSomething
{
public:
    // 1 enter a password to read, 2 protect, 3 remove the protection, 4 change the password.
    enum EDlgType : int {
        dtEnter = 1,
        dtProtect = 2,
        dtUnprotect = 3,
        dtChange = 4,
    };
    // 0 cancelled, 1 confirmed with a password, 2 log out, 3 confirmed without a password.
    enum EDlgResult : int {
        drCancel = 0,
        drPassword = 1,
        drLogout = 2,
        drNoPassword = 3,
    };

    virtual void SetDlgType(EDlgType type) = 0;
    // Runs the dialog. The regime may be changed by it; `password` is the one the caller was
    // given, `entered` and `newPassword` receive what the user typed.
    virtual EDlgResult Execute(PasswordHolder& holder, ReadingRegimes& regimes,
                               ReadingRegime& regime, const old::string& password,
                               old::string& entered, old::string& newPassword) = 0;
};
