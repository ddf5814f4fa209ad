#pragma once
// An assembly document opened in an assembly editor, with two part documents and an instance of
// each in the assembly, and a helper that changes a part document as another editor would.
#include <gtest/gtest.h>

#include "basekit/SPtr.h"
#include "modelctl3d/Feature.h"
#include "modelctl3d/Instance.h"
#include "partmodel3d/IfAssmComponent.h"
#include "partmodel3d/PartObject.h"
#include "partmodel3d/PartObjectRegistrar.h"
#include "testkit/HeldDocument.h"
#include "workspace3d/Editor/D3AssemblyEditor.h"

class AssemblyEditorFixture : public ::testing::Test
{
protected:
    AssemblyEditorFixture()
    {
        first = Insert(*partA);
        second = Insert(*partB);
    }

    // Adds a folder to the document's part: a change made outside the assembly.
    static void ChangePart(D3Document& document)
    {
        IfComponent& top = document.GetModel().GetTopComponent();
        SPtr<PartObject> folder = model::builder::impl::PartObjectRegistrar::Get()
                                      .CreateByClassName("PartMacro", *document.GetUniqueName());
        ASSERT_EQ(controller::RunLocked(controller::feature::Add(
                      top, {folder.get()}, nullptr, true, controller::feature::AfterAdd::none)),
                  1);
    }

    static IfAssmComponent* Instance(PartObject& object)
    {
        return QueryInterface<IfAssmComponent>(static_cast<IfFeature*>(&object));
    }

    IfComponent& Top() const { return *editor->GetTopComponent(false); }

    testkit::HeldDocument partA{SysDocumentType::dt_3DPart};
    testkit::HeldDocument partB{SysDocumentType::dt_3DPart};
    testkit::HeldDocument assembly{SysDocumentType::dt_3DAssembly};
    SPtr<D3AssemblyEditor> editor{new D3AssemblyEditor(*assembly)};
    SPtr<PartObject> first;
    SPtr<PartObject> second;

private:
    SPtr<PartObject> Insert(D3Document& source)
    {
        IfComponent& top = assembly->GetModel().GetTopComponent();
        SPtr<PartObject> instance = controller::instance::Create(top, source, {}, MbPlacement3D());
        EXPECT_TRUE(instance);
        EXPECT_EQ(controller::RunLocked(controller::instance::Add(top, *Instance(*instance))), 1);
        return instance;
    }
};
