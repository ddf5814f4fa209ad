// The part's lookups (objects by id and by name, members by owner, referrers by name) stay what
// a walk of the list finds, through seeded random sequences of the changes the controllers make
// and of undo and redo, checked after every step.
#include "PartUndoFixture.h"

#include "modelctl3d/Feature.h"
#include "partmodel3d/PartRebuildResult.h"
#include "testkit/AssertReports.h"

#include <algorithm>
#include <random>
#include <set>
#include <sstream>

namespace undoredo::tests {
namespace {

namespace feature = controller::feature;

// What a walk of the list says each lookup should answer; empty when they agree.
std::string CheckLookups(const PartRebuildResult& part)
{
    std::ostringstream errors;
    const auto& objects = part.GetObjects();
    std::set<MbIdArr> names;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const PartObject& object = *objects[i];
        names.insert(object.GetId().Ids());
        for (const ObjectRef* ref : object.GetRecord().References())
            names.insert(ref->name.Ids());
        if (part.FindById(object.GetObjectId()) != &object || part.GetIndex(object) != i)
            errors << "id or position of object " << i << "; ";

        std::vector<PartObject*> members;
        for (const auto& other : objects)
            if (other->GetOwnerId() == object.GetObjectId())
                members.push_back(other.get());
        if (part.GetMembers(object) != members)
            errors << "members of object " << i << "; ";
    }
    // A name no object has, and every name an object has or a record refers to.
    names.insert(MbName{0xFFFFFFF0u, 3u}.Ids());
    for (const MbIdArr& ids : names) {
        const MbName name(ids, {});
        PartObject* first = nullptr;
        std::size_t count = 0;
        std::vector<PartObject*> referrers;
        for (const auto& object : objects) {
            if (object->GetId() == name && !count++)
                first = object.get();
            const auto refs = object->GetRecord().References();
            if (std::any_of(refs.begin(), refs.end(), [&](const ObjectRef* ref) {
                    return ref->path.IsEmpty() && ref->name == name;
                }))
                referrers.push_back(object.get());
        }
        if (part.FindByName(name, otype::Unknown) != first || part.CountByName(name) != count)
            errors << "objects of a name; ";
        if (first && part.FindByName(name, first->GetObjType() + 1) != nullptr)
            errors << "type of name; ";
        if (part.GetReferrers(name) != referrers)
            errors << "referrers of a name; ";
    }
    return errors.str();
}

class RandomChanges : public PartSession
{
public:
    explicit RandomChanges(unsigned seed) : m_random(seed) {}

    // One random change, undo or redo; what it was, for the failure report.
    std::string RandomStep()
    {
        const std::vector<PartObject*> objects = UserObjects();
        const auto pick = [&]() -> PartObject* {
            return objects.empty() ? nullptr : objects[Below(objects.size())];
        };
        const auto anyObject = [&]() -> PartObject* {
            return part.GetObject(Below(part.GetCountObject()));
        };

        switch (Below(11)) {
        case 0:
        case 1: {
            // New probes, folders, probes referring to listed objects, and copies of listed
            // objects, which the part gives a name of their own.
            std::vector<SPtr<PartObject>> added;
            const int count = 1 + int(Below(3));
            for (int i = 0; i < count; ++i) {
                const unsigned what = Below(4);
                if (what == 0) {
                    added.push_back(NewFolder());
                } else if (what == 1 && pick()) {
                    added.push_back(pick()->Duplicate());
                } else {
                    added.push_back(NewProbe(double(Below(100))));
                    if (PartObject* target = anyObject(); target && Below(2)) {
                        ParamRecord record = added.back()->GetRecord();
                        record.Set("ref", ObjectRef{target->GetId(), target->GetObjType(), {}});
                        added.back()->SetRecord(record);
                    }
                }
            }
            std::vector<IfFeature*> features;
            for (const auto& object : added)
                features.push_back(object.get());
            PartObject* after = Below(2) ? anyObject() : nullptr;
            Change(feature::Add(top, features, after, Below(2) == 0, feature::AfterAdd::rebuild));
            return "add";
        }
        case 2: {
            PartObject* removed = pick();
            if (!removed)
                return "delete nothing";
            Change(feature::Delete(top, {removed}, {}, Below(2) == 0, true, Below(2) == 0));
            return "delete";
        }
        case 3: {
            // The record refers to another object, or to none.
            PartObject* target = pick();
            if (!target)
                return "update nothing";
            ParamRecord record = target->GetRecord();
            PartObject* referred = anyObject();
            record.Set("ref", Below(2) ? ObjectRef{referred->GetId(), referred->GetObjType(), {}}
                                       : ObjectRef{});
            SPtr<PartObject> source = target->Duplicate();
            source->SetRecord(std::move(record));
            Change(feature::Update(top, *target, *source, feature::AfterUpdate::rebuild, false));
            return "update";
        }
        case 4:
        case 5: {
            // One to three objects after any object, or into a folder (or the top of the part).
            std::vector<PartObject*> moved;
            for (unsigned i = 0, count = 1 + Below(3); i < count; ++i)
                if (PartObject* object = pick();
                    object && std::find(moved.begin(), moved.end(), object) == moved.end())
                    moved.push_back(object);
            if (moved.empty())
                return "move nothing";
            if (Below(2)) {
                Change(feature::PlaceAfter(top, {moved.begin(), moved.end()}, *anyObject()));
                return "place after";
            }
            std::vector<CompTrObject<IfFeature>> into;
            for (PartObject* object : moved)
                into.push_back({object, &top});
            PartObject* folder = pick();
            const bool toFolder = folder && folder->GetKind().folder && Below(4) != 0;
            Change(feature::PlaceInto(top, into,
                                      toFolder ? CompTrObject<IfFeature>{folder, &top}
                                               : CompTrObject<IfFeature>{}));
            return "place into";
        }
        case 6: {
            if (PartObject* object = pick())
                Change(Below(2) ? feature::Exclude(top, {object})
                                : feature::SetObjectEnable(top, *static_cast<IfFeature*>(object),
                                                           !object->GetEnabled()));
            return "exclude or enable";
        }
        case 7:
            Change(feature::SetRollbackFeature(&top, Below(3) ? anyObject() : nullptr, true));
            return "roll-back";
        case 8:
        case 9:
            manager->Undo();
            return "undo";
        default:
            manager->Redo();
            return "redo";
        }
    }

private:
    unsigned Below(std::size_t bound) { return unsigned(m_random() % bound); }

    std::mt19937 m_random;
};

TEST(PartIndexProperty, LookupsAnswerWhatAWalkOfTheListFinds)
{
    const testkit::AssertReports reports;
    for (unsigned seed = 1; seed <= 60; ++seed) {
        RandomChanges session(seed);
        std::string done;
        for (int step = 0; step < 60; ++step) {
            done += session.RandomStep() + "; ";
            const std::string errors = CheckLookups(session.part);
            ASSERT_EQ(errors, "") << "seed " << seed << ": " << done;
        }
    }
    EXPECT_EQ(reports.Count(), 0u) << reports.Describe();
}

} // namespace
} // namespace undoredo::tests
