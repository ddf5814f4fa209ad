#pragma once
// One embodiment of a document as the embodiment controllers announce it: the document that owns
// it, its marking, its top component (the embodiment object) and its path in the document's
// embodiments. An embodiment being added has its path once it is in the document (empty until
// then, as the main embodiment's is). Counted: subscribers keep it past the notification.
#include "basekit/RcBase.h"
#include "basekit/SPtr.h"
#include "geomix/MbPath.h"
#include "modelstore3d/VariantMarking.h"
#include "partmodel3d/Component.h"

class D3Document;

class VarVariantsHolder final : public RcBaseSafe
{
public:
    VarVariantsHolder(D3Document& owner, VariantMarking marking, SPtr<model::Component> embodiment,
                      MbPath path);

    D3Document* GetDocOwner() const { return m_owner; }
    // The embodiment's top component.
    IfSomething* GetEmbodimentObject() const;
    const VariantMarking& GetMarking() const { return m_marking; }
    const MbPath& GetPath() const { return m_path; }

    // For the controller that adds the embodiment.
    void SetPath(MbPath path) { m_path = std::move(path); }

private:
    D3Document* m_owner;
    VariantMarking m_marking;
    SPtr<model::Component> m_embodiment;
    MbPath m_path;
};
