#pragma once
// The layer interface that host-side code uses on a 3D document: list layers and the objects on
// a layer, create, rename and delete layers, move objects between layers. MdGroupManagerImp
// carries it out on the document the editor edits; each change of the layers is one notified
// (undoable) change of the document's layers information.
#include <memory>
#include <string>

#include "partmodel3d/CompTrObject.h"
#include "partmodel3d/LayersInfo.h"

class IfD3Editor;

class MdGroupManager
{
public:
    template <class T>
    class ConstIterator
    {
    public:
        virtual ~ConstIterator() = default;
        virtual void Reset() = 0;
        // The next item, null at the end.
        virtual const T* Next() = 0;
    };

    virtual ~MdGroupManager() = default;

    virtual unsigned GetFreeLayerId() const = 0;
    virtual unsigned AddNamedLayer(const wchar_t* name) = 0;
    virtual void RenameLayer(unsigned id, const wchar_t* name) = 0;
    virtual bool DeleteLayer(unsigned id) = 0;
    virtual void DeleteAllLayers() = 0;
    virtual void MoveSelectedToLayer(unsigned id) = 0;
    virtual void RemoveObjectFromLayer(IfSomething* object) = 0;
    virtual bool IsLayeredObject(const IfSomething* object) const = 0;
    virtual void SelectSingleObject(const CompTrObject<IfSomething>* object) = 0;
    virtual const MdLayer3D* FindLayer(unsigned id) const = 0;
    virtual std::unique_ptr<ConstIterator<MdLayer3D>> CreateLayerIterator() const = 0;
    virtual std::unique_ptr<ConstIterator<CompTrObject<IfSomething>>>
    CreateObjectIterator(unsigned id) const = 0;
};

class MdGroupManagerImp final : public MdGroupManager
{
public:
    // The editor is not owned and must outlive the manager.
    explicit MdGroupManagerImp(IfD3Editor& editor) : m_editor(editor) {}

    unsigned GetFreeLayerId() const override;
    unsigned AddNamedLayer(const wchar_t* name) override;
    void RenameLayer(unsigned id, const wchar_t* name) override;
    bool DeleteLayer(unsigned id) override;
    void DeleteAllLayers() override;
    void MoveSelectedToLayer(unsigned id) override;
    void RemoveObjectFromLayer(IfSomething* object) override;
    bool IsLayeredObject(const IfSomething* object) const override;
    void SelectSingleObject(const CompTrObject<IfSomething>* object) override;
    const MdLayer3D* FindLayer(unsigned id) const override;
    std::unique_ptr<ConstIterator<MdLayer3D>> CreateLayerIterator() const override;
    std::unique_ptr<ConstIterator<CompTrObject<IfSomething>>>
    CreateObjectIterator(unsigned id) const override;

private:
    IfComponent* Top() const;
    const IfLayersInfo* Layers() const;
    bool Commit(const IfLayersInfo& info);

    IfD3Editor& m_editor;
};

// Deletes one layer of the editor's document; whether it existed.
bool DeleteGroup(unsigned id, IfD3Editor& editor);
