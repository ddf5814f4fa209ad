#pragma once
// The model of one 3D document: its top component with its part, its naming service, and the
// lock under which controllers change it. It is the unit the change notifications describe
// (a ModelDescription). The document that owns the model (null for a model of its own, as in
// tests) is told the model at construction.
#include <cstdint>
#include <memory>
#include <mutex>

#include "basekit/SPtr.h"
#include "partmodel3d/Component.h"
#include "partmodel3d/ModelDescription.h"
#include "partmodel3d/PaIngotsContainer.h"
#include "partmodel3d/UniqueName.h"

class D3Document;

namespace model {

struct MateGroupState;

class D3Model final : public ModelDescription
{
public:
    // A model whose top component holds a new part with its system objects. An assembly's
    // model lists instances in its parts.
    explicit D3Model(D3Document* document = nullptr, bool assembly = false);
    // A model whose top component's part the file reader fills.
    D3Model(D3Document* document, PartRebuildResult::Empty, bool assembly = false);
    D3Model(const D3Model&) = delete;
    D3Model& operator=(const D3Model&) = delete;
    ~D3Model();

    Component& GetTopComponent() const { return *m_top; }
    // Another top component of this model (an embodiment's), with a new part of its own.
    SPtr<Component> MakeTopComponent();
    // The same with an empty part, which the file reader fills.
    SPtr<Component> MakeTopComponent(PartRebuildResult::Empty empty)
    {
        return SPtr<Component>(new Component(*this, nullptr, 0, empty));
    }
    PartRebuildResult& GetPart() const { return m_top->GetPart(); }
    UniqueName& GetUniqueName() { return m_names; }
    D3Document* GetDocument() const { return m_document; }
    bool IsAssembly() const { return m_assembly; }
    // Whether the document's general tolerance applies to the model's dimensions without a
    // tolerance of their own. Off for a new model; kept in memory only, like the document's
    // other 3D options (the document file does not carry it yet).
    bool GetFlagGeneralTolerance() const { return m_generalTolerance; }
    void SetFlagGeneralTolerance(bool on) { m_generalTolerance = on; }
    // The ingot definitions of the model's ingot objects.
    PaIngotsContainer& GetIngots() { return m_ingots; }
    // How many steps of changes have altered the model: every step a subscriber did not refuse
    // counts, so a reader that noted the count knows whether the model changed since.
    std::uint64_t GetChangeCount() const { return m_changeCount; }
    void NoteChanged() { ++m_changeCount; }

    // The state of the mate group between preparing a mate and confirming or cancelling it
    // (MtMateGroup.h): one mate is prepared at a time in a model.
    MateGroupState& GetMateGroupState();

    // Held by controller::impl::Lock while a controller action runs.
    std::recursive_mutex& GetMutex() { return m_mutex; }

private:
    D3Document* m_document;
    bool m_assembly;
    bool m_generalTolerance = false;
    std::uint64_t m_changeCount = 0;
    UniqueName m_names;
    PaIngotsContainer m_ingots;
    std::recursive_mutex m_mutex;
    std::shared_ptr<MateGroupState> m_mateGroupState;
    SPtr<Component> m_top;
};

} // namespace model

// The document of the component's model (null for a model without one).
D3Document* GetDocument(const IfComponent& component);
// The top component above a component (the component itself at the top; null for null).
IfComponent* GetTopComp(const IfComponent* component);
