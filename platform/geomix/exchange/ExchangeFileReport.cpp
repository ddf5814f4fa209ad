#include "geomix/exchange/ExchangeFileReport.h"

#include <BRepGProp.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <GProp_GProps.hxx>
#include <IGESCAFControl_Reader.hxx>
#include <Interface_Static.hxx>
#include <Poly_Triangulation.hxx>
#include <Quantity_Color.hxx>
#include <RWStl.hxx>
#include <STEPCAFControl_Reader.hxx>
#include <StepData_StepModel.hxx>
#include <APIHeaderSection_MakeHeader.hxx>
#include <Standard_Failure.hxx>
#include <TCollection_HAsciiString.hxx>
#include <TDF_LabelSequence.hxx>
#include <TDataStd_Name.hxx>
#include <TDocStd_Document.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <BRep_Tool.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <VrmlData_Scene.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_LayerTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <XSControl_WorkSession.hxx>

#include <algorithm>
#include <fstream>

namespace geomix::exchange {
namespace {

std::wstring ToWide(const TCollection_ExtendedString& text)
{
    std::wstring result;
    for (int i = 1; i <= text.Length(); ++i)
        result += static_cast<wchar_t>(text.Value(i));
    return result;
}

std::wstring NameOf(const TDF_Label& label)
{
    Handle(TDataStd_Name) name;
    return label.FindAttribute(TDataStd_Name::GetID(), name) ? ToWide(name->Get()) : L"";
}

std::uint32_t ToRgb(const Quantity_Color& color)
{
    double r = 0, g = 0, b = 0;
    color.Values(r, g, b, Quantity_TOC_sRGB);
    auto byte = [](double v) {
        return static_cast<std::uint32_t>(std::clamp(v, 0.0, 1.0) * 255 + 0.5);
    };
    return (byte(r) << 16) | (byte(g) << 8) | byte(b);
}

void Measure(const TopoDS_Shape& shape, ExchangeFileReport& report)
{
    TopTools_IndexedMapOfShape solids, shells, faces;
    TopExp::MapShapes(shape, TopAbs_SOLID, solids);
    TopExp::MapShapes(shape, TopAbs_SHELL, shells);
    TopExp::MapShapes(shape, TopAbs_FACE, faces);
    report.solids = solids.Extent();
    report.shells = shells.Extent();
    report.faces = faces.Extent();
    GProp_GProps props;
    for (int i = 1; i <= solids.Extent(); ++i) {
        GProp_GProps one;
        BRepGProp::VolumeProperties(solids(i), one);
        props.Add(one);
    }
    report.volume = props.Mass();
    if (report.volume > 0) {
        const gp_Pnt c = props.CentreOfMass();
        report.centre = MbCartPoint3D(c.X(), c.Y(), c.Z());
    }
}

void Collect(const Handle(XCAFDoc_ShapeTool)& shapes, const Handle(XCAFDoc_ColorTool)& colors,
             const TDF_Label& label, ExchangeFileReport& report)
{
    if (const std::wstring name = NameOf(label); !name.empty())
        report.names.push_back(name);
    Quantity_Color color;
    for (const XCAFDoc_ColorType type : {XCAFDoc_ColorGen, XCAFDoc_ColorSurf, XCAFDoc_ColorCurv})
        if (colors->GetColor(label, type, color))
            report.colors.push_back(ToRgb(color));
    TDF_Label referred;
    if (XCAFDoc_ShapeTool::GetReferredShape(label, referred)) {
        Collect(shapes, colors, referred, report);
        return;
    }
    TDF_LabelSequence children;
    if (XCAFDoc_ShapeTool::IsAssembly(label))
        XCAFDoc_ShapeTool::GetComponents(label, children, false);
    else
        XCAFDoc_ShapeTool::GetSubShapes(label, children);
    for (const TDF_Label& child : children)
        Collect(shapes, colors, child, report);
}

// The definition a component places, found among the simple shapes; the component's offset.
void PlaceInstances(const TDF_Label& assembly, const gp_Trsf& above, ExchangeFileReport& report,
                    std::vector<TDF_Label>& definitionLabels)
{
    TDF_LabelSequence components;
    XCAFDoc_ShapeTool::GetComponents(assembly, components, false);
    for (const TDF_Label& component : components) {
        TDF_Label referred;
        if (!XCAFDoc_ShapeTool::GetReferredShape(component, referred))
            continue;
        const gp_Trsf placed =
            above * XCAFDoc_ShapeTool::GetLocation(component).Transformation();
        if (XCAFDoc_ShapeTool::IsAssembly(referred)) {
            PlaceInstances(referred, placed, report, definitionLabels);
            continue;
        }
        const auto at = std::find(definitionLabels.begin(), definitionLabels.end(), referred);
        if (at == definitionLabels.end())
            continue;
        FileDefinition& definition = report.definitions[at - definitionLabels.begin()];
        definition.instanceNames.push_back(NameOf(component));
        const gp_XYZ offset = placed.TranslationPart();
        definition.instanceOffsets.emplace_back(offset.X(), offset.Y(), offset.Z());
    }
}

void ReportDocument(const Handle(TDocStd_Document)& document, ExchangeFileReport& report)
{
    const Handle(XCAFDoc_ShapeTool) shapes = XCAFDoc_DocumentTool::ShapeTool(document->Main());
    const Handle(XCAFDoc_ColorTool) colors = XCAFDoc_DocumentTool::ColorTool(document->Main());
    const Handle(XCAFDoc_LayerTool) layers = XCAFDoc_DocumentTool::LayerTool(document->Main());

    TDF_LabelSequence roots;
    shapes->GetFreeShapes(roots);
    BRep_Builder builder;
    TopoDS_Compound all;
    builder.MakeCompound(all);
    for (const TDF_Label& root : roots) {
        builder.Add(all, XCAFDoc_ShapeTool::GetShape(root));
        Collect(shapes, colors, root, report);
    }
    Measure(all, report);

    TDF_LabelSequence labels;
    shapes->GetShapes(labels);
    std::vector<TDF_Label> definitionLabels;
    for (const TDF_Label& label : labels) {
        if (XCAFDoc_ShapeTool::IsAssembly(label))
            continue;
        FileDefinition definition;
        definition.name = NameOf(label);
        TopTools_IndexedMapOfShape solids, faces;
        TopExp::MapShapes(XCAFDoc_ShapeTool::GetShape(label), TopAbs_SOLID, solids);
        TopExp::MapShapes(XCAFDoc_ShapeTool::GetShape(label), TopAbs_FACE, faces);
        definition.solids = solids.Extent();
        definition.faces = faces.Extent();
        report.definitions.push_back(definition);
        definitionLabels.push_back(label);
    }
    for (const TDF_Label& root : roots)
        if (XCAFDoc_ShapeTool::IsAssembly(root))
            PlaceInstances(root, gp_Trsf(), report, definitionLabels);

    TDF_LabelSequence layerLabels;
    layers->GetLayerLabels(layerLabels);
    for (const TDF_Label& layer : layerLabels) {
        TCollection_ExtendedString name;
        if (layers->GetLayer(layer, name))
            report.layers.push_back(ToWide(name));
    }
}

std::string HeaderText(const Handle(TCollection_HAsciiString)& text)
{
    return text.IsNull() ? std::string() : std::string(text->ToCString());
}

void ReadStep(const std::string& path, ExchangeFileReport& report)
{
    STEPCAFControl_Reader reader;
    Interface_Static::SetIVal("read.stepcaf.subshapes.name", 1);
    reader.SetNameMode(true);
    reader.SetColorMode(true);
    reader.SetLayerMode(true);
    if (reader.ReadFile(path.c_str()) != IFSelect_RetDone)
        return;
    Handle(TDocStd_Document) document = new TDocStd_Document("MDTV-XCAF");
    XCAFApp_Application::GetApplication()->InitDocument(document);
    if (!reader.Transfer(document))
        return;
    APIHeaderSection_MakeHeader header(reader.Reader().StepModel());
    if (header.IsDone()) {
        if (header.NbAuthor() > 0)
            report.author = HeaderText(header.AuthorValue(1));
        if (header.NbOrganization() > 0)
            report.organization = HeaderText(header.OrganizationValue(1));
    }
    report.read = true;
    ReportDocument(document, report);
}

void ReadIges(const std::string& path, ExchangeFileReport& report)
{
    IGESCAFControl_Reader reader;
    reader.SetNameMode(true);
    reader.SetColorMode(true);
    reader.SetLayerMode(true);
    if (reader.ReadFile(path.c_str()) != IFSelect_RetDone)
        return;
    Handle(TDocStd_Document) document = new TDocStd_Document("MDTV-XCAF");
    XCAFApp_Application::GetApplication()->InitDocument(document);
    if (!reader.Transfer(document))
        return;
    report.read = true;
    ReportDocument(document, report);
}

// Volume and centre of a closed mesh from the signed tetrahedra to the origin.
void ReadStl(const std::string& path, ExchangeFileReport& report)
{
    const Handle(Poly_Triangulation) mesh = RWStl::ReadFile(path.c_str());
    if (mesh.IsNull())
        return;
    report.read = true;
    report.triangles = mesh->NbTriangles();
    double volume = 0;
    gp_XYZ moment(0, 0, 0);
    for (int i = 1; i <= mesh->NbTriangles(); ++i) {
        int a = 0, b = 0, c = 0;
        mesh->Triangle(i).Get(a, b, c);
        const gp_XYZ p = mesh->Node(a).XYZ(), q = mesh->Node(b).XYZ(), r = mesh->Node(c).XYZ();
        const double v = p.Dot(q.Crossed(r)) / 6.0;
        volume += v;
        moment += (p + q + r) * (v / 4.0);
    }
    report.volume = volume;
    if (volume != 0) {
        moment /= volume;
        report.centre = MbCartPoint3D(moment.X(), moment.Y(), moment.Z());
    }
}

void ReadVrml(const std::string& path, ExchangeFileReport& report)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return;
    VrmlData_Scene scene;
    scene << in;
    if (scene.Status() != VrmlData_StatusOK)
        return;
    VrmlData_DataMapOfShapeAppearance appearances;
    const TopoDS_Shape shape = scene.GetShape(appearances);
    report.read = true;
    TopTools_IndexedMapOfShape faces;
    TopExp::MapShapes(shape, TopAbs_FACE, faces);
    for (int i = 1; i <= faces.Extent(); ++i) {
        TopLoc_Location location;
        const Handle(Poly_Triangulation) mesh =
            BRep_Tool::Triangulation(TopoDS::Face(faces(i)), location);
        if (!mesh.IsNull())
            report.triangles += mesh->NbTriangles();
    }
    report.faces = faces.Extent();
}

void ReadBrep(const std::string& path, ExchangeFileReport& report)
{
    TopoDS_Shape shape;
    BRep_Builder builder;
    if (!BRepTools::Read(shape, path.c_str(), builder) || shape.IsNull())
        return;
    report.read = true;
    Measure(shape, report);
}

std::string Extension(const std::string& path)
{
    const auto dot = path.find_last_of('.');
    std::string extension = dot == std::string::npos ? std::string() : path.substr(dot + 1);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

} // namespace

ExchangeFileReport ReadExchangeFile(const std::string& path)
{
    ExchangeFileReport report;
    try {
        const std::string extension = Extension(path);
        if (extension == "stp" || extension == "step")
            ReadStep(path, report);
        else if (extension == "igs" || extension == "iges")
            ReadIges(path, report);
        else if (extension == "stl")
            ReadStl(path, report);
        else if (extension == "wrl")
            ReadVrml(path, report);
        else if (extension == "brep" || extension == "geomix")
            ReadBrep(path, report);
    } catch (const Standard_Failure&) {
        report = ExchangeFileReport();
    }
    return report;
}

} // namespace geomix::exchange
