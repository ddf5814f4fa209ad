#pragma once
// The reference target of a system property of a product-data information object in a 3D
// document, for the host's reference dialog: the reference the property holds (read once, when
// the target is made), the property's value as the reference gives it and the state of its
// expression.
#include <memory>
#include <optional>
#include <string>

#include "prodmeta/RefTarget.h"

class D3Document;

namespace refSystem::refDlg {

class MetaDataRefTarget3D final : public RefTarget
{
public:
    MetaDataRefTarget3D(D3Document& document, const FullPropertyPath& path,
                        unsigned long propertyType, bool editable);

    std::pair<RefAddress, std::optional<std::wstring>> GetTargetAddress() const override
    {
        return {m_address, m_sourceFile};
    }
    bool HasAddress() const override { return !m_address.IsEmpty(); }
    bool IsEditable() const override { return m_editable; }
    bool GetExtraFlag() const override { return m_extra; }
    bool IsAvailable() const override { return true; }
    void MakeValueText(std::wstring& line) const override;
    int GetExpressionState() const override;
    bool IsSameObject(const std::string& key) const override { return key == m_objectKey; }
    bool IsSameProperty(unsigned long type) const override { return type == m_propertyType; }
    int GetPropertyKindState() const override;

private:
    const ProductInfObj* Object() const;

    D3Document& m_document;
    RefAddress m_address;
    std::optional<std::wstring> m_sourceFile;
    std::string m_objectKey;
    unsigned long m_propertyType;
    std::wstring m_propertyPath;
    bool m_extra = false;
    bool m_editable;
};

} // namespace refSystem::refDlg
