#include "partmodel3d/DetailSolid.h"

#include <algorithm>

#include "geomix/Lookup2.h"
#include "geomix/operations/SolidPieces.h"
#include "partmodel3d/PartRebuildResult.h"

namespace {

ShellThreadType TypeOf(const MbSolid& piece)
{
    return piece.IsClosed() ? ShellThreadType::body : ShellThreadType::surface;
}

void AddOnce(std::vector<unsigned>& ids, unsigned id)
{
    if (std::find(ids.begin(), ids.end(), id) == ids.end())
        ids.push_back(id);
}

} // namespace

ShellThread* DetailSolid::GetById(unsigned id) const
{
    if (!m_built.contains(id))
        return nullptr;
    const auto found = m_threads.find(id);
    return found == m_threads.end() ? nullptr : found->second.get();
}

unsigned DetailSolid::GetFinalId(unsigned id) const
{
    // Each merge goes into a thread begun no later, so the chain ends; the bound guards it.
    for (std::size_t steps = 0; steps <= m_mergedInto.size(); ++steps) {
        const auto into = m_mergedInto.find(id);
        if (into == m_mergedInto.end())
            break;
        id = into->second;
    }
    return id;
}

const DetailSolid::OperationThreads* DetailSolid::GetOperationThreads(std::uint32_t objectId) const
{
    const auto found = m_operations.find(objectId);
    return found == m_operations.end() ? nullptr : &found->second;
}

void DetailSolid::Drop(std::uint32_t objectId)
{
    const auto found = m_operations.find(objectId);
    if (found == m_operations.end())
        return;
    // A thread id another operation took since (hash collisions) stays with that one.
    for (unsigned id : found->second.created)
        if (const auto record = m_records.find(id);
            record != m_records.end() && record->second.beginOperation == objectId)
            m_records.erase(record);
    m_operations.erase(found);
}

DetailSolid::Recorder::Recorder(DetailSolid& solid, const PartRebuildResult& part,
                                std::size_t first)
    : m_solid(solid), m_part(part), m_first(first)
{
    // Only the objects that made a body have a history: the last of them before `first`.
    const model::rebuild::BodyMakers& makers = part.GetBodyMakers();
    for (std::size_t number = makers.CountBefore(first); number-- > 0;)
        if (const OperationThreads* done =
                solid.GetOperationThreads(makers.At(number).GetObjectId())) {
            m_current = done->pieces;
            break;
        }
}

bool DetailSolid::Recorder::Taken(unsigned id, std::size_t at) const
{
    // Records of operations after `at` are those of an earlier build, about to be made again.
    const auto record = m_solid.m_records.find(id);
    if (record == m_solid.m_records.end())
        return false;
    const PartObject* begin = m_part.FindById(record->second.beginOperation);
    return begin && m_part.GetIndex(*begin) <= at;
}

unsigned DetailSolid::Recorder::NewThread(std::uint32_t operation, std::size_t at, unsigned index)
{
    // A hash collision within the part takes the next salt; ids 0 and noShellThread are never
    // given.
    for (std::uint32_t salt = 0;; ++salt) {
        const std::uint32_t key[] = {operation, index, salt};
        const unsigned id = HashLookup2(key);
        if (id != 0 && id != noShellThread && !Taken(id, at))
            return id;
    }
}

bool DetailSolid::Recorder::Older(unsigned a, unsigned b) const
{
    const auto rank = [this](unsigned id) {
        const auto record = m_solid.m_records.find(id);
        if (record == m_solid.m_records.end())
            return std::pair<std::size_t, unsigned>(PartRebuildResult::npos, 0);
        const PartObject* begin = m_part.FindById(record->second.beginOperation);
        return std::pair(begin ? m_part.GetIndex(*begin) : PartRebuildResult::npos,
                         record->second.index);
    };
    return rank(a) < rank(b);
}

void DetailSolid::Recorder::Record(const PartObject& operation,
                                   const model::rebuild::BuildResult& result)
{
    m_solid.Drop(operation.GetObjectId());
    std::vector<SPtr<const MbSolid>> pieces;
    if (result.body)
        DetachPieces(result.body, pieces);

    const std::uint32_t id = operation.GetObjectId();
    const std::size_t at = m_part.GetIndex(operation);
    OperationThreads done;
    const auto begin = [&](unsigned index, const MbSolid& piece) {
        const unsigned thread = NewThread(id, at, index);
        m_solid.m_records[thread] = ThreadRecord{id, index, TypeOf(piece)};
        done.created.push_back(thread);
        return thread;
    };

    if (result.origins.size() != pieces.size()) {
        // The object made its body anew: the bodies before it end here.
        done.read = m_current;
        for (std::size_t i = 0; i < pieces.size(); ++i)
            done.pieces.push_back(begin(static_cast<unsigned>(i), *pieces[i]));
    } else {
        // New bodies are numbered as the object numbers them; further pieces of split bodies
        // take the numbers after them.
        unsigned nextIndex = 0;
        for (const MbPieceOrigin& origin : result.origins)
            if (!origin.second.empty())
                nextIndex = std::max(nextIndex, static_cast<unsigned>(origin.second.back() + 1));
        std::map<std::size_t, unsigned> newBodies; // by the object's number
        std::set<unsigned> claimed;
        std::vector<bool> kept(m_current.size(), false);
        for (std::size_t r = 0; r < pieces.size(); ++r) {
            const MbPieceOrigin& origin = result.origins[r];
            std::vector<unsigned> before;
            for (std::size_t p : origin.first)
                if (p < m_current.size()) {
                    kept[p] = true;
                    AddOnce(before, m_current[p]);
                }
            std::vector<unsigned> added;
            for (std::size_t n : origin.second) {
                auto [at, fresh] = newBodies.try_emplace(n, 0);
                if (fresh)
                    at->second = begin(static_cast<unsigned>(n), *pieces[r]);
                added.push_back(at->second);
            }
            if (origin.unchanged && before.size() == 1) {
                claimed.insert(before.front());
                done.pieces.push_back(before.front());
                continue;
            }
            for (unsigned thread : before)
                AddOnce(done.read, thread);

            std::vector<unsigned> joined;
            for (unsigned thread : before)
                if (!claimed.contains(thread))
                    joined.push_back(thread);
            std::sort(joined.begin(), joined.end(),
                      [this](unsigned a, unsigned b) { return Older(a, b); });
            unsigned survivor = 0;
            if (!joined.empty()) {
                survivor = joined.front();
                AddOnce(done.modified, survivor);
            } else if (!before.empty()) {
                // Every body it comes from goes on in an earlier piece: a split.
                survivor = begin(nextIndex++, *pieces[r]);
                for (unsigned thread : before)
                    AddOnce(done.modified, thread);
            } else if (!added.empty()) {
                survivor = added.front();
            } else {
                survivor = begin(nextIndex++, *pieces[r]);
            }
            for (unsigned thread : joined)
                claimed.insert(thread);
            for (const std::vector<unsigned>* others : {&joined, &added})
                for (unsigned thread : *others)
                    if (thread != survivor)
                        done.merged.emplace_back(thread, survivor);
            done.pieces.push_back(survivor);
        }
        // Bodies that left no piece were removed whole.
        for (std::size_t p = 0; p < m_current.size(); ++p)
            if (!kept[p])
                AddOnce(done.read, m_current[p]);
    }
    m_current = done.pieces;
    m_solid.m_operations[id] = std::move(done);
}

void DetailSolid::Recorder::Forget(const PartObject& object)
{
    m_solid.Drop(object.GetObjectId());
}

void DetailSolid::Recorder::Publish(std::size_t end)
{
    // The threads whose state may change: those of the operations shown again or no longer, and
    // the pieces of the body as built before and after.
    std::set<unsigned> touched(m_solid.m_final.begin(), m_solid.m_final.end());
    std::vector<Shown>& shown = m_solid.m_shown;
    const auto indexOf = [this](std::uint32_t objectId) {
        const PartObject* object = m_part.FindById(objectId);
        return object ? m_part.GetIndex(*object) : PartRebuildResult::npos;
    };
    // Those from `first` on were built again, rolled back or removed.
    while (!shown.empty() && indexOf(shown.back().operation) >= m_first) {
        for (unsigned id : shown.back().created) {
            m_solid.m_built.erase(id);
            touched.insert(id);
        }
        for (unsigned thread : shown.back().merged)
            m_solid.m_mergedInto.erase(thread);
        shown.pop_back();
    }
    // The operations after the last one still shown, up to `end`, that have a history.
    const model::rebuild::BodyMakers& makers = m_part.GetBodyMakers();
    const std::size_t from = shown.empty() ? 0 : indexOf(shown.back().operation) + 1;
    for (std::size_t number = makers.CountBefore(from);
         number < makers.Count() && m_part.GetIndex(makers.At(number)) < end; ++number) {
        const std::uint32_t objectId = makers.At(number).GetObjectId();
        const OperationThreads* done = m_solid.GetOperationThreads(objectId);
        if (!done)
            continue;
        Shown& added = shown.emplace_back(Shown{objectId, done->created, {}, done->pieces});
        for (const auto& [thread, into] : done->merged) {
            m_solid.m_mergedInto[thread] = into;
            added.merged.push_back(thread);
        }
        m_solid.m_built.insert(done->created.begin(), done->created.end());
        touched.insert(done->created.begin(), done->created.end());
    }
    m_solid.m_final = shown.empty() ? std::vector<unsigned>{} : shown.back().pieces;
    touched.insert(m_solid.m_final.begin(), m_solid.m_final.end());

    std::vector<SPtr<const MbSolid>> pieces;
    if (const SPtr<const MbSolid> body = model::rebuild::GetBodyBefore(m_part, nullptr))
        DetachPieces(body, pieces);
    std::map<unsigned, SPtr<const MbSolid>> solids;
    if (pieces.size() == m_solid.m_final.size())
        for (std::size_t i = 0; i < pieces.size(); ++i)
            solids[m_solid.m_final[i]] = pieces[i];

    for (unsigned id : touched) {
        if (!m_solid.m_built.contains(id)) {
            if (const auto thread = m_solid.m_threads.find(id); thread != m_solid.m_threads.end())
                thread->second->Update(thread->second->GetType(),
                                       thread->second->GetBeginOperation(), nullptr);
            continue;
        }
        const ThreadRecord& record = m_solid.m_records.at(id);
        SPtr<ShellThread>& thread = m_solid.m_threads[id];
        if (!thread)
            thread = SPtr<ShellThread>(new ShellThread(id));
        const auto solid = solids.find(id);
        if (solid == solids.end())
            thread->Update(record.type, record.beginOperation, nullptr);
        else
            thread->Update(TypeOf(*solid->second), record.beginOperation, solid->second);
    }
}
