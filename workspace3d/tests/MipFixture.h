#pragma once
// A part document in a windowless editor whose part is a steel box and a cylinder (two bodies),
// with the mass-inertia editors of the part and of its bodies.
#include "EditorFixture.h"

#include "partmodel3d/Rebuild.h"
#include "partmodel3d/ShellThread.h"
#include "partmodel3d/mass/MixDataStore.h"
#include "testkit/BodyKinds.h"
#include "testkit/SampleBodies.h"
#include "workspace3d/Utilities/Mip/MipEditor.h"

class MipFixture : public EditorFixture
{
protected:
    static constexpr double Steel = 7.85;

    MipFixture()
    {
        Part().Insert(model::builder::impl::PartObjectRegistrar::Get().CreateByClassName(
                          "MipFixtureTwoBodies", *m_document->GetUniqueName()),
                      Part().GetCountObject());
        model::rebuild::BuildFrom(Part(), nullptr);
        MaterialProperties steel;
        steel.name = L"Steel 10";
        steel.density = Steel;
        Store().SetPartMaterial(steel);
    }

    model::MixDataStore& Store() const { return *model::MixDataStore::Of(Top()); }
    unsigned Body(std::size_t index) const { return Store().GetMixIds()[1 + index]; }
    ShellThread* Thread(std::size_t index) const
    {
        return Part().GetDetailSolid().GetById(Body(index));
    }

    MipEditor::PartData Data(IfSomething* object) const
    {
        MipEditor::PartData data;
        data.partObj = MipEditor::PartObject(object, &Top(), &Top());
        return data;
    }
    MipEditor::PartData PartItself() const { return Data(&Top()); }
    MipEditor::PartData BodyData(std::size_t index) const
    {
        return Data(static_cast<IfShellThreadWrapper*>(Thread(index)));
    }
    std::shared_ptr<MipEditor> Editor(const MipEditor::PartData& data) const
    {
        return MipEditorFactory::Create(*m_document, m_editor.get(), data);
    }

    model::builder::impl::PartObjectRegistrar::Registration registration =
        model::builder::impl::PartObjectRegistrar::Get().Register(
            testkit::BodyKind("MipFixtureTwoBodies", testkit::BoxAndCylinderBody));
};
