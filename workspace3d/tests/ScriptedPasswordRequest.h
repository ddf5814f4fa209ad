#pragma once
// The password dialog as a user answers it: the answer and the passwords typed, and how often
// it was shown.
#include "basekit/RcBase.h"
#include "filemodel/IfPasswordRequest.h"

class ScriptedRequest final : public IfPasswordRequest, public RcBaseUnsafe
{
public:
    void* QueryInterfaceCast(unsigned) const override { return nullptr; }
    void SetDlgType(EDlgType type) override { shownType = type; }
    EDlgResult Execute(PasswordHolder&, ReadingRegimes&, ReadingRegime&, const old::string&,
                       old::string& entered, old::string& newPassword) override
    {
        ++runs;
        entered = typed;
        newPassword = typedNew;
        return answer;
    }

    EDlgResult answer = drCancel;
    old::string typed;
    old::string typedNew;
    int runs = 0;
    EDlgType shownType{};
};
