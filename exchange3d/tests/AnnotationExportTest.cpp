// Annotations go out with their part: the document's technical demands, the legends of legend
// objects and designations (test kinds answer their interfaces). Open CASCADE writes no free
// text: an AP242 file carries each as a presentation named by its text and drawn by its curves.
#include "ExportFixture.h"
#include "exchange3d/ConvData.h"
#include "exchange3d/ConvTemplates.h"
#include "exchange3d/Impl/ConvUtils/AnnotationItems.h"
#include "filedialogs/OpenSaveFilters.h"
#include "geomix/curves/MbLineSegment3D.h"
#include "geomix/exchange/ModelExchange.h"
#include "modelctl3d/TechnicalDemands.h"
#include "modelstore3d/BaseTechnicalDemand.h"
#include "partmodel3d/IfAnnotationExport.h"
#include "partmodel3d/PartObjectFacet.h"

#include <gmock/gmock.h>

using namespace converters;
using namespace exchange_test;
using model::builder::impl::PartObjectRegistrar;
using testing::Contains;
using testing::UnorderedElementsAre;

namespace {

SPtr<const MbPMI> Note(MbeAnnotationKind kind, std::wstring text, bool withText = true)
{
    std::vector<MbTextLiteral> texts;
    if (withText)
        texts.push_back({std::move(text), MbPlacement3D(MbCartPoint3D(0, 0, 40))});
    return SPtr<const MbPMI>(new MbPMI(
        kind, std::move(texts),
        {SPtr<const MbCurve3D>(new MbLineSegment3D({0, 0, 40}, {20, 0, 40}))}));
}

class LegendFacet final : public IfLegendMaker, public model::PartObjectFacet
{
public:
    using PartObjectFacet::PartObjectFacet;
    void* QueryInterfaceCast(unsigned id) const override { return ForwardQuery(id); }
    void* InterfacePointer() const override
    {
        return static_cast<IfLegendMaker*>(const_cast<LegendFacet*>(this));
    }
    SPtr<const MbPMI> MakeLegend(const IfComponent&) const override
    {
        return Note(MbeAnnotationKind::legend, L"A-A");
    }
};

// Its text as a literal, or, drawn as geometry, its curves alone.
class DesignationFacet final : public IfImportedDesignation, public model::PartObjectFacet
{
public:
    using PartObjectFacet::PartObjectFacet;
    void* QueryInterfaceCast(unsigned id) const override { return ForwardQuery(id); }
    void* InterfacePointer() const override
    {
        return static_cast<IfImportedDesignation*>(const_cast<DesignationFacet*>(this));
    }
    SPtr<const MbPMI> ExportDesignation(eTextForm form) const override
    {
        return Note(MbeAnnotationKind::designation, L"Ra 3.2", form == tf_TextOnly);
    }
};

class AnnotationExport : public ExportFixture
{
protected:
    AnnotationExport()
    {
        for (const auto& [className, type] :
             {std::pair{"ExportTestLegend", 55u}, std::pair{"ExportTestOtherLegend", 56u}}) {
            auto legend = std::make_shared<model::KindInfo>();
            legend->className = className;
            legend->objectType = type;
            legend->interfaces = {{IfLegendMaker::InterfaceId, [](PartObject& o) {
                                       return std::make_unique<LegendFacet>(o);
                                   }}};
            registrations.push_back(PartObjectRegistrar::Get().Register(legend));
        }
        auto designation = std::make_shared<model::KindInfo>();
        designation->className = "ExportTestDesignation";
        designation->interfaces = {{IfImportedDesignation::InterfaceId, [](PartObject& o) {
                                        return std::make_unique<DesignationFacet>(o);
                                    }}};
        registrations.push_back(PartObjectRegistrar::Get().Register(designation));
        BuildPart(part);
    }

    void Add(const char* className)
    {
        SPtr<PartObject> object = PartObjectRegistrar::Get().CreateByClassName(
            className, part->GetModel().GetUniqueName(), nullptr);
        ASSERT_TRUE(object);
        ASSERT_EQ(controller::RunLocked(controller::feature::Add(
                      part.Top(), {object.get()}, nullptr, true,
                      controller::feature::AfterAdd::rebuild)),
                  1);
    }

    void Demands(std::vector<std::wstring> lines)
    {
        if (!part->GetTechnicalDemand())
            ASSERT_EQ(controller::RunLocked(controller::tdem::Create(*part)), 1);
        ASSERT_EQ(controller::RunLocked(controller::tdem::SetText(*part, TeBaseText(lines))), 1);
    }

    // The texts of the annotations the part hands over for the kind.
    std::vector<std::wstring> Texts(MbeItemKindRequest kind, eTextForm form = tf_TextOnly)
    {
        std::unique_ptr<ConvData> options = CreateTemplateConvData(conv_STEP, false, 242);
        ConfigureDefaultConvData(*options, part.get());
        options->SetAnnotationTextRepresentation(form);
        auto document = MakeExportModelDocument(*part, *options);
        std::vector<SPtr<MbItem>> items;
        document->GetInstancePart()->GetItems(items, kind, true);
        std::vector<std::wstring> texts;
        for (const SPtr<MbItem>& item : items)
            if (const MbPMI* annotation = item->GetAnnotation())
                texts.push_back(annotation->GetText());
        return texts;
    }

    std::vector<std::wstring> Written(OpenSaveFilters filter, const char* file)
    {
        const auto path = Path(file);
        EXPECT_TRUE(StartExport3D(conv_STEP, path.wstring().c_str(),
                                  MakeFilterFromString(GetTextFileFilter(filter)), part.get(),
                                  &configurator));
        const auto report = ReadBack(path);
        EXPECT_TRUE(report.read);
        EXPECT_EQ(report.solids, 2u);
        return report.annotations;
    }

    testkit::HeldDocument part{SysDocumentType::dt_3DPart};
    std::vector<PartObjectRegistrar::Registration> registrations;
};

} // namespace

TEST_F(AnnotationExport, TechnicalDemandsAreOneAnnotationOfTheirLines)
{
    EXPECT_TRUE(Texts(MbeItemKindRequest::technicalDemands).empty()) << "no demands";
    Demands({L"", L""});
    EXPECT_TRUE(Texts(MbeItemKindRequest::technicalDemands).empty()) << "an empty text";
    Demands({L"1. Unspecified radii 2 mm", L"2. Größe ±0,1 мм"});
    const std::wstring text = L"1. Unspecified radii 2 mm\n2. Größe ±0,1 мм";
    EXPECT_THAT(Texts(MbeItemKindRequest::technicalDemands), testing::ElementsAre(text));
    for (const MbeItemKindRequest kind : {MbeItemKindRequest::all, MbeItemKindRequest::designations,
                                          MbeItemKindRequest::legends})
        EXPECT_TRUE(Texts(kind).empty()) << int(kind);

    const SPtr<const MbPMI> demand = utils::MakeTechnicalDemandAnnotation(*part->GetTechnicalDemand());
    ASSERT_TRUE(demand);
    ASSERT_EQ(demand->GetTexts().size(), 2u);
    EXPECT_LT(demand->GetTexts()[1].placement.GetOrigin().y,
              demand->GetTexts()[0].placement.GetOrigin().y);
    EXPECT_EQ(demand->GetCurves().size(), 4u) << "the frame of the column";

    // Only AP242 carries annotations.
    EXPECT_THAT(Written(osf::stepAP242, "demands242.stp"), testing::ElementsAre(text));
    EXPECT_TRUE(Written(osf::stepAP214, "demands214.stp").empty());
}

TEST_F(AnnotationExport, LegendsAndDesignationsByTheirKinds)
{
    Add("ExportTestLegend");
    Add("ExportTestOtherLegend");
    Add("ExportTestDesignation");
    // A legend object of another object type is no legend.
    EXPECT_THAT(Texts(MbeItemKindRequest::all), testing::ElementsAre(L"A-A"));
    EXPECT_THAT(Texts(MbeItemKindRequest::legends), testing::ElementsAre(L"A-A"));
    EXPECT_THAT(Texts(MbeItemKindRequest::designations), testing::ElementsAre(L"Ra 3.2"));
    EXPECT_THAT(Texts(MbeItemKindRequest::designations, tf_GeometryOnly),
                testing::ElementsAre(L""));
    EXPECT_TRUE(Texts(MbeItemKindRequest::closedSolids).empty());
    EXPECT_TRUE(Texts(MbeItemKindRequest::technicalDemands).empty());

    Demands({L"Paint after assembly"});
    EXPECT_THAT(Written(osf::stepAP242, "notes.stp"),
                UnorderedElementsAre(L"A-A", L"Ra 3.2", L"Paint after assembly"));
}
