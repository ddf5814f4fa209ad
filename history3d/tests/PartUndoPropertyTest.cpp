// Seeded random sequences of part changes, each recorded as undo steps: undoing everything
// gives the part it started from, redoing everything the part it ended as, and so on again.
#include "PartUndoFixture.h"

#include "history3d/Impl/UndoLevel.h"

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
    // coordinate system and two variables, one defined by the other.
    void Build()
    {
        std::vector<SPtr<PartObject>> objects{NewProbe(1), NewProbe(2), NewFolder(), NewSystem(),
                                              NewProbe(3)};
        ParamRecord record = objects[4]->GetRecord();
        record.Set("ref", ObjectRef{objects[0]->GetId(), objects[0]->GetObjType(), {}});
        objects[4]->SetRecord(record);
        Add(objects);
        Change(feature::PlaceInto(top, {{objects[1].get(), &top}}, {objects[2].get(), &top}));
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
            PartObject* moved = pick();
            PartObject* target = anyObject();
            if (moved)
                Change(feature::PlaceAfter(top, {moved}, *target));
            return "place after";
        }
        case 4: {
            PartObject* moved = pick();
            PartObject* folder = pick();
            if (!moved)
                return "place into nothing";
            CompTrObject<IfFeature> container;
            if (folder && folder->GetKind().folder && Below(3) != 0)
                container = {folder, &top};
            Change(feature::PlaceInto(top, {{moved, &top}}, container));
            return "place into";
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

// Undoes (or redoes) until nothing is left to; how many steps that was.
int RunAll(IManager& manager, bool undo)
{
    int steps = 0;
    for (; manager.CanUndoRedo(undo) && steps <= 2 * impl::StepsPerLevel; ++steps)
        undo ? manager.Undo() : manager.Redo();
    return steps;
}

TEST(PartUndoProperty, UndoingAllGivesTheStartAndRedoingAllTheEnd)
{
    constexpr unsigned sequences = 300;
    constexpr unsigned maxSteps = impl::StepsPerLevel; // within what a level keeps
    const testkit::AssertReports reports;
    for (unsigned seed = 1; seed <= sequences; ++seed) {
        RandomSession session(seed);
        session.Build();
        const std::wstring start = session.State();
        std::mt19937 lengths(seed);
        const unsigned length = 1 + lengths() % maxSteps;
        std::string done;
        for (unsigned i = 0; i < length; ++i)
            done += session.RandomStep() + "; ";
        const std::wstring end = session.State();
        SCOPED_TRACE("seed " + std::to_string(seed) + ": " + done);

        const int steps = RunAll(*session.manager, true);
        ASSERT_EQ(session.State(), start);
        ASSERT_EQ(RunAll(*session.manager, false), steps);
        ASSERT_EQ(session.State(), end);
        RunAll(*session.manager, true);
        ASSERT_EQ(session.State(), start);
        ASSERT_EQ(reports.Count(), 0u) << reports.Describe();
    }
}

} // namespace
} // namespace undoredo::tests
