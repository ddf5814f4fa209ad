// The editor's variables: the containers of the edit part, unique variable names and the
// expressions of variables.
#include "EditorFixture.h"

#include "basekit/RcBase.h"
#include "partmodel3d/IfFeature.h"
#include "partmodel3d/IfVariableParametersOwner.h"
#include "partmodel3d/UniqueName.h"

#include <set>
#include <string>

namespace {

using D3DocumentEditorVariablesTest = EditorFixture;

TEST_F(D3DocumentEditorVariablesTest, TheContainersShowThePartsVariablesAndEquations)
{
    EquParVar& variables = Part().GetEquParVar();
    ASSERT_EQ(variables.Add(L"width", 40), EquParVar::Error::none);
    ASSERT_EQ(variables.AddExpression(L"depth", L"width/2"), EquParVar::Error::none);
    ASSERT_TRUE(variables.Recalculate());

    const DocParamVariables container = m_editor->GetVariablesContainer();
    EXPECT_EQ(&container.GetEquParVar(), &variables);
    EXPECT_EQ(container.Count(), 2u);
    SPtr<IfParVariable> depth = container.FindVariable(L"depth");
    ASSERT_TRUE(depth);
    EXPECT_EQ(depth->GetName(), L"depth");
    EXPECT_DOUBLE_EQ(depth->GetValue(), 20);
    EXPECT_FALSE(container.FindVariable(L"height"));

    const AlgEquations equations = m_editor->GetEquationsContainer();
    EXPECT_EQ(&equations.GetEquParVar(), &variables);
    EXPECT_EQ(equations.Count(), 1u) << "only depth is defined by an equation";
}

// An editor with nothing to edit, as an editor of a component without a part of its own.
class EditorWithoutPart final : public D3DocumentEditor
{
public:
    using D3DocumentEditor::D3DocumentEditor;
    IfComponent* GetEditComponent(bool) const override { return nullptr; }
};

TEST_F(D3DocumentEditorVariablesTest, WithoutAPartEveryCallGetsAnEmptyStoreOfItsEditor)
{
    D3Document* document = D3Document::Create(SysDocumentType::dt_3DPart).release();
    SPtr<EditorWithoutPart> editor(new EditorWithoutPart(*document));
    D3Document* otherDocument = D3Document::Create(SysDocumentType::dt_3DPart).release();
    SPtr<EditorWithoutPart> other(new EditorWithoutPart(*otherDocument));

    const DocParamVariables first = editor->GetVariablesContainer();
    ASSERT_EQ(first.Add(L"a", 1), EquParVar::Error::none);
    const AlgEquations equations = editor->GetEquationsContainer();
    ASSERT_EQ(equations.Add(L"b", L"a+1"), EquParVar::Error::none);
    const DocParamVariables othersContainer = other->GetVariablesContainer();
    ASSERT_EQ(othersContainer.Add(L"c", 3), EquParVar::Error::none);

    EXPECT_EQ(first.Count(), 1u) << "the equations are a store of their own";
    const DocParamVariables again = editor->GetVariablesContainer();
    EXPECT_EQ(&again.GetEquParVar(), &first.GetEquParVar());
    EXPECT_EQ(again.Count(), 0u);
    EXPECT_EQ(editor->GetEquationsContainer().Count(), 0u);
    EXPECT_EQ(othersContainer.Count(), 1u) << "another editor's store is left alone";
}

TEST_F(D3DocumentEditorVariablesTest, UniqueVariableNames)
{
    ASSERT_EQ(Part().GetEquParVar().Add(L"d", 10), EquParVar::Error::none);
    m_editor->AnalyzeUniqueVarName(L"h");
    struct Case
    {
        const wchar_t* given;
        const wchar_t* made;
    };
    const Case cases[] = {
        {L"w", L"w"},    {L"w", L"w1"}, {L"w", L"w2"}, {L"d", L"d1"}, // a variable of the part
        {L"h", L"h1"},                                                // a name in use elsewhere
        {L"w1", L"w11"},                                              // made before
    };
    for (const Case& c : cases) {
        old::string name(c.given);
        m_editor->EdtMakeUniqueVarName(name);
        EXPECT_EQ(name.str(), c.made) << c.given;
    }
}

TEST_F(D3DocumentEditorVariablesTest, TheExpressionOfAVariable)
{
    EquParVar& variables = Part().GetEquParVar();
    ASSERT_EQ(variables.Add(L"width", 40), EquParVar::Error::none);
    ASSERT_EQ(variables.AddExpression(L"depth", L"width/2"), EquParVar::Error::none);
    const DocParamVariables container = m_editor->GetVariablesContainer();
    struct Case
    {
        const wchar_t* name;
        const wchar_t* expression;
    };
    const Case cases[] = {{L"depth", L"width/2"}, {L"width", L""}};
    for (const Case& c : cases) {
        old::string expression(L"before");
        m_editor->GetVariableExpression(*container.FindVariable(c.name), expression);
        EXPECT_EQ(expression.str(), c.expression) << c.name;
    }

    std::unique_ptr<D3Document> other = D3Document::Create(SysDocumentType::dt_3DPart);
    other->GetModel().GetPart().GetEquParVar().Add(L"height", 5);
    old::string expression(L"before");
    m_editor->GetVariableExpression(
        *DocParamVariables(other->GetModel().GetPart().GetEquParVar()).FindVariable(L"height"),
        expression);
    EXPECT_EQ(expression.str(), L"before") << "not a variable of the edit part";
}

// A component that is a feature too, as an instance is in its assembly, whose parameters are
// bound to variables of its own; it shows the part of the component it stands in for.
class FeatureComponent final : public IfComponent,
                               public IfFeature,
                               public IfVariableParametersOwner,
                               public RcBaseSafe
{
public:
    FeatureComponent(IfComponent& shown, std::set<std::wstring, std::less<>> parameters)
        : m_shown(shown), m_parameters(std::move(parameters))
    {
    }

    void* QueryInterfaceCast(unsigned id) const override
    {
        auto* self = const_cast<FeatureComponent*>(this);
        switch (id) {
        case iid::IfSomething:
        case iid::IfComponent:
            return static_cast<IfComponent*>(self);
        case iid::IfFeature:
            return static_cast<IfFeature*>(self);
        case iid::IfVariableParametersOwner:
            return static_cast<IfVariableParametersOwner*>(self);
        default:
            return nullptr;
        }
    }

    bool HasVarParameter(std::wstring_view name) const override
    {
        return m_parameters.find(name) != m_parameters.end();
    }

    model::D3Model* GetModel() const override { return m_shown.GetModel(); }
    PartRebuildResult* ReturnPartRebuildResult() const override
    {
        return m_shown.ReturnPartRebuildResult();
    }
    IfComponent* GetOwnerComponent() const override { return nullptr; }
    std::uint32_t GetComponentId() const override { return 0; }
    ComponentPath GetComponentPath(bool) const override { return {}; }
    std::size_t GetSubComponentCount() const override { return 0; }
    IfComponent* GetSubComponent(std::size_t) const override { return nullptr; }
    IfSomething* GetDefaultObject(unsigned number) const override
    {
        return m_shown.GetDefaultObject(number);
    }
    IfFeature* FindObject(const MbName& name, unsigned type, bool checkType,
                          bool deep) const override
    {
        return m_shown.FindObject(name, type, checkType, deep);
    }
    bool IsSame(const IfComponent& other) const override { return &other == this; }
    const std::wstring& GetComponentKey() const override { return m_shown.GetComponentKey(); }
    bool CalcSmoothEdges() const override { return false; }
    std::shared_ptr<const model::SmoothEdges> GetSmoothEdges() const override { return {}; }
    void ResetDrawData() const override {}

    std::wstring_view GetFeatureName() const override { return L"instance"; }
    unsigned GetTreeId() const override { return 0; }
    bool IsExcluded() const override { return false; }
    bool IsRollBacked() const override { return false; }
    bool IsEnabled(unsigned) const override { return true; }

private:
    IfComponent& m_shown;
    std::set<std::wstring, std::less<>> m_parameters;
};

class EditorOfAFeatureComponent final : public D3DocumentEditor
{
public:
    using D3DocumentEditor::D3DocumentEditor;
    IfComponent* GetEditComponent(bool) const override { return component.get(); }
    SPtr<FeatureComponent> component;
};

TEST_F(D3DocumentEditorVariablesTest, AVariableParameterOfAComponentThatIsAFeatureTakesItsName)
{
    ASSERT_EQ(Part().GetEquParVar().Add(L"length", 10), EquParVar::Error::none);
    SPtr<EditorOfAFeatureComponent> editor(
        new EditorOfAFeatureComponent(*D3Document::Create(SysDocumentType::dt_3DPart).release()));
    editor->component = SPtr<FeatureComponent>(new FeatureComponent(Top(), {L"d1", L"angle"}));

    const struct
    {
        const wchar_t* name;
        bool free;
    } cases[] = {
        {L"length", false}, // a variable of the part it shows
        {L"d1", false},     // a parameter of its own bound to a variable
        {L"angle", false},  {L"d2", true}, {L"D1", true}, {L"", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(editor->IsGoodVariableName(c.name), c.free) << std::wstring(c.name);
    EXPECT_TRUE(m_editor->IsGoodVariableName(L"d1")) << "the part's own top is no feature";
}

} // namespace
