// Variables changed by a caller that announces the change itself (AddVariablesUndo): the
// variables of every embodiment below the component, and the parents whose parameters the
// changed variables stand for.
#include "PartUndoFixture.h"

#include "filemodel/MdUndoItem.h"
#include "modelctl3d/Instance.h"
#include "partmodel3d/IfArrayVarsTableHolder.h"
#include "partmodel3d/IfAssmComponent.h"
#include "partmodel3d/ModelChange.h"
#include "partmodel3d/PartObjectFacet.h"
#include "testkit/HeldDocument.h"

namespace undoredo::tests {
namespace {

using model::builder::impl::PartObjectRegistrar;

std::unique_ptr<MdUndoItem> Item(std::unique_ptr<SaveEquParVarContainer> saved)
{
    return std::make_unique<EquParVarUndoItem>(std::move(saved), nullptr);
}

void SetA(IfComponent& component, double value)
{
    model::utils::Process(component, [&] {
        EquParVar& variables = component.ReturnPartRebuildResult()->GetEquParVar();
        if (variables.SetValue(L"a", value) == EquParVar::Error::notFound)
            variables.Add(L"a", value);
        variables.Recalculate();
    });
}

double A(const IfComponent& component)
{
    return component.ReturnPartRebuildResult()->GetEquParVar().Find(L"a")->value;
}

using VariablesUndo = PartUndoTest;

TEST_F(VariablesUndo, EveryEmbodimentBelowTheComponentGoesBackAndForth)
{
    const std::optional<MbPath> path = document->AddEmbodiment({}, L"-01");
    ASSERT_TRUE(path);
    IfComponent& second = *document->GetTopComponent(false, *path);
    SetA(top, 1);
    SetA(second, 2);
    int updates = 0;
    const auto holder =
        document->GetRefsUpdateState()->Register([&updates](D3Document&) { ++updates; });

    Step([&] {
        std::unique_ptr<MdUndoItem> item = Item(std::make_unique<SaveEquParVarContainer>());
        EXPECT_TRUE(manager->AddVariablesUndo(item, top));
        EXPECT_FALSE(static_cast<EquParVarUndoItem&>(*item).hostRecords);
        SetA(top, 10);
        SetA(second, 20);
    });
    manager->Undo();
    EXPECT_EQ(A(top), 1.0);
    EXPECT_EQ(A(second), 2.0);
    EXPECT_GT(updates, 0) << "the document's references follow the variables read back";
    manager->Redo();
    EXPECT_EQ(A(top), 10.0);
    EXPECT_EQ(A(second), 20.0);
}

// An array whose table uses the variable "a", as its record's "table" says.
class TableFacet final : public IfArrayVarsTableHolder, public model::PartObjectFacet
{
public:
    using PartObjectFacet::PartObjectFacet;

    void* QueryInterfaceCast(unsigned id) const override { return ForwardQuery(id); }
    void* InterfacePointer() const override
    {
        return static_cast<IfArrayVarsTableHolder*>(const_cast<TableFacet*>(this));
    }
    bool FindVariables(const std::vector<std::wstring>& names) const override
    {
        const std::wstring* table = Owner().GetRecord().GetAs<std::wstring>("table");
        return table && std::find(names.begin(), names.end(), *table) != names.end();
    }
};

class OwnerFacet final : public IfVariableParametersOwner, public model::PartObjectFacet
{
public:
    using PartObjectFacet::PartObjectFacet;

    // The arrays bind no parameter to a variable of the part.
    bool HasVarParameter(std::wstring_view) const override { return false; }
    void* QueryInterfaceCast(unsigned id) const override { return ForwardQuery(id); }
    void* InterfacePointer() const override
    {
        return static_cast<IfVariableParametersOwner*>(const_cast<OwnerFacet*>(this));
    }
};

// An assembly showing a part that holds arrays of the tests' own kind; the instance's component
// is a feature of the assembly.
class ParentsUndo : public testing::Test
{
protected:
    ParentsUndo()
    {
        auto kind = std::make_shared<model::KindInfo>();
        kind->className = "UndoTableArray";
        kind->objectType = 239;
        kind->baseName = L"Array";
        kind->defaults.Set("value", 0.0);
        kind->defaults.Set("table", std::wstring());
        kind->interfaces = {{iid::IfArrayVarsTableHolder,
                             [](PartObject& o) { return std::make_unique<TableFacet>(o); }},
                            {iid::IfVariableParametersOwner,
                             [](PartObject& o) { return std::make_unique<OwnerFacet>(o); }}};
        m_kind = PartObjectRegistrar::Get().Register(kind);

        for (const wchar_t* table : {L"a", L"z"}) {
            ParamRecord record;
            record.Set("value", 1.0);
            record.Set("table", std::wstring(table));
            arrays.push_back(PartObjectRegistrar::Get().CreateByClassName(
                "UndoTableArray", *part->GetUniqueName(), &record));
        }
        std::vector<IfFeature*> added;
        for (const SPtr<PartObject>& array : arrays)
            added.push_back(array.get());
        EXPECT_EQ(controller::RunLocked(controller::feature::Add(
                      part.Top(), added, nullptr, true, controller::feature::AfterAdd::none)),
                  1);
        SetA(part.Top(), 1);
        instance = controller::instance::Create(assembly.Top(), *part, {}, MbPlacement3D());
        auto* shown = QueryInterface<IfAssmComponent>(static_cast<IfFeature*>(instance.get()));
        EXPECT_EQ(controller::RunLocked(controller::instance::Add(assembly.Top(), *shown)), 1);
        component = shown->GetComponent();
    }

    static double Value(const PartObject& array)
    {
        return *array.GetRecord().GetAs<double>("value");
    }
    // A change the arrays' tables make of their copies, without a notification.
    void SetValues(double value)
    {
        model::utils::Process(*component, [&] {
            for (const SPtr<PartObject>& array : arrays) {
                ParamRecord record = array->GetRecord();
                record.Set("value", value);
                array->SetRecord(record);
            }
        });
    }

    PartObjectRegistrar::Registration m_kind;
    testkit::HeldDocument part{SysDocumentType::dt_3DPart};
    testkit::HeldDocument assembly{SysDocumentType::dt_3DAssembly};
    std::unique_ptr<IManager> manager = CreateManager(assembly.get());
    std::vector<SPtr<PartObject>> arrays;
    SPtr<PartObject> instance;
    IfComponent* component = nullptr;
};

TEST_F(ParentsUndo, ParentsWhoseTableUsesAChangedVariableComeBackWithTheVariables)
{
    auto saved = std::make_unique<SaveEquParVarContainer>(std::vector<std::wstring>{L"a"});
    std::vector<SPtr<IfVariableParametersOwner>> owners;
    for (const SPtr<PartObject>& array : arrays)
        owners.emplace_back(
            QueryInterface<IfVariableParametersOwner>(static_cast<IfFeature*>(array.get())));
    saved->SaveParents(*QueryInterface<IfFeature>(component), std::move(owners));
    {
        const auto transaction = manager->BeginTransaction();
        std::unique_ptr<MdUndoItem> item = Item(std::move(saved));
        ASSERT_TRUE(manager->AddVariablesUndo(item, *component));
        SetA(*component, 5);
        SetValues(5);
    }

    manager->Undo();
    EXPECT_EQ(A(*component), 1.0);
    EXPECT_EQ(Value(*arrays[0]), 1.0) << "its table uses a proxy";
    EXPECT_EQ(Value(*arrays[1]), 5.0) << "its table uses no proxy: not recorded";
    manager->Redo();
    EXPECT_EQ(A(*component), 5.0);
    EXPECT_EQ(Value(*arrays[0]), 5.0);
}

} // namespace
} // namespace undoredo::tests
