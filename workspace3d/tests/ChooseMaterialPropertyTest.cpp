// The material of a component's product property chosen from the library (through the
// property-choice notification's subscribers) or from a list of materials (the host's dialog).
#include <gtest/gtest.h>

#include "MipFixture.h"
#include "modelstore3d/D3Document.h"
#include "prodmeta/ProductProperties.h"
#include "uishell/HostJournal.h"
#include "workspace3d/Editor/ID3Editor.h"
#include "workspace3d/Editor/ID3EditorEvents.h"
#include "workspace3d/Utilities/Mip/ChooseMaterialPropertyTool.h"
#include "workspace3d/Utilities/Props/PropObject.h"

namespace {

constexpr UniqueMetaObjectKey Key = 43;
using Material = ChooseMaterialPropertyTool::MaterialData;

class ChooseMaterialProperty : public MipFixture
{
protected:
    ChooseMaterialProperty() { hostjournal::Clear(); }
    ~ChooseMaterialProperty() override
    {
        Events().RemoveHandlers(L"test");
        hostjournal::Clear();
    }

    void LinkInfObj()
    {
        m_document->GetProductData().Create(Key, 0);
        m_document->GetProductGeometryObjects().Link({Key, Top().GetComponentPath(), MbName(), 0});
    }
    void SetProperty(const std::wstring& name, const std::wstring& value)
    {
        m_document->GetProductData().SetProperty(Key, name, value);
    }
    ID3EditorEvents& Events() { return m_editor->GetID3Editor().Events(); }
    ChooseMaterialPropertyTool Tool()
    {
        return ChooseMaterialPropertyTool(*m_document, *m_editor, Top(),
                                          ProductProperties::materialType);
    }
};

TEST_F(ChooseMaterialProperty, ThePropertyIsReadAsANameOrAsATree)
{
    EXPECT_EQ(Tool().Read(), Material{}) << "no information object";
    LinkInfObj();
    SetProperty(L"material", L"Steel 20");
    EXPECT_EQ(Tool().Read(), (Material{L"Steel 20", L""}));
    SetProperty(L"material.name", L"Brass L63");
    SetProperty(L"material.location", L"book");
    EXPECT_EQ(Tool().Read(), (Material{L"Brass L63", L"book"}));
    EXPECT_EQ(ChooseMaterialPropertyTool(*m_document, *m_editor, Top(), 12345).Read(), Material{})
        << "an index of no property";

    EXPECT_EQ(std::get<PropValue>((Material{L"Brass", L""}).ToPropValue()), PropValue(L"Brass"));
    EXPECT_EQ(std::get<PropertyTree>((Material{L"Brass", L"book"}).ToPropValue()),
              (PropertyTree{{L"location", L"book"}, {L"name", L"Brass"}}));
}

TEST_F(ChooseMaterialProperty, TheLibraryChoiceReportsWhatTheSubscribersWrote)
{
    LinkInfObj();
    SetProperty(L"material", L"Steel 20");
    EXPECT_FALSE(Tool().ChooseFromLibrary()) << "nobody to choose";

    unsigned long index = 0;
    std::wstring startName;
    bool cancel = false;
    std::wstring write = L"Copper M1";
    Events().AddBeginChoicePropertyHandler(L"test",
                                           [&](IfComponent&, int bodyId, PropDetailObject& object,
                                               MixData&, bool, unsigned long propertyIndex) {
                                               EXPECT_EQ(bodyId, -1);
                                               index = propertyIndex;
                                               startName = object.GetMaterialName();
                                               SetProperty(L"material.name", write);
                                               SetProperty(L"material.location", L"plant list");
                                               return cancel;
                                           });
    const std::optional<Material> chosen = Tool().ChooseFromLibrary();
    ASSERT_TRUE(chosen);
    EXPECT_EQ(*chosen, (Material{L"Copper M1", L"plant list"}));
    EXPECT_EQ(index, static_cast<unsigned long>(ProductProperties::materialType));
    EXPECT_EQ(startName, L"Steel 20");
    EXPECT_FALSE(Tool().ChooseFromLibrary()) << "the same material again";
    write = L"Bronze";
    cancel = true;
    EXPECT_FALSE(Tool().ChooseFromLibrary()) << "cancelled";
}

TEST_F(ChooseMaterialProperty, TheListChoiceReportsANewNameWithoutLocation)
{
    LinkInfObj();
    SetProperty(L"material", L"Steel 20");
    const struct
    {
        std::optional<std::wstring> answer;
        std::optional<Material> result;
    } cases[] = {
        {L"Copper M1", Material{L"Copper M1", L""}},
        {L"Steel 20", std::nullopt},
        {std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        hostjournal::Clear();
        if (c.answer)
            hostjournal::Script("materialFromFile", *c.answer);
        EXPECT_EQ(Tool().ChooseFromList(nullptr), c.result)
            << (c.answer ? std::string(c.answer->begin(), c.answer->end()) : "no answer");
    }
}

} // namespace
