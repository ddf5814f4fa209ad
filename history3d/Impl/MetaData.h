#pragma once
// Undo records of the product metadata of a document, which changes without model
// notifications. They come in pairs around the records of one change: the opening record takes
// a snapshot of the document's metadata (its information objects, their links to geometry and
// its bill-of-materials descriptions) when it is made, before the change; the closing one takes
// its snapshot when undo reaches it, after the change. Undo, running a step backwards, meets
// the closing record first and the opening one last, so the metadata goes back to the state
// before the change; redo puts back the state undo began from. Each record keeps its snapshot
// in a store of its own, in memory only, and after a restore drops metadata whose geometry is
// gone.
//
// Only what the document may write is taken and put back (CheckProdPartForWrite): the links of
// group objects, which the document's aggregator keeps, stay as they are. A restore brings the
// instances of the document's parts up to date with their sources' properties and marks the
// document changed. A snapshot that cannot be read back in full leaves the metadata as it is,
// with an assertion.
//
// The records of a deletion of manual information objects (UndoDeleteManualInfObjs) also bring
// the document's references and the instances of the record's component up to date after each
// run.
#include "history3d/Command.h"
#include "history3d/Impl/FeatureHash.h"

namespace undoredo::impl {

class UndoMetaData : public Command
{
public:
    explicit UndoMetaData(const CommandLocation& location);
    ~UndoMetaData() override;

    // The entry "UndoMetaData": the metadata as canonical text, the links to geometry, whether
    // the document has bill-of-materials descriptions, and then these.
    bool Write(IfVexlorRWModel* model) override;
    bool Read(IfVexlorRWModel* model) override;

protected:
    void TakeSnapshot() { m_states.Save(this); }
    void RestoreSnapshot();

private:
    FeatureHash m_states;
};

class UndoOpenMetaData : public UndoMetaData
{
public:
    explicit UndoOpenMetaData(const CommandLocation& location);

    bool Redo() override;
    bool Undo() override;
};

class UndoCloseMetaData : public UndoMetaData
{
public:
    using UndoMetaData::UndoMetaData;

    bool Redo() override;
    bool Undo() override;
};

// The instances of the component at the location take their sources' properties again, after
// the document's references are brought up to date.
void RefreshComponents(const CommandLocation& location);

template <class Record>
class UndoDeleteManualInfObjs final : public Record
{
public:
    using Record::Record;

    void AfterRedo() override { RefreshComponents(this->GetLocation()); }
    void AfterUndo() override { RefreshComponents(this->GetLocation()); }
};

} // namespace undoredo::impl
