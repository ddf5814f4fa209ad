#pragma once
// Which of the part's bodies a rebuild keeps. Each body holds its own faces, edges and vertices,
// as many as everything before it made, so keeping the body after every object would cost
// memory quadratic in the length of the part. Every object keeps its own item; the part's body
// is kept only at checkpoints thinned exponentially from the end of the built range:
//
// the objects that made a body are numbered 0, 1, 2 ... in list order; with n the number of the
// last one, the body of object k is kept when k is n, or when k is a multiple of the largest
// power of two not above n - k. That keeps the last body, the one before it and about one more
// per doubling of the distance behind them: at most floor(log2 n) + 2 bodies, the first one
// always among them. For a given object the rule only gets stricter as bodies are added behind
// it, so a body once let go is never wanted again by the rule. A restart that needs the body d
// places behind the last finds a kept one at most 2d places further back: it makes at most 2d
// bodies again before it builds.
//
// Besides them, a rebuild from an object keeps the body it started from (the body before that
// object) until the next rebuild: a change is seldom alone (a value dragged, a preview, an edit
// tried again), and the next change of the same object then builds from it, making no body
// before it again. That costs one body more, whatever the length of the part.
//
// The checkpoints hold the objects, not the bodies: the object keeps its body
// (PartObject::SetKeptBody) until the rule lets it go. Used by one rebuild at a time, inside
// the model change; the objects must stay listed while it runs.
#include <cstddef>
#include <utility>
#include <vector>

class PartObject;

namespace model::rebuild {

class RebuildCheckpoints
{
public:
    // The next object that made a body, holding it; bodies the rule no longer keeps are let go.
    void Add(PartObject& object);
    // Takes the numbering up after `count` objects that made a body, of which those in `kept`
    // (by number, rising) still hold it: as if they had been added and skipped in turn.
    void Resume(std::size_t count, const std::vector<std::pair<std::size_t, PartObject*>>& kept);
    // The last object added keeps its body whatever the rule says, until the checkpoints go.
    void HoldLast();

private:
    std::size_t m_count = 0;                                 // objects that made a body so far
    std::vector<std::pair<std::size_t, PartObject*>> m_kept; // by number, oldest first
    const PartObject* m_held = nullptr;
};

} // namespace model::rebuild
