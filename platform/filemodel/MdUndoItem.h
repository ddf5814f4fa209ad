#pragma once
// Items of the host's undo processor: changes that an editor of the host records itself and
// hands to the document's undo engine, which takes what it keeps out of the item. Each item
// has a kind number; kind 60 carries the saved variables of a part.
#include <memory>
#include <utility>

#include "basekit/IfSomething.h"
#include "basekit/SPtr.h"
#include "partmodel3d/SaveEquParVarContainer.h"

class MdUndoItem
{
public:
    explicit MdUndoItem(int kind) : m_kind(kind) {}
    MdUndoItem(const MdUndoItem&) = delete;
    MdUndoItem& operator=(const MdUndoItem&) = delete;
    virtual ~MdUndoItem() = default;

    int GetKind() const { return m_kind; }

private:
    int m_kind;
};

class EquParVarUndoItem final : public MdUndoItem
{
public:
    static constexpr int kindNumber = 60;

    EquParVarUndoItem(std::unique_ptr<SaveEquParVarContainer> saved, SPtr<IfSomething> context)
        : MdUndoItem(kindNumber), container(std::move(saved)), second(std::move(context))
    {
    }

    // Both move to whoever records the change; the item then holds neither.
    std::unique_ptr<SaveEquParVarContainer> container;
    SPtr<IfSomething> second; // the editor's own object, kept with the record; may be null
    // Whether the change is still the host's own to record; the document's undo engine clears
    // it when it takes the change over.
    bool hostRecords = true;
};
