// The STEP files other systems wrote (shared/data/step), written again by our converter: each
// file is read by Open CASCADE into a model of ours (definitions with their bodies, names and
// colours of definitions, bodies and faces, assemblies placing them), written to STEP and read
// back; the bodies, faces, volumes, definitions, names and colours must be what Open CASCADE
// found in the original.
#include "ExchangeModel.h"
#include "geomix/exchange/ConvConvertorProperty3D.h"
#include "geomix/exchange/Converter3D.h"
#include "geomix/exchange/ExchangeFileReport.h"
#include "geomix/naming/MbNameMaker.h"
#include "geomix/occt/ShellAssembly.h"
#include "geomix/occt/XcafValues.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <Quantity_Color.hxx>
#include <STEPCAFControl_Reader.hxx>
#include <TDF_Tool.hxx>
#include <TDataStd_Name.hxx>
#include <TDocStd_Document.hxx>
#include <TopExp.hxx>
#include <TopTools_DataMapOfShapeInteger.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS_Iterator.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>

using namespace exchangetest;
namespace fs = std::filesystem;

namespace {
const fs::path dataFolder = fs::path(VX_SHARED_DATA) / "step";

std::string Utf8NameOf(const TDF_Label& label)
{
    Handle(TDataStd_Name) name;
    if (!label.FindAttribute(TDataStd_Name::GetID(), name))
        return {};
    const TCollection_AsciiString utf8(name->Get(), '?');
    return utf8.ToCString();
}

using geomix::occt::Bodies;
using geomix::occt::NameOf;
using geomix::occt::ToPlacement;

// The XCAF document read from a file, as a model of ours.
class ModelOfFile
{
public:
    explicit ModelOfFile(const Handle(TDocStd_Document)& document)
        : m_shapes(XCAFDoc_DocumentTool::ShapeTool(document->Main())),
          m_colors(XCAFDoc_DocumentTool::ColorTool(document->Main()))
    {
    }

    SPtr<ItModelDocument> Document()
    {
        TDF_LabelSequence roots;
        m_shapes->GetFreeShapes(roots);
        SPtr<Product> top(new Product("Top"));
        for (const TDF_Label& root : roots)
            top->instances.push_back(Place(root, gp_Trsf()));
        return SPtr<ItModelDocument>(new exchangetest::Document(SPtr<ItModelAssembly>(top.get())));
    }

private:
    SPtr<ItModelInstance> Place(const TDF_Label& label, const gp_Trsf& at)
    {
        TDF_Label referred = label;
        XCAFDoc_ShapeTool::GetReferredShape(label, referred);
        const std::wstring name = NameOf(label);
        if (XCAFDoc_ShapeTool::IsAssembly(referred))
            return SPtr<ItModelInstance>(
                new Instance(nullptr, Assembly(referred), ToPlacement(at), name));
        return SPtr<ItModelInstance>(new Instance(Part(referred), nullptr, ToPlacement(at), name));
    }

    SPtr<ItModelAssembly> Assembly(const TDF_Label& label)
    {
        SPtr<Product> assembly(new Product(Utf8NameOf(label)));
        TDF_LabelSequence components;
        XCAFDoc_ShapeTool::GetComponents(label, components, false);
        for (const TDF_Label& component : components)
            assembly->instances.push_back(
                Place(component, XCAFDoc_ShapeTool::GetLocation(component).Transformation()));
        return SPtr<ItModelAssembly>(assembly.get());
    }

    SPtr<ItModelPart> Part(const TDF_Label& label)
    {
        TCollection_AsciiString entry;
        TDF_Tool::Entry(label, entry);
        if (auto found = m_parts.find(entry.ToCString()); found != m_parts.end())
            return found->second;
        SPtr<exchangetest::Part> part(new exchangetest::Part(Utf8NameOf(label)));
        std::vector<TopoDS_Shape> bodies;
        Bodies(XCAFDoc_ShapeTool::GetShape(label), bodies);
        std::optional<std::uint32_t> partColor = ColorOf(label);
        // Coloured sub-shapes: a body's own colour, or single faces.
        TopTools_DataMapOfShapeInteger subColors;
        TDF_LabelSequence subShapes;
        XCAFDoc_ShapeTool::GetSubShapes(label, subShapes);
        for (const TDF_Label& sub : subShapes)
            if (const auto rgb = ColorOf(sub))
                subColors.Bind(XCAFDoc_ShapeTool::GetShape(sub), static_cast<int>(*rgb));
        SimpleName main = 1;
        for (const TopoDS_Shape& body : bodies) {
            // Placed bodies keep their location through the item's placement.
            TopoDS_Shape located = body;
            const gp_Trsf where = body.Location().Transformation();
            located.Location(TopLoc_Location());
            auto data = std::make_unique<geomix::occt::ShapeData>(located);
            std::vector<TopoDS_Shape> faceShapes;
            for (int i = 1; i <= data->faces.Extent(); ++i)
                faceShapes.push_back(data->faces(i).Moved(body.Location()));
            std::vector<MbName> faces(faceShapes.size());
            SPtr<MbSolid> solid = geomix::occt::ShellAssembly::MakeSolid(
                std::move(data), std::move(faces), {}, MbNameMaker(main++));
            std::vector<SPtr<MbAttribute>> attributes;
            std::optional<std::uint32_t> bodyColor = partColor;
            if (subColors.IsBound(body))
                bodyColor = static_cast<std::uint32_t>(subColors.Find(body));
            if (bodyColor) {
                attributes.emplace_back(new MbColor(*bodyColor));
                colors.push_back(*bodyColor);
            }
            std::vector<std::pair<MbName, std::uint32_t>> faceColors;
            for (std::size_t i = 0; i < faceShapes.size(); ++i)
                if (subColors.IsBound(faceShapes[i])) {
                    const auto rgb = static_cast<std::uint32_t>(subColors.Find(faceShapes[i]));
                    faceColors.emplace_back(solid->GetFace(i)->GetName(), rgb);
                    colors.push_back(rgb);
                }
            if (!faceColors.empty())
                attributes.emplace_back(new MbFaceColors(std::move(faceColors)));
            MbMatrix3D placement;
            placement.Init(ToPlacement(where));
            part->bodies.emplace_back(new MbItem(solid, std::move(attributes), placement));
        }
        m_parts.emplace(entry.ToCString(), part.get());
        return SPtr<ItModelPart>(part.get());
    }

    std::optional<std::uint32_t> ColorOf(const TDF_Label& label) const
    {
        Quantity_Color color;
        if (!m_colors->GetColor(label, XCAFDoc_ColorSurf, color) &&
            !m_colors->GetColor(label, XCAFDoc_ColorGen, color))
            return std::nullopt;
        return geomix::occt::ToRgb(color);
    }

public:
    // Every colour the model carries (of bodies and faces; edges' are not carried).
    mutable std::vector<std::uint32_t> colors;

private:
    Handle(XCAFDoc_ShapeTool) m_shapes;
    Handle(XCAFDoc_ColorTool) m_colors;
    // By the label's entry ("0:1:1:3"): a definition placed several times is one part.
    std::map<std::string, SPtr<ItModelPart>> m_parts;
};

std::vector<fs::path> StepFiles()
{
    std::vector<fs::path> files;
    if (fs::is_directory(dataFolder))
        for (const auto& entry : fs::directory_iterator(dataFolder))
            if (entry.path().extension() == ".stp" || entry.path().extension() == ".step")
                files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}
} // namespace

TEST(RealStepFiles, WrittenAgainTheyReadBackAsTheOriginal)
{
    const std::vector<fs::path> files = StepFiles();
    if (files.empty())
        GTEST_SKIP() << "no STEP files at " << dataFolder;
    // One file per process: test programs of several builds may run at once.
    const fs::path out = fs::temp_directory_path() /
                         ("vx_real_step_round_trip_" + std::to_string(getpid()) + ".stp");
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.filename().string());
        const auto original = geomix::exchange::ReadExchangeFile(file.string());
        ASSERT_TRUE(original.read);

        STEPCAFControl_Reader reader;
        reader.SetNameMode(true);
        reader.SetColorMode(true);
        ASSERT_EQ(reader.ReadFile(file.string().c_str()), IFSelect_RetDone);
        Handle(TDocStd_Document) document = new TDocStd_Document("MDTV-XCAF");
        XCAFApp_Application::GetApplication()->InitDocument(document);
        ASSERT_TRUE(reader.Transfer(document));
        ModelOfFile ours(document);
        SPtr<ItModelDocument> model = ours.Document();

        ConvConvertorProperty3D options(out.string());
        std::unique_ptr<IConverter3D, void (*)(IConverter3D*)> converter(GetConverter3D(),
                                                                         ReleaseConverter3D);
        const int result = converter->WriteSTEP(options, model.get(), nullptr, nullptr);
        // A file of curves alone gives our model no body.
        if (original.faces == 0) {
            EXPECT_EQ(result, 4);
            continue;
        }
        ASSERT_EQ(result, 0);
        const auto written = geomix::exchange::ReadExchangeFile(out.string());
        ASSERT_TRUE(written.read);
        EXPECT_EQ(written.solids, original.solids);
        EXPECT_EQ(written.faces, original.faces);
        // Shared definitions stay shared.
        EXPECT_EQ(written.definitions.size(), original.definitions.size());
        EXPECT_NEAR(written.volume, original.volume, 1e-6 * std::max(1.0, original.volume));
        std::vector<std::wstring> definitionNames;
        for (const auto& definition : original.definitions)
            if (!definition.name.empty())
                definitionNames.push_back(definition.name);
        EXPECT_THAT(written.names, testing::IsSupersetOf(definitionNames));
        // The colours of definitions, bodies and faces (those of instances are not carried).
        for (const std::uint32_t rgb : ours.colors)
            EXPECT_THAT(written.colors, testing::Contains(rgb));
    }
    fs::remove(out);
}
