// The object filter in an assembly: faces, edges and vertices of a part's body seen through the
// components that instances insert, found while the assembly, a sub-assembly or the part itself
// is edited.
#include "FoundObjectsFixture.h"

#include "workspace3d/Utilities/Object3DFilter.h"

#include "modelctl3d/Instance.h"
#include "partmodel3d/IfAssmComponent.h"
#include "testkit/HeldDocument.h"

namespace {

using Flags = United3DFilterFlags;
using Item = FoundObjectsFixture::Item;

Object3DFilter Filter(std::uint64_t primitives, std::uint64_t objects)
{
    United3DFilterFlags flags;
    flags.primitiveKinds = primitives;
    flags.objectKinds = objects;
    return Object3DFilter(flags);
}

std::uint64_t SwitchOf(Item item)
{
    switch (item) {
    case Item::face:
        return Flags::faces;
    case Item::edge:
        return Flags::edges;
    default:
        return Flags::vertices;
    }
}

// The fixture's part, a block on its body and a region of its own, inserted into an assembly.
class Object3DFilterAssembly : public FoundObjectsFixture
{
protected:
    Object3DFilterAssembly()
    {
        Add("FilterTestBlock");
        region = &Add("FilterTestRegion");
        ofPart = Insert(assembly.Top(), Document());
    }

    // The component that a new instance of the source inserts into the assembly; null when the
    // instance is refused.
    static IfComponent* Insert(IfComponent& into, D3Document& source)
    {
        SPtr<PartObject> object = controller::instance::Create(into, source, {}, MbPlacement3D());
        auto* instance =
            object ? QueryInterface<IfAssmComponent>(static_cast<IfFeature*>(object.get()))
                   : nullptr;
        if (!instance || controller::RunLocked(controller::instance::Add(into, *instance)) != 1)
            return nullptr;
        return instance->GetComponent();
    }

    // The face, edge or vertex of the part's body as the component shows it.
    SPtr<model::PartPrimitive> Through(IfComponent& component, Item item) const
    {
        return model::FindBodyPrimitive(component, OfBody(item)->GetItem().GetName());
    }

    static CompTrObject<IfSomething> Found(model::PartPrimitive& primitive, IfComponent& component,
                                           IfComponent& editComponent)
    {
        return CompTrObject<IfSomething>(static_cast<IfPrimitive*>(&primitive), &component,
                                         &editComponent);
    }

    testkit::HeldDocument assembly{SysDocumentType::dt_3DAssembly};
    PartObject* region = nullptr;
    IfComponent* ofPart = nullptr;
};

TEST_F(Object3DFilterAssembly, APartsPrimitiveSeenFromTheAssemblyPassesAsItsComponent)
{
    ASSERT_TRUE(ofPart);
    ASSERT_TRUE(assembly.Top().QueryInterfaceCast(iid::IfD3Assembly));
    struct Case
    {
        const char* name;
        std::uint64_t objects;
        bool passes;
    };
    const Case cases[] = {
        {"as a component", Flags::components, true},
        {"as a component or a sketch", Flags::components | Flags::sketches, true},
        {"as a sketch only", Flags::sketches, false},
        {"as a coordinate system only", Flags::coordinateSystems, false},
    };
    for (Item item : {Item::face, Item::edge, Item::vertex}) {
        const SPtr<model::PartPrimitive> primitive = Through(*ofPart, item);
        ASSERT_TRUE(primitive);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name + std::string(" ") + std::to_string(static_cast<int>(item)));
            EXPECT_EQ(Filter(SwitchOf(item), c.objects)
                          .FilterObject3D(Found(*primitive, *ofPart, assembly.Top())),
                      c.passes);
        }
    }
}

TEST_F(Object3DFilterAssembly, APrimitiveOfTheEditedComponentIsNoComponentOfIt)
{
    ASSERT_TRUE(ofPart);
    const Object3DFilter components = Filter(Flags::faces, Flags::components);
    const SPtr<model::PartPrimitive> face = Through(*ofPart, Item::face);
    ASSERT_TRUE(face);
    EXPECT_FALSE(components.FilterObject3D(Found(*face, *ofPart, Top())))
        << "the part edited on its own is no assembly";
    EXPECT_FALSE(components.FilterObject3D(Found(*face, *ofPart, *ofPart)))
        << "the instance's own component edited in place";
    EXPECT_FALSE(components.FilterObject3D(Found(*OfBody(Item::face), Top(), Top())));
    EXPECT_TRUE(Filter(Flags::faces, Flags::bodies).FilterObject3D(Found(*face, *ofPart, Top())))
        << "the body's own rule does not ask for an assembly";
}

TEST_F(Object3DFilterAssembly, APrimitiveOfNoOperationIsNoComponent)
{
    ASSERT_TRUE(ofPart);
    const SPtr<model::PartPrimitive> face =
        model::FindItemPrimitive(*ofPart, *region, region->GetResult().item->GetFace(0)->GetName());
    ASSERT_TRUE(face);
    EXPECT_FALSE(Filter(Flags::faces, Flags::components)
                     .FilterObject3D(Found(*face, *ofPart, assembly.Top())));
    EXPECT_TRUE(Filter(Flags::faces, Flags::sketches)
                    .FilterObject3D(Found(*face, *ofPart, assembly.Top())));
}

// Assembly, sub-assembly, part: the sub-assembly's component in the assembly is an assembly too.
TEST_F(Object3DFilterAssembly, ANestedComponentPassesFromEitherAssembly)
{
    testkit::HeldDocument subAssembly(SysDocumentType::dt_3DAssembly);
    ASSERT_TRUE(Insert(subAssembly.Top(), Document()));
    IfComponent* ofSub = Insert(assembly.Top(), *subAssembly);
    ASSERT_TRUE(ofSub);
    ASSERT_EQ(ofSub->GetSubComponentCount(), 1u);
    IfComponent& nested = *ofSub->GetSubComponent(0);
    ASSERT_TRUE(ofSub->QueryInterfaceCast(iid::IfD3Assembly));

    const Object3DFilter components = Filter(Flags::edges, Flags::components);
    const SPtr<model::PartPrimitive> edge = Through(nested, Item::edge);
    ASSERT_TRUE(edge);
    EXPECT_TRUE(components.FilterObject3D(Found(*edge, nested, assembly.Top())));
    EXPECT_TRUE(components.FilterObject3D(Found(*edge, nested, *ofSub)))
        << "the sub-assembly edited in place";
    EXPECT_FALSE(components.FilterObject3D(Found(*edge, nested, nested)));
}

} // namespace
