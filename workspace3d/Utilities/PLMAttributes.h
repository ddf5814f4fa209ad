#pragma once
// Product-data (PLM) attributes of model objects, kept in one process-wide table keyed by the
// object's key. A handle holds only the key; reading never creates an entry (a key without one
// reads as the defaults: states 0, texts empty), writing creates it from the defaults first.
// Writes under an empty key are dropped. Entries are never removed: they outlive the documents.
// UI thread only; the table itself is not locked.
#include "workspace3d/Utilities/PLMEnums.h"

#include "partmodel3d/CompTrObject.h"

#include <optional>
#include <string>

namespace PLM {

struct AttributeValues
{
    PLMStatusEnum status = plmStatusNotSet;
    PLMChangesEnum changes = plmChangesNotSet;
    PLMCompositionEnum composition = plmCompositionNotSet;
    std::wstring version;
    std::wstring author;
    std::wstring blocked;
    std::wstring session;
    std::wstring accessLevel;
    std::wstring condition;
};

class Attributes
{
public:
    explicit Attributes(const std::wstring& key);

    // A handle on the key, none for an empty key; looks nothing up.
    static std::optional<Attributes> Get(const std::wstring& key);
    // A handle on the key of a picked object, none where it has none: a component's own key,
    // the key that a copy of another product gives in the pick's component, or the key of the
    // first object of a tree branch that stands for objects. Looks nothing up either.
    static std::optional<Attributes> Get(CompTrObject<IfSomething> object);

    void SetPLMStatus(PLMStatusEnum status);
    void SetPLMChanges(PLMChangesEnum changes);
    void SetPLMComposition(PLMCompositionEnum composition);
    void SetVersion(const std::wstring& text);
    void SetAuthor(const std::wstring& text);
    void SetBlocked(const std::wstring& text);
    void SetSession(const std::wstring& text);
    void SetAccessLevel(const std::wstring& text);
    void SetCondition(const std::wstring& text);

    PLMStatusEnum GetPLMStatus() const;
    PLMChangesEnum GetPLMChanges() const;
    PLMCompositionEnum GetPLMComposition() const;
    std::wstring GetVersion() const;
    std::wstring GetAuthor() const;
    std::wstring GetBlocked() const;
    std::wstring GetSession() const;
    std::wstring GetAccessLevel() const;
    std::wstring GetCondition() const;

    // The key's values, or the defaults; valid until the library unloads.
    const AttributeValues& GetValues() const;

private:
    template <class T>
    void Write(T AttributeValues::*field, const T& value);

    std::wstring m_key;
};

} // namespace PLM
