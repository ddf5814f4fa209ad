// The roughness-sign changer of 3D components: the 2D library's changer of the component's sign
// (or of an empty one while it has none), and what is 3D: the sign as an object of the
// component's part, made on the first apply that has a sign to write and deleted by an apply
// that empties it, and the redraw of the editor.
#include "annotmodel3d/IfSpecRough.h"
#include "draft2d/SpecRoughChanger.h"
#include "modelctl3d/Feature.h"
#include "modelctl3d/ModelAction.h"
#include "partmodel3d/IfComponent.h"
#include "partmodel3d/PartObject.h"
#include "workspace3d/Editor/IfD3Editor.h"
#include "workspace3d/Editor/IfD3VisualEditor.h"
#include "workspace3d/Editor/IfSpecRoughChanger3D.h"

namespace {

using controller::RunLocked;

IfComponent* ComponentOf(const CompTrObject<IfSomething>& object)
{
    return QueryInterface<IfComponent>(object.obj);
}

IfFeature* FeatureOf(IfSpecRough* sign)
{
    return QueryInterface<IfFeature>(sign);
}

class SpecRoughChanger3DImpl final : public IfSpecRoughChanger3D
{
public:
    SpecRoughChanger3DImpl(std::unique_ptr<SpecRoughChanger> changer,
                           const CompTrObject<IfSomething>& object)
        : m_changer(std::move(changer)), m_object(object), m_held(object.obj)
    {
    }

    bool Apply(IfD3Editor* editor) override
    {
        IfComponent* component = ComponentOf(m_object);
        if (!component)
            return false;
        IfSpecRough* sign = model::spec_rough::GetSpecRough(*component);
        if (m_changer->IsEmpty()) {
            IfFeature* feature = FeatureOf(sign);
            if (!feature)
                return false;
            std::unique_ptr<ISequencingOfActions> change =
                editor ? editor->BeginChange() : nullptr;
            RunLocked(
                controller::feature::Delete(*component, {feature}, {}, true, true, true));
            return true;
        }
        if (!sign) {
            SPtr<PartObject> made = model::spec_rough::CreateSpecRough(*component);
            if (made)
                RunLocked(controller::feature::Add(*component, {made.get()}, nullptr, true,
                                                   controller::feature::AfterAdd::none));
            sign = model::spec_rough::GetSpecRough(*component);
            if (!sign)
                return false;
        }
        // The sign's record with the edited sign, given to the object through the controller so
        // that the change is recorded as any object's.
        PartObject* object = GetPartObject(FeatureOf(sign));
        if (!object)
            return false;
        SPtr<PartObject> edited = object->Duplicate();
        ParamRecord record = edited->GetRecord();
        MdSpecRoughObj data = sign->GetSpecRoughObj();
        m_changer->WriteTo(data);
        model::spec_rough::WriteSign(data, record);
        edited->SetRecord(std::move(record));
        return RunLocked(controller::feature::Update(*component, *FeatureOf(sign),
                                                     *static_cast<IfFeature*>(edited.get()),
                                                     controller::feature::AfterUpdate::none,
                                                     false)) == 1;
    }
    void Redraw(IfSomething* editor) override
    {
        if (auto* visual = QueryInterface<IfD3VisualEditor>(editor))
            visual->Redraw(0);
    }
    bool EditInDialog(void* owner) override { return m_changer->EditInDialog(owner); }
    bool IsChanged() override { return m_changer->IsChanged(); }
    bool IsEmpty(IfD3Editor*) override { return m_changer->IsEmpty(); }
    bool IsCurrentSign(unsigned index) override
    {
        return m_changer->GetSignText(index) == m_changer->GetSignText(m_changer->GetSignIndex());
    }
    void SetSign(const std::wstring& text) override { m_changer->SetSign(text); }
    unsigned GetSignIndex() override { return m_changer->GetSignIndex(); }
    std::wstring GetSignText(unsigned index) override { return m_changer->GetSignText(index); }
    SpecRoughChanger* Get2DChanger() override { return m_changer.get(); }
    void SetValue(const std::wstring& value) override { m_changer->SetValue(value); }
    std::wstring GetValue() override { return m_changer->GetValue(); }

private:
    std::unique_ptr<SpecRoughChanger> m_changer;
    CompTrObject<IfSomething> m_object;
    SPtr<IfSomething> m_held; // the object stays while the changer may apply to it
};

} // namespace

std::unique_ptr<IfSpecRoughChanger3D> CreateSpecRoughChanger3D(CompTrObject<IfSomething> object,
                                                               D3Document&)
{
    const IfComponent* component = ComponentOf(object);
    if (!component)
        return nullptr;
    const IfSpecRough* sign = model::spec_rough::GetSpecRough(*component);
    const MdSpecRoughObj data = sign ? sign->GetSpecRoughObj() : MdSpecRoughObj();
    std::unique_ptr<SpecRoughChanger> changer = CreateSpecRoughChanger(sign ? &data : nullptr);
    if (!changer)
        return nullptr;
    return std::make_unique<SpecRoughChanger3DImpl>(std::move(changer), object);
}
