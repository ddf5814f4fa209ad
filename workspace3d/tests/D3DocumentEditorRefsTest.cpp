#include "EditorFixture.h"

#include <vector>

namespace {

using EditorReferences = EditorFixture;

TEST_F(EditorReferences, AreUpdatedInTheEditDocumentOnceAtATime)
{
    std::vector<D3Document*> updated;
    auto holder = m_document->GetRefsUpdateState()->Register([&](D3Document& document) {
        updated.push_back(&document);
        m_editor->UpdateAllRefs(); // what the holder's change may ask for: no second update
    });

    m_editor->UpdateAllRefs();
    m_editor->UpdateRefOnVariables();
    EXPECT_EQ(updated, (std::vector<D3Document*>{m_document, m_document}));
}

} // namespace
