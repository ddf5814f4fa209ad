// Seeded random sequences of part changes, each recorded as one undo step: every single undo
// gives back the part as it was before that step, every single redo the part as it was after
// it, and a change that records no step leaves the part as it was.
#include "PartUndoFixture.h"

#include "history3d/Impl/Manager.h"
#include "history3d/Impl/UndoLevel.h"

#include "basekit/Utf8.h"
#include "filemodel/MdUndoItem.h"
#include "modelctl3d/Layers.h"
#include "modelctl3d/Variables.h"
#include "partmodel3d/DocParamVariables.h"
#include "partmodel3d/IfLayered.h"
#include "partmodel3d/ModelChange.h"
#include "partmodel3d/PartRebuildResult.h"
#include "testkit/AssertReports.h"

#include <random>
#include <sstream>

namespace undoredo::tests {
namespace {

namespace feature = controller::feature;

class RandomSession : public PartSession
{
public:
    explicit RandomSession(unsigned seed) : m_random(seed) {}

    // A small part: probes (some referring to others), a folder holding one of them, a
    // coordinate system, which is current, and two variables, one defined by the other; rolled
    // back to the last probe.
    void Build()
    {
        std::vector<SPtr<PartObject>> objects{NewProbe(1), NewProbe(2), NewFolder(),
                                              NewSystem(), NewProbe(3), NewProbe(4)};
        ParamRecord record = objects[4]->GetRecord();
        record.Set("ref", ObjectRef{objects[0]->GetId(), objects[0]->GetObjType(), {}});
        objects[4]->SetRecord(record);
        Add(objects);
        Change(feature::PlaceInto(top, {{objects[1].get(), &top}}, {objects[2].get(), &top}));
        Change(feature::SetCurrentCS(top, static_cast<IfFeature*>(objects[3].get())));
        Change(feature::SetRollbackFeature(&top, objects[4].get(), true));
        model::utils::Process(top, [&] {
            part.GetEquParVar().Add(L"a", 1);
            part.GetEquParVar().AddExpression(L"b", L"a * 2");
            part.GetEquParVar().Recalculate();
        });
        manager->ClearHistory();
    }

    // One random change in a transaction of its own; what it was, for the failure report.
    std::string RandomStep()
    {
        std::vector<PartObject*> objects;
        for (std::size_t i = PartRebuildResult::systemObjectCount; i < part.GetCountObject(); ++i)
            objects.push_back(part.GetObject(i));
        const auto pick = [&]() -> PartObject* {
            return objects.empty() ? nullptr : objects[Below(objects.size())];
        };
        const auto anyObject = [&]() -> PartObject* {
            return part.GetObject(Below(part.GetCountObject()));
        };
        const auto kinds = [&](bool folder) {
            return folder ? std::string("folder") : std::string("object");
        };
        // One to three distinct objects, in no particular order.
        const auto several = [&]() {
            std::vector<PartObject*> chosen;
            const unsigned count = 1 + Below(3);
            for (unsigned i = 0; i < count; ++i)
                if (PartObject* object = pick();
                    object && std::find(chosen.begin(), chosen.end(), object) == chosen.end())
                    chosen.push_back(object);
            return chosen;
        };

        switch (Below(12)) {
        case 0: {
            std::vector<SPtr<PartObject>> added;
            const int count = 1 + int(Below(3));
            for (int i = 0; i < count; ++i)
                added.push_back(Below(4) == 0   ? NewFolder()
                                : Below(5) == 0 ? NewSystem()
                                                : NewProbe(double(Below(100))));
            std::vector<IfFeature*> features;
            for (const auto& object : added)
                features.push_back(object.get());
            PartObject* after = Below(2) ? anyObject() : nullptr;
            Change(feature::Add(top, features, after, Below(2) == 0, feature::AfterAdd::rebuild));
            return "add " + std::to_string(count);
        }
        case 1: {
            PartObject* removed = pick();
            PartObject* other = pick();
            if (!removed)
                return "delete nothing";
            std::vector<IfFeature*> features{removed};
            if (other && other != removed && Below(3) == 0)
                features.push_back(other);
            Change(feature::Delete(top, features, {}, Below(2) == 0, true, Below(2) == 0));
            return "delete " + kinds(removed->GetKind().folder);
        }
        case 2: {
            PartObject* target = pick();
            if (!target)
                return "update nothing";
            SPtr<PartObject> source = target->Duplicate();
            ParamRecord record = source->GetRecord();
            record.Set("value", double(Below(1000)));
            source->SetRecord(record);
            Change(feature::Update(top, *target, *source, feature::AfterUpdate::rebuild, false));
            return "update";
        }
        case 3: {
            const std::vector<PartObject*> moved = several();
            PartObject* target = anyObject();
            if (!moved.empty())
                Change(feature::PlaceAfter(top, {moved.begin(), moved.end()}, *target));
            return "place " + std::to_string(moved.size()) + " after";
        }
        case 4: {
            const std::vector<PartObject*> moved = several();
            PartObject* folder = pick();
            if (moved.empty())
                return "place into nothing";
            CompTrObject<IfFeature> container;
            if (folder && folder->GetKind().folder && Below(3) != 0)
                container = {folder, &top};
            std::vector<CompTrObject<IfFeature>> features;
            for (PartObject* object : moved)
                features.emplace_back(object, &top);
            Change(feature::PlaceInto(top, features, container));
            return "place " + std::to_string(moved.size()) + " into";
        }
        case 5: {
            std::vector<IfFeature*> features;
            for (int i = 0; i < 3; ++i)
                if (PartObject* object = pick())
                    features.push_back(object);
            std::sort(features.begin(), features.end());
            features.erase(std::unique(features.begin(), features.end()), features.end());
            if (features.empty())
                return "exclude nothing";
            const unsigned mode = Below(3);
            Change(mode == 0   ? feature::InheritExclusion(top, features)
                   : mode == 1 ? feature::Include(top, features)
                               : feature::Exclude(top, features));
            return "exclusion " + std::to_string(mode);
        }
        case 6: {
            PartObject* object = pick();
            if (object)
                Change(feature::SetObjectEnable(top, *static_cast<IfFeature*>(object),
                                                !object->GetEnabled()));
            return "enable";
        }
        case 7: {
            PartObject* object = Below(4) == 0 ? nullptr : anyObject();
            Change(feature::SetRollbackFeature(&top, object, true));
            return "roll-back";
        }
        case 8: {
            std::vector<std::pair<IfLayered*, unsigned>> layers;
            if (PartObject* object = pick())
                layers.emplace_back(object, Below(3) == 0 ? IfLayered::noLayer : Below(4));
            if (!layers.empty())
                Change(controller::layers::SetObjectsLayer(top, layers));
            return "layer";
        }
        case 9: {
            PartObject* system = pick();
            if (system && !system->GetKind().coordinateSystem)
                system = nullptr;
            Change(feature::SetCurrentCS(top, static_cast<IfFeature*>(system)));
            return "current system";
        }
        case 10: {
            // Now and then the value it has already: a change that records nothing.
            EquParVar changed = part.GetEquParVar();
            if (Below(3) != 0)
                changed.SetValue(L"a", double(Below(4)));
            else if (changed.Remove(L"c") != EquParVar::Error::none)
                changed.Add(L"c", double(Below(10)));
            Change(controller::variables::Set(top, *GetParVariables(changed)));
            return "set variables";
        }
        default: {
            const double value = double(Below(50));
            const bool expression = Below(3) == 0;
            Step([&] {
                std::unique_ptr<MdUndoItem> item = std::make_unique<EquParVarUndoItem>(
                    std::make_unique<SaveEquParVarContainer>(), nullptr);
                EXPECT_TRUE(manager->AddVariablesUndo(item, top));
                model::utils::Process(top, [&] {
                    EquParVar& variables = part.GetEquParVar();
                    if (expression)
                        variables.SetExpression(L"b", L"a + " + std::to_wstring(int(value)));
                    else
                        variables.SetValue(L"a", value);
                    variables.Recalculate();
                });
            });
            return "variables";
        }
        }
    }

private:
    unsigned Below(std::size_t bound) { return unsigned(m_random() % bound); }

    std::mt19937 m_random;
};

// The part after every recorded step of a sequence, the start first.
struct History
{
    std::vector<std::wstring> states;
    std::string done; // what the steps were, for the failure report
};

// Runs `length` random steps; a step that records no undo step must leave the part as it was.
::testing::AssertionResult Record(RandomSession& session, unsigned length, History& history)
{
    const auto& manager = static_cast<const impl::Manager&>(*session.manager);
    history.states = {session.State()};
    for (unsigned i = 0; i < length; ++i) {
        const int before = manager.CountSteps(true);
        history.done += session.RandomStep();
        const int recorded = manager.CountSteps(true) - before;
        history.done += recorded ? "; " : " (no step); ";
        if (recorded > 1)
            return ::testing::AssertionFailure() << "one change made " << recorded << " steps";
        if (recorded)
            history.states.push_back(session.State());
        else if (session.State() != history.states.back())
            return ::testing::AssertionFailure() << "a change recorded no step";
    }
    return ::testing::AssertionSuccess();
}

// Undoes (or redoes) every step one by one, checking the part after each against the history.
::testing::AssertionResult RunAll(RandomSession& session, const History& history, bool undo)
{
    const std::size_t steps = history.states.size() - 1;
    for (std::size_t i = 1; i <= steps; ++i) {
        if (!session.manager->CanUndoRedo(undo))
            return ::testing::AssertionFailure() << "no step left at " << i << " of " << steps;
        undo ? session.manager->Undo() : session.manager->Redo();
        const std::wstring& expected = history.states[undo ? steps - i : i];
        if (session.State() != expected)
            return ::testing::AssertionFailure()
                   << (undo ? "undo " : "redo ") << i << " of " << steps << " gives\n"
                   << strings::ToUtf8(session.State()) << "instead of\n"
                   << strings::ToUtf8(expected);
    }
    if (session.manager->CanUndoRedo(undo))
        return ::testing::AssertionFailure() << "steps left over";
    return ::testing::AssertionSuccess();
}

TEST(PartUndoProperty, EveryUndoAndRedoGivesThePartOfItsStep)
{
    constexpr unsigned sequences = 300;
    constexpr unsigned maxSteps = impl::StepsPerLevel; // within what a level keeps
    const testkit::AssertReports reports;
    for (unsigned seed = 1; seed <= sequences; ++seed) {
        RandomSession session(seed);
        session.Build();
        std::mt19937 lengths(seed);
        History history;
        const ::testing::AssertionResult recorded =
            Record(session, 1 + lengths() % maxSteps, history);
        SCOPED_TRACE("seed " + std::to_string(seed) + ": " + history.done);
        ASSERT_TRUE(recorded);
        ASSERT_TRUE(RunAll(session, history, true));
        ASSERT_TRUE(RunAll(session, history, false));
        ASSERT_TRUE(RunAll(session, history, true));
        ASSERT_EQ(reports.Count(), 0u) << reports.Describe();
    }
}

} // namespace
} // namespace undoredo::tests
