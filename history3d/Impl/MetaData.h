#pragma once
// Undo records of the product metadata of a document, which changes without model
// notifications. They come in pairs around the records of one change: the opening record takes
// a snapshot of the document's metadata (its information objects and their links to geometry)
// when it is made, before the change; the closing one takes its snapshot when undo reaches it,
// after the change. Undo, running a step backwards, meets the closing record first and the
// opening one last, so the metadata goes back to the state before the change; redo puts back
// the state undo began from. Each record keeps its snapshot in a store of its own, in memory
// only, and after a restore drops metadata whose geometry is gone.
//
// A snapshot that cannot be read back leaves the metadata as it is, with an assertion.
#include "history3d/Command.h"
#include "history3d/Impl/FeatureHash.h"

namespace undoredo::impl {

class UndoMetaData : public Command
{
public:
    explicit UndoMetaData(const CommandLocation& location);
    ~UndoMetaData() override;

    // The entry "UndoMetaData": the metadata as canonical text, then the links to geometry.
    bool Write(IfVexlorRWModel* model) override;
    bool Read(IfVexlorRWModel* model) override;

protected:
    void TakeSnapshot() { m_states.Save(this); }
    void RestoreSnapshot();

private:
    FeatureHash m_states;
};

class UndoOpenMetaData final : public UndoMetaData
{
public:
    explicit UndoOpenMetaData(const CommandLocation& location);

    bool Redo() override;
    bool Undo() override;
};

class UndoCloseMetaData final : public UndoMetaData
{
public:
    using UndoMetaData::UndoMetaData;

    bool Redo() override;
    bool Undo() override;
};

} // namespace undoredo::impl
