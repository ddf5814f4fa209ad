#pragma once
// The bodies of a part and their history: its shell threads (ShellThread.h), and for each
// operation that left the part a body, what it did to them. The rebuild records it as it builds
// (nothing of it is saved: building the same list again gives the same threads and ids).
//
// How operations act on threads:
// - a new body the operation brings (a boss's tool piece) begins a thread: created;
// - a body the operation changes goes on as the same thread: read and modified;
// - bodies joined into one piece (a boss touching them) go on as the oldest of them, the thread
//   begun first in the list (its new bodies last); the others are merged into it: GetFinalId
//   of a merged thread is the survivor;
// - a body split in pieces goes on as the first piece; each further piece begins a new thread
//   of the operation: read, modified, and created;
// - a body the operation removes whole ends there: read;
// - a body the operation does not touch is not listed.
// A new thread's id comes from the operation's object id and the index of the body among those
// it begins (its new bodies by their number, then the further pieces of split bodies), hashed,
// so it does not depend on how often or from where the part was rebuilt.
//
// Read on the model's thread; the rebuild writes it inside the model change.
#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

#include "basekit/SPtr.h"
#include "geomix/mesh/MbGridMesh.h"
#include "partmodel3d/Rebuild.h"
#include "partmodel3d/ShellThread.h"

class PartObject;
class PartRebuildResult;

class DetailSolid
{
public:
    // What one operation did to the threads in its last build.
    struct OperationThreads
    {
        std::vector<unsigned> read;
        std::vector<unsigned> created;
        std::vector<unsigned> modified;
        std::vector<std::pair<unsigned, unsigned>> merged; // thread, the thread it went into
        std::vector<unsigned> pieces; // the threads of the body it left, one per piece
    };

    DetailSolid() = default;
    DetailSolid(const DetailSolid&) = delete;
    DetailSolid& operator=(const DetailSolid&) = delete;

    // The thread of that id begun in the part as built (up to the roll-back position), also when
    // it has ended since; null for any other id.
    ShellThread* GetById(unsigned id) const;
    // Where the thread went: the thread it was merged into, and that one's, to the end; the id
    // itself for a thread that merged into none and for an id the part does not know.
    unsigned GetFinalId(unsigned id) const;
    // The threads of the part's body as built, one per piece, in the body's piece order.
    const std::vector<unsigned>& GetFinalShellThreadIds() const { return m_final; }
    // What the object did to the threads in its last build; null when it left no body.
    const OperationThreads* GetOperationThreads(std::uint32_t objectId) const;

    // Forgets what the operation did, when the part lets it go; what the part shows of it goes
    // with the next rebuild.
    void Drop(std::uint32_t objectId);

    // The grid a body of the part is drawn with: its faces triangulated within a thousandth of
    // its box's diagonal, made when first asked for and kept while the same body is asked for
    // (the part's body as built: a rebuilt body gets a grid of its own). Null for a null body.
    SPtr<const MbGridMesh> GetGrid(const SPtr<const MbSolid>& body);
    // Whether a grid is kept now.
    bool HasGrids() const { return bool(m_grid.mesh); }
    // Forgets the kept grid; the next drawing makes it again.
    void DeleteAllGrids() { m_grid = {}; }

    // The rebuild's side. A Recorder takes the objects from a list index on, in order: each
    // object that left a body is recorded, each other one forgotten. Publish then brings what
    // the part shows up to date with the body as built. What the objects before that index did
    // is taken as it stands, so the work follows the objects built.
    class Recorder
    {
    public:
        // The threads as the objects before `first` left them.
        Recorder(DetailSolid& solid, const PartRebuildResult& part, std::size_t first);
        void Record(const PartObject& operation, const model::rebuild::BuildResult& result);
        void Forget(const PartObject& object);
        // The objects up to the list index `end` are the built ones.
        void Publish(std::size_t end);

    private:
        // A thread id not begun by the operation at the list index or by one before it.
        unsigned NewThread(std::uint32_t operation, std::size_t at, unsigned index);
        bool Taken(unsigned id, std::size_t at) const;
        // Whether thread a began before thread b.
        bool Older(unsigned a, unsigned b) const;

        DetailSolid& m_solid;
        const PartRebuildResult& m_part;
        const std::size_t m_first;
        std::vector<unsigned> m_current; // the threads of the body as built so far, per piece
    };

private:
    struct ThreadRecord
    {
        std::uint32_t beginOperation = 0;
        unsigned index = 0; // among the threads its operation began
        ShellThreadType type = ShellThreadType::body;
    };

    // What a built operation adds to what the part shows, as it was when shown.
    struct Shown
    {
        std::uint32_t operation = 0;
        std::vector<unsigned> created;
        std::vector<unsigned> merged;
        std::vector<unsigned> pieces;
    };

    std::unordered_map<std::uint32_t, OperationThreads> m_operations;
    std::unordered_map<unsigned, ThreadRecord> m_records;
    std::vector<Shown> m_shown; // the built operations with a history, in list order
    std::unordered_map<unsigned, unsigned> m_mergedInto; // as built
    std::set<unsigned> m_built;                          // threads begun as built
    std::vector<unsigned> m_final;
    std::map<unsigned, SPtr<ShellThread>> m_threads; // every thread ever shown, by id

    struct Grid
    {
        SPtr<const MbSolid> body; // held, so its address is never another body's
        SPtr<const MbGridMesh> mesh;
    };
    Grid m_grid;
};
