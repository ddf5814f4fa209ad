// Which object carries the layer of a picked object.
#include "AssemblyEditorFixture.h"
#include "PickFixture.h"

#include "basekit/RcBase.h"
#include "partmodel3d/DetailSolid.h"
#include "partmodel3d/IfObjectId.h"
#include "partmodel3d/Rebuild.h"
#include "partmodel3d/ShellThread.h"
#include "workspace3d/Utilities/Layers/CheckLayeredObj.h"

namespace {

// An object known only as an operation on the part's body, by the id of a real object.
class BareOperation final : public IfObjectId, public RcBaseSafe
{
public:
    explicit BareOperation(std::uint32_t id) : m_id(id) {}
    void* QueryInterfaceCast(unsigned id) const override
    {
        const bool answers = id == iid::IfPartOperation || id == iid::IfObjectId || id == 0;
        return answers ? const_cast<BareOperation*>(this) : nullptr;
    }
    std::uint32_t GetObjectId() const override { return m_id; }

private:
    std::uint32_t m_id;
};

class CheckLayeredObjTest : public PickFixture
{
protected:
    PartRebuildResult& Part() const { return *Top().ReturnPartRebuildResult(); }
    PartObject& Box() const { return *Part().GetObject(Part().GetCountObject() - 1); }
    CompTrObject<IfSomething> Seen(IfSomething* object) const
    {
        return CompTrObject<IfSomething>(object, &Top(), &Top());
    }
};

} // namespace

TEST_F(CheckLayeredObjTest, BodyPiecesResolveToTheOperationThatMadeTheBody)
{
    std::vector<const MbFace*> faces;
    model::rebuild::GetBodyBefore(Part(), nullptr)->GetFaces(faces);
    const SPtr<model::PartPrimitive> face = model::FindBodyPrimitive(Top(), faces.at(0)->GetName());
    const DetailSolid& solid = Part().GetDetailSolid();
    ShellThread* thread = solid.GetById(solid.GetFinalShellThreadIds().at(0));
    IfSomething* box = static_cast<IfFeature*>(&Box());
    IfSomething* plane = Top().GetDefaultObject(0);

    const struct
    {
        const char* what;
        IfSomething* object;
        IfSomething* carrier;
    } cases[] = {
        {"a face of the body", static_cast<IfPrimitive*>(face.get()), box},
        {"the body", static_cast<IfShellThreadWrapper*>(thread), box},
        {"a layered object", plane, plane},
        {"the operation itself", box, box},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CompTrObject<IfSomething> object = Seen(c.object);
        EXPECT_TRUE(CheckLayeredObj(object, &Top()));
        EXPECT_EQ(object.obj, c.carrier);
    }
}

TEST_F(CheckLayeredObjTest, UnresolvableObjectsAreRefused)
{
    CompTrObject<IfSomething> plane = Seen(Top().GetDefaultObject(0));
    EXPECT_FALSE(CheckLayeredObj(plane, nullptr)) << "no component";
    CompTrObject<IfSomething> orphan(Top().GetDefaultObject(0), nullptr);
    EXPECT_FALSE(CheckLayeredObj(orphan, &Top())) << "no component of the object";
    SPtr<BareOperation> unknown(new BareOperation(0xABCDEF));
    CompTrObject<IfSomething> noBody = Seen(unknown.get());
    EXPECT_FALSE(CheckLayeredObj(noBody, &Top())) << "an operation that left no body";
}

TEST_F(CheckLayeredObjTest, AnOperationWhoseThreadsEndInOneBodyAnswersForThatBody)
{
    SPtr<BareOperation> operation(new BareOperation(Box().GetObjectId()));
    CompTrObject<IfSomething> object = Seen(operation.get());
    EXPECT_TRUE(CheckLayeredObj(object, &Top()));
    EXPECT_EQ(object.obj, static_cast<IfSomething*>(static_cast<IfFeature*>(&Box())));
}

namespace {
using CheckLayeredObjAssemblyTest = AssemblyEditorFixture;
} // namespace

TEST_F(CheckLayeredObjAssemblyTest, AnObjectInsideAComponentResolvesToItsInstance)
{
    IfComponent* inserted = Instance(*first)->GetComponent();
    CompTrObject<IfSomething> plane(inserted->GetDefaultObject(0), inserted, &Top());
    EXPECT_TRUE(CheckLayeredObj(plane, &Top()));
    EXPECT_EQ(plane.obj, static_cast<IfSomething*>(Instance(*first)));
    EXPECT_EQ(plane.component, &Top());

    CompTrObject<IfSomething> instance(Instance(*second), &Top(), &Top());
    EXPECT_TRUE(CheckLayeredObj(instance, &Top())) << "an instance of the component itself";
    CompTrObject<IfSomething> inside(inserted->GetDefaultObject(0), inserted, inserted);
    EXPECT_TRUE(CheckLayeredObj(inside, inserted)) << "seen from the inserted component";
    EXPECT_EQ(inside.obj, inserted->GetDefaultObject(0));
}

TEST_F(CheckLayeredObjTest, TheVisualEditorKeepsOneGroupManagerOverItsDocument)
{
    MdGroupManagerImp& manager = m_editor->GetGroupManager();
    EXPECT_EQ(&manager, &m_editor->GetGroupManager());
    const unsigned id = manager.AddNamedLayer(L"walls");
    ASSERT_NE(manager.FindLayer(id), nullptr);
    EXPECT_EQ(manager.FindLayer(id)->GetName(), L"walls");
}
