#pragma once
// A new 3D document that the test holds through the document registrar, as an editor or a
// loader would: assembly instances that show it add their own holds, and it is deleted when the
// last hold goes (the test's at its end, or an instance's after that).
#include "modelstore3d/D3Document.h"

namespace testkit {

class HeldDocument
{
public:
    explicit HeldDocument(SysDocumentType type);
    HeldDocument(const HeldDocument&) = delete;
    HeldDocument& operator=(const HeldDocument&) = delete;
    ~HeldDocument();

    D3Document& operator*() const { return *m_document; }
    D3Document* operator->() const { return m_document; }
    D3Document* get() const { return m_document; }
    IfComponent& Top() const { return m_document->GetModel().GetTopComponent(); }

    // Gives up the test's hold now; the document lives on while others hold it.
    void Release();

private:
    D3Document* m_document;
    bool m_held = true;
};

} // namespace testkit
