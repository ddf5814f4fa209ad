#pragma once
// The target the host's reference dialog works on: one property whose reference the person
// picks or edits.
#include <optional>
#include <string>

#include "prodmeta/ProductReferences.h"

// A property of an information object: the object's key in its text form and the property's
// path.
struct FullPropertyPath
{
    std::string objectKey;
    std::wstring path;
};

namespace refSystem::refDlg {

class RefTarget
{
public:
    virtual ~RefTarget() = default;

    // The reference the property holds, and the file it points into when it names one.
    virtual std::pair<RefAddress, std::optional<std::wstring>> GetTargetAddress() const = 0;
    virtual bool HasAddress() const = 0;
    virtual bool IsEditable() const = 0;
    virtual bool GetExtraFlag() const = 0;
    virtual bool IsAvailable() const = 0;
    // The property's current value as the reference gives it, into a line of text.
    virtual void MakeValueText(std::wstring& line) const = 0;
    // 0 valid, 1 cyclic, 2 invalid.
    virtual int GetExpressionState() const = 0;
    virtual bool IsSameObject(const std::string& key) const = 0;
    virtual bool IsSameProperty(unsigned long type) const = 0;
    // 2, 1 or 0 by the kind of the property in the product data's descriptions.
    virtual int GetPropertyKindState() const = 0;
};

} // namespace refSystem::refDlg
