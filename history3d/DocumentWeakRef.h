#pragma once
// A weak reference to a 3D document: the document pointer with a weak hold on the document's
// alive token. It never keeps the document alive; it tells whether the document still exists
// before anyone uses the pointer. Copies share the token.
#include <memory>

class D3Document;

namespace undoredo {

class DocumentWeakRef
{
public:
    DocumentWeakRef() = default;
    // Gives the document its alive token when it has none yet. A null document gives an empty
    // reference, which is never alive.
    explicit DocumentWeakRef(D3Document* document);

    bool IsAlive() const { return m_document != nullptr && !m_token.expired(); }
    // The document while it is alive, else null.
    D3Document* Get() const { return IsAlive() ? m_document : nullptr; }

private:
    D3Document* m_document = nullptr;
    std::weak_ptr<bool> m_token;
};

} // namespace undoredo
