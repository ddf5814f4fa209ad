// Seeded sequences of assembly changes on real boxes: insert, delete, add, remove and edit
// mates, move, fix, flex. Undoing every step gives back each state before it, and redoing every
// step each state after it, by the assembly's canonical dump. Every change a step makes alters
// the dump, and a step that changes nothing (a mate the solver refuses) records nothing.
#include <gtest/gtest.h>

#include <random>

#include "geomix/MbAxis3D.h"
#include "geomix/solver/MatingGeometryOf.h"
#include "geomix/topology/MbFace.h"
#include "history3d/IManager.h"
#include "modelctl3d/Feature.h"
#include "modelctl3d/Instance.h"
#include "modelctl3d/InstanceStates.h"
#include "modelctl3d/Mate.h"
#include "modelctl3d/Placement.h"
#include "partmodel3d/IfAssmComponent.h"
#include "partmodel3d/MtMateConstraint.h"
#include "partmodel3d/MtMateGroup.h"
#include "partmodel3d/PartDump.h"
#include "partmodel3d/PartObjectRegistrar.h"
#include "partmodel3d/PartRebuildResult.h"
#include "partmodel3d/Rebuild.h"
#include "testkit/BodyKinds.h"
#include "testkit/HeldDocument.h"
#include "testkit/SampleBodies.h"

namespace undoredo::tests {
namespace {

using controller::RunLocked;
using model::builder::impl::PartObjectRegistrar;

IfAssmComponent* Instance(PartObject* object)
{
    return QueryInterface<IfAssmComponent>(static_cast<IfFeature*>(object));
}

class Session
{
public:
    explicit Session(unsigned seed) : m_random(seed)
    {
        SPtr<PartObject> body =
            PartObjectRegistrar::Get().CreateByClassName("PropertyBox", *part->GetUniqueName());
        RunLocked(controller::feature::Add(part.Top(), {body.get()}, nullptr, false,
                                           controller::feature::AfterAdd::rebuild));
        const SPtr<const MbSolid> solid =
            model::rebuild::GetBodyBefore(*part.Top().ReturnPartRebuildResult(), nullptr);
        for (std::size_t i = 0; i < solid->GetFacesCount(); ++i)
            m_faces.push_back(solid->GetFace(i)->GetName());
    }

    std::wstring Dump() const { return model::DumpPart(*Top().ReturnPartRebuildResult()); }

    // One random change in its own step.
    void Step()
    {
        const std::unique_ptr<ISequencingOfActions> transaction = manager->BeginTransaction();
        const std::vector<PartObject*> instances = Top().ReturnPartRebuildResult()->GetInstances();
        const std::vector<PartObject*> mates = MtMateGroup(Top()).GetMates();
        switch (instances.size() < 2 ? 0 : Pick(9)) {
        case 0:
            Insert();
            break;
        case 1: {
            PartObject* gone = instances[Pick(instances.size())];
            std::vector<IfFeature*> removed{gone};
            for (PartObject* mate :
                 MtMateGroup(Top()).FindMatesByComp(*Instance(gone)->GetComponent()))
                removed.push_back(mate);
            RunLocked(controller::feature::Delete(Top(), removed, {}, true, true, false));
            break;
        }
        case 2:
        case 3:
            AddMate(instances);
            break;
        case 4:
            if (!mates.empty())
                RunLocked(controller::feature::Delete(Top(), {mates[Pick(mates.size())]}, {}, true,
                                                      true, false));
            break;
        case 5:
            if (!mates.empty())
                EditMate(*mates[Pick(mates.size())]);
            break;
        case 6:
            RunLocked(controller::instance::placement::Set(
                *Instance(instances[Pick(instances.size())]), RandomPlace()));
            break;
        case 7: {
            IfAssmComponent* instance = Instance(instances[Pick(instances.size())]);
            RunLocked(controller::instance::Fix(Top(), {instance}, !instance->IsFixed()));
            break;
        }
        default: {
            IfAssmComponent* instance = Instance(instances[Pick(instances.size())]);
            const auto state =
                static_cast<std::uint32_t>((instance->GetFlexible() + 1 + Pick(2)) % 3);
            RunLocked(controller::instance::SetFlexible(
                Top(), {{instance, state, static_cast<std::int64_t>(Pick(100))}}));
            break;
        }
        }
    }

    IfComponent& Top() const { return assembly.Top(); }

    PartObjectRegistrar::Registration registration =
        PartObjectRegistrar::Get().Register(testkit::BodyKind("PropertyBox", testkit::BoxBody));
    testkit::HeldDocument part{SysDocumentType::dt_3DPart};
    testkit::HeldDocument assembly{SysDocumentType::dt_3DAssembly};
    std::unique_ptr<IManager> manager = CreateManager(assembly.get());

private:
    std::size_t Pick(std::size_t count)
    {
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(m_random);
    }
    MbPlacement3D RandomPlace()
    {
        std::uniform_real_distribution<double> coordinate(-100, 100);
        const MbCartPoint3D origin(coordinate(m_random), coordinate(m_random),
                                   coordinate(m_random));
        MbPlacement3D placement(origin);
        placement.Rotate(MbAxis3D(origin, MbVector3D(1, 2, 3)), coordinate(m_random) / 50);
        return placement;
    }
    void Insert()
    {
        SPtr<PartObject> instance = controller::instance::Create(Top(), *part, {}, RandomPlace());
        RunLocked(controller::instance::Add(Top(), *Instance(instance.get())));
    }
    void AddMate(const std::vector<PartObject*>& instances)
    {
        const std::size_t a = Pick(instances.size());
        const std::size_t b = (a + 1 + Pick(instances.size() - 1)) % instances.size();
        ParamRecord values;
        values.Set("mateType", std::int64_t(std::vector<int>{0, 1, 5}[Pick(3)]));
        values.Set("first", ObjectRef{m_faces[Pick(m_faces.size())], model::mate::primitiveRef,
                                      ComponentPath{instances[a]->GetObjectId()}});
        values.Set("second", ObjectRef{m_faces[Pick(m_faces.size())], model::mate::primitiveRef,
                                       ComponentPath{instances[b]->GetObjectId()}});
        values.Set("alignment", std::int64_t(std::vector<int>{-1, 1, 2}[Pick(3)]));
        values.Set("value", double(Pick(40)));
        SPtr<PartObject> mate = model::mate::Make(assembly->GetModel().GetUniqueName(), values);
        if (RunLocked(controller::mate::Prepare(&Top(), *mate, nullptr, false)) == 1)
            RunLocked(controller::mate::Confirm(&Top()));
        else
            RunLocked(controller::mate::Cancel(&Top()));
    }
    void EditMate(PartObject& mate)
    {
        SPtr<PartObject> edited = mate.Duplicate();
        ParamRecord record = mate.GetRecord();
        record.Set("value", *record.GetAs<double>("value") + 1 + double(Pick(40)));
        edited->SetRecord(record);
        if (RunLocked(controller::mate::Prepare(&Top(), *edited, nullptr, false)) == 1) {
            RunLocked(controller::feature::Update(Top(), mate, *edited,
                                                  controller::feature::AfterUpdate::none, false));
            RunLocked(controller::mate::Confirm(&Top()));
        } else {
            RunLocked(controller::mate::Cancel(&Top()));
        }
    }

    std::mt19937 m_random;
    std::vector<MbName> m_faces;
};

TEST(AssemblyUndoProperty, UndoAllGivesEveryStateBackAndRedoAllEveryStateAfter)
{
    for (unsigned seed = 1; seed <= 200; ++seed) {
        Session session(seed);
        std::vector<std::wstring> states{session.Dump()};
        const int steps = 5 + static_cast<int>(seed % 30);
        for (int i = 0; i < steps; ++i) {
            session.Step();
            if (session.Dump() != states.back())
                states.push_back(session.Dump());
        }
        for (std::size_t i = states.size() - 1; i > 0; --i) {
            session.manager->Undo();
            ASSERT_EQ(session.Dump(), states[i - 1]) << "seed " << seed << ", undo to " << i - 1;
        }
        for (std::size_t i = 1; i < states.size(); ++i) {
            session.manager->Redo();
            ASSERT_EQ(session.Dump(), states[i]) << "seed " << seed << ", redo to " << i;
        }
    }
}

} // namespace
} // namespace undoredo::tests
