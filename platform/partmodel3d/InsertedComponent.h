#pragma once
// The component an assembly instance inserts: a node of the assembly's component tree that shows
// the instance's source (the top component of a document embodiment). Its model, part and
// default objects are the source's, so changes made through it change the source document; its
// place in the tree (owner, id, path) is the assembly's.
//
// The component of an instance listed in a part has that part's component as its owner and the
// instance's object id as its id; the instance object owns it. A source that is itself an
// assembly has instances of its own: the inserted component shows each of them as a component of
// its own (made when first asked for, kept while the source lists the instance), so every
// component of the source's tree appears once more below the instance, with paths of the
// assembly's tree. Such a nested component holds the instance object it shows.
//
// Answers IfComponent, the instance's IfAssmComponent and IfFeature (its object in the list),
// IfD3Assembly when the source is an assembly, and the simplified-assembly state (2184) with the
// instance's load type. An instance of a not-loaded load type shows nothing (no model, part,
// body or components) while it keeps its source. Used on the thread that changes the model.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "basekit/RcBase.h"
#include "basekit/SPtr.h"
#include "partmodel3d/IfCollectionName.h"
#include "partmodel3d/IfComponent.h"
#include "partmodel3d/IfD3Assembly.h"

class IfAssmComponent;
class PartObject;

namespace model {

class MixDataStore;

class InsertedComponent final : public IfComponent,
                                public IfD3Assembly,
                                public IfCollectionName,
                                public RcBaseSafe
{
public:
    // The component of an instance object of a part list; the instance object owns it.
    explicit InsertedComponent(PartObject& instance);
    // The component that shows an instance of a source below the component `owner` that shows
    // the source; it holds the instance object.
    InsertedComponent(IfComponent& owner, SPtr<PartObject> instance);
    ~InsertedComponent() override;

    void* QueryInterfaceCast(unsigned id) const override;

    D3Model* GetModel() const override;
    PartRebuildResult* ReturnPartRebuildResult() const override;
    IfComponent* GetOwnerComponent() const override;
    std::uint32_t GetComponentId() const override;
    ComponentPath GetComponentPath(bool withSelf = true) const override;
    std::size_t GetSubComponentCount() const override;
    IfComponent* GetSubComponent(std::size_t index) const override;
    IfSomething* GetDefaultObject(unsigned number) const override;
    IfFeature* FindObject(const MbName& name, unsigned objType, bool checkType,
                          bool deep) const override;
    bool IsSame(const IfComponent& other) const override { return &other == this; }
    const std::wstring& GetComponentKey() const override { return m_key; }
    // The source's body is the one shown, so its smooth edges are the source's.
    bool CalcSmoothEdges() const override;
    std::shared_ptr<const SmoothEdges> GetSmoothEdges() const override;
    void ResetDrawData() const override;

    IfComponent* GetAssemblyComponent() const override
    {
        return const_cast<InsertedComponent*>(this);
    }
    // An instance shows its source assembled: only a document's own assembly is dismantled.
    bool IsDismantled() const override { return false; }

    std::wstring GetCollectionName() const override { return {}; }
    SALoadType GetLoadType() const override;
    bool HasComponentsToLoad() const override { return ::HasComponentsToLoad(*this); }

    // For the instance object as it goes: a component kept after its instance shows nothing.
    void Detach();

    // The assembly takes the source as it is now (its model and that model's change count);
    // the source counts as modified from the next change of its model on, or when the
    // instance shows another model.
    void TakeInSource();
    bool IsSourceModified() const;

private:
    IfAssmComponent* Instance() const;
    // The instance's source, whatever its load type.
    IfComponent* Bound() const;
    // The source shown: none while the instance's load type is a not-loaded one.
    IfComponent* Source() const;
    // The components of the source's instances as this one shows them, brought up to date.
    std::vector<SPtr<InsertedComponent>> SubComponents() const;
    // Brings m_subs up to date, under m_subsMutex: only when the source or its list of instances
    // changed since they were last taken, so that a walk by index costs each index once.
    void RefreshSubComponents() const;

    PartObject* m_instance;          // null once detached
    SPtr<PartObject> m_heldInstance; // null for the component that the instance owns
    IfComponent* m_owner;            // null: the component of the part listing the instance
    std::uint32_t m_id;
    std::wstring m_key;
    mutable std::mutex m_subsMutex;
    mutable std::vector<SPtr<InsertedComponent>> m_subs;
    mutable const IfComponent* m_subsSource = nullptr; // what m_subs were taken from
    mutable std::uint64_t m_subsGeneration = 0;        // of its instances; 0: never taken
    const D3Model* m_takenModel = nullptr;
    std::uint64_t m_takenChangeCount = 0;
    std::unique_ptr<MixDataStore> m_mixStore;          // answers 2177 and 2004
};

} // namespace model
