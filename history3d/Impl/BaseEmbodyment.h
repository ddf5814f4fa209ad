#pragma once
// Added and removed embodiments of a document. A removed embodiment is kept as a snapshot in the
// document file's form (its marking, vision state, mix-data flag and part, with the ingot
// definitions of its objects) in the command's state store; restoring adds it again at its
// place among its siblings, under its own id, and makes it current again when it was.
//
// Paths are embodiment paths from the main embodiment down: the last id is the embodiment's
// own. The command's location is the document's main top component.
#include "history3d/Command.h"
#include "history3d/Impl/FeatureHash.h"
#include "history3d/Impl/IngotsContainer.h"

#include "geomix/MbPath.h"

#include <cstdint>

namespace undoredo::impl {

class BaseEmbodyment : public Command, public IngotsContainer
{
public:
    static constexpr std::uint64_t unknownPosition = 0xFFFFFFFFu;

    BaseEmbodyment(const CommandLocation& location, const MbPath& embodimentPath);
    ~BaseEmbodyment() override;

    // Snapshots the embodiment, then removes it; refused (false, nothing removed) when the
    // snapshot cannot be written.
    bool RemoveEmbodiment();
    // Adds the embodiment again from its snapshot; false without a good one.
    bool RestoreEmbodiment();
    void RestoreCurrentEmbodiment();

    bool Read(IfVexlorRWModel* model) override;
    bool Write(IfVexlorRWModel* model) override;
    void AfterRead() override;
    void AfterWrite() override;

    std::uint64_t GetPosition() const { return m_position; }

protected:
    FeatureHash m_states;

private:
    void MeasurePosition();

    MbPath m_embodimentPath;
    std::uint64_t m_position = unknownPosition;
    bool m_wasCurrent = false;
    bool m_written = false; // whether the newest snapshot was written whole
};

class DeleteEmbodyment final : public BaseEmbodyment
{
public:
    using BaseEmbodyment::BaseEmbodyment;

    bool Redo() override { return RemoveEmbodiment(); }
    bool Undo() override { return RestoreEmbodiment(); }
    void Snapshot() override { m_states.Save(this); }
};

class CreateEmbodyment final : public BaseEmbodyment
{
public:
    using BaseEmbodyment::BaseEmbodyment;

    bool Redo() override { return RestoreEmbodiment(); }
    bool Undo() override { return RemoveEmbodiment(); }
};

// An embodiment turned into a vision or back: each run turns it the other way; making it a
// vision again gives back the mix-data flag it had when the change was recorded. The location
// is the embodiment's top component.
class ConvertEmbodyment final : public Command
{
public:
    explicit ConvertEmbodyment(const CommandLocation& location);

    bool Redo() override { return Switch(); }
    bool Undo() override { return Switch(); }

private:
    bool Switch();

    bool m_mixDataFromParent = false;
};

} // namespace undoredo::impl
