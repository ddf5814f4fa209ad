// The format reads of the kernel's converter: OCCT's CAF readers fill an XCAF document, which is
// walked into the adapter's parts and assemblies (a definition placed several times is made
// once), each part with its bodies, their names, colours and layers.
#include "geomix/exchange/CancelOnRequest.h"
#include "geomix/exchange/ConverterRead.h"

#include "basekit/Utf8.h"

#include "geomix/exchange/IConvertorProperty3D.h"
#include "geomix/exchange/ModelImport.h"
#include "geomix/occt/EdgeCurve.h"
#include "geomix/occt/ShellAssembly.h"
#include "geomix/occt/XcafValues.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_Sewing.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <IGESCAFControl_Reader.hxx>
#include <Interface_Static.hxx>
#include <Message_ProgressIndicator.hxx>
#include <Message_ProgressScope.hxx>
#include <Poly_Triangulation.hxx>
#include <gp_Pln.hxx>
#include <Quantity_Color.hxx>
#include <RWObj_CafReader.hxx>
#include <RWStl.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Wire.hxx>
#include <STEPCAFControl_Controller.hxx>
#include <STEPCAFControl_Reader.hxx>
#include <StepRepr_RepresentationItem.hxx>
#include <XSControl_TransferReader.hxx>
#include <XSControl_WorkSession.hxx>
#include <Standard_Failure.hxx>
#include <TDF_LabelSequence.hxx>
#include <TDF_Tool.hxx>
#include <TDataStd_Name.hxx>
#include <TDocStd_Document.hxx>
#include <BRep_Tool.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopTools_DataMapOfShapeInteger.hxx>
#include <TopoDS_Iterator.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_LayerTool.hxx>
#include <XCAFDoc_MaterialTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>

namespace fs = std::filesystem;

namespace geomix::exchange {
namespace {

using occt::Bodies;
using occt::NameOf;
using occt::ToPlacement;
using occt::ToRgb;
using occt::ToWide;

enum Result : int {
    read = 0,
    cancelled = 3,
    noBody = 4,
    cannotOpen = 6,
    readFailed = 7,
    refused = 9
};

// OCCT's exchange parameters are process-wide: one read at a time sets and uses them.
std::mutex& ParametersMutex()
{
    static std::mutex mutex;
    return mutex;
}

// Loose faces and shells of a part sewn into shells (closed ones into solids by the sewing
// itself only where they close), within the precision; solids are left as they are.
std::vector<TopoDS_Shape> Sewn(std::vector<TopoDS_Shape> bodies, double precision)
{
    BRepBuilderAPI_Sewing sewing(precision);
    std::vector<TopoDS_Shape> kept;
    int loose = 0;
    for (const TopoDS_Shape& body : bodies) {
        if (body.ShapeType() == TopAbs_SOLID) {
            kept.push_back(body);
            continue;
        }
        sewing.Add(body);
        ++loose;
    }
    if (loose == 0)
        return bodies;
    sewing.Perform();
    Bodies(sewing.SewedShape(), kept);
    return kept;
}

// A triangulation as a shell of planar triangles sharing their edges and vertices (a closed mesh
// gives a closed shell); degenerate triangles are left out. Null without a triangle.
TopoDS_Shape MeshShell(const Poly_Triangulation& mesh, const TopLoc_Location& location)
{
    const gp_Trsf where = location.Transformation();
    std::vector<TopoDS_Vertex> vertices(static_cast<std::size_t>(mesh.NbNodes()) + 1);
    auto vertex = [&](int node) -> const TopoDS_Vertex& {
        TopoDS_Vertex& made = vertices[static_cast<std::size_t>(node)];
        if (made.IsNull())
            BRep_Builder().MakeVertex(made, mesh.Node(node).Transformed(where), Precision::Confusion());
        return made;
    };
    std::map<std::pair<int, int>, TopoDS_Edge> edges;
    auto edge = [&](int a, int b) {
        const std::pair<int, int> key(std::min(a, b), std::max(a, b));
        auto found = edges.find(key);
        if (found == edges.end())
            found = edges.emplace(key, BRepBuilderAPI_MakeEdge(vertex(key.first), vertex(key.second)).Edge())
                        .first;
        return a < b ? found->second : TopoDS::Edge(found->second.Reversed());
    };
    TopoDS_Shell shell;
    BRep_Builder builder;
    builder.MakeShell(shell);
    bool any = false;
    for (int i = 1; i <= mesh.NbTriangles(); ++i) {
        int a = 0, b = 0, c = 0;
        mesh.Triangle(i).Get(a, b, c);
        const gp_Pnt pa = mesh.Node(a).Transformed(where), pb = mesh.Node(b).Transformed(where),
                     pc = mesh.Node(c).Transformed(where);
        const gp_Vec normal = gp_Vec(pa, pb).Crossed(gp_Vec(pa, pc));
        if (a == b || b == c || a == c ||
            normal.Magnitude() <= Precision::Confusion() * Precision::Confusion())
            continue;
        TopoDS_Wire wire;
        builder.MakeWire(wire);
        builder.Add(wire, edge(a, b));
        builder.Add(wire, edge(b, c));
        builder.Add(wire, edge(c, a));
        // The plane faces the way the triangle turns, so the face keeps the wire's sense and
        // neighbours run their shared edge in opposite senses.
        BRepBuilderAPI_MakeFace face(gp_Pln(pa, gp_Dir(normal)), wire, true);
        if (!face.IsDone())
            continue;
        builder.Add(shell, face.Face());
        any = true;
    }
    if (!any)
        return {};
    shell.Closed(BRep_Tool::IsClosed(shell));
    return shell;
}

// Faces that carry a triangulation and no surface (what the mesh readers make) as shells of
// triangles; other shapes as they are.
TopoDS_Shape WithMeshesAsShells(const TopoDS_Shape& body)
{
    if (body.ShapeType() != TopAbs_FACE)
        return body;
    TopLoc_Location location;
    const TopoDS_Face& face = TopoDS::Face(body);
    if (!BRep_Tool::Surface(face, location).IsNull())
        return body;
    const Handle(Poly_Triangulation) mesh = BRep_Tool::Triangulation(face, location);
    return mesh.IsNull() ? body : MeshShell(*mesh, location);
}

// What one read hands to the adapter.
class Walk
{
public:
    Walk(const Handle(TDocStd_Document)& document, IConvertorProperty3D& options,
         ItModelImport& import, std::function<std::wstring(const TopoDS_Shape&)> nameOf)
        : m_nameOf(std::move(nameOf)), m_shapes(XCAFDoc_DocumentTool::ShapeTool(document->Main())),
          m_colors(XCAFDoc_DocumentTool::ColorTool(document->Main())),
          m_layers(XCAFDoc_DocumentTool::LayerTool(document->Main())), m_options(options),
          m_import(import)
    {
        m_stitch = options.EnableAutoStitch(m_precision) && m_precision > 0;
    }

    int Run(const Message_ProgressRange& range)
    {
        TDF_LabelSequence roots;
        m_shapes->GetFreeShapes(roots);
        if (roots.IsEmpty())
            return noBody;
        Message_ProgressScope scope(range, "Import", roots.Length());
        SPtr<ItImportProduct> top;
        if (roots.Length() == 1) {
            top = Product(roots.First());
        } else {
            // Several shapes at the top: an assembly of them, unless none is an assembly and
            // all are bodies of one part.
            bool anyAssembly = false;
            for (const TDF_Label& root : roots)
                anyAssembly = anyAssembly || XCAFDoc_ShapeTool::IsAssembly(root);
            if (!anyAssembly) {
                top = Part({}, roots);
            } else {
                top = m_import.CreateAssembly({});
                for (const TDF_Label& root : roots) {
                    if (scope.UserBreak())
                        return cancelled;
                    if (!top || !Place(*top, root, XCAFDoc_ShapeTool::GetLocation(root)))
                        return refused;
                    scope.Next();
                }
            }
        }
        if (scope.UserBreak())
            return cancelled;
        if (!top)
            return refused;
        if (m_items == 0)
            return noBody;
        return m_import.FinishImport(*top) ? read : refused;
    }

private:
    std::vector<SPtr<MbAttribute>> AttributesOf(const TDF_Label& label) const
    {
        std::vector<SPtr<MbAttribute>> attributes;
        if (std::wstring name = NameOf(label); !name.empty())
            attributes.emplace_back(new MbNameAttribute(std::move(name)));
        if (const auto rgb = ColorOf(label))
            attributes.emplace_back(new MbColor(*rgb));
        Handle(TColStd_HSequenceOfExtendedString) layers;
        if (m_layers->GetLayers(label, layers) && !layers.IsNull() && layers->Length() > 0)
            attributes.emplace_back(new MbLayerAttribute(ToWide(layers->Value(1))));
        // The material's density per cubic unit of the file's length, g/mm3 in a file in
        // millimetres; the attribute keeps kg/mm3.
        if (const double density = XCAFDoc_MaterialTool::GetDensityForShape(label); density > 0.0)
            attributes.emplace_back(new MbDencity(density / 1000.0));
        return attributes;
    }

    std::optional<std::uint32_t> ColorOf(const TDF_Label& label) const
    {
        if (!m_options.GetIoPermission(iop_rStyle))
            return std::nullopt;
        Quantity_Color color;
        if (!m_colors->GetColor(label, XCAFDoc_ColorSurf, color) &&
            !m_colors->GetColor(label, XCAFDoc_ColorGen, color))
            return std::nullopt;
        return ToRgb(color);
    }

    // The product a label stands for, made once.
    SPtr<ItImportProduct> Product(const TDF_Label& label)
    {
        TDF_Label referred = label;
        XCAFDoc_ShapeTool::GetReferredShape(label, referred);
        TCollection_AsciiString entry;
        TDF_Tool::Entry(referred, entry);
        if (auto found = m_products.find(entry.ToCString()); found != m_products.end())
            return found->second;
        SPtr<ItImportProduct> product;
        if (XCAFDoc_ShapeTool::IsAssembly(referred)) {
            product = m_import.CreateAssembly(AttributesOf(referred));
            if (!product)
                return nullptr;
            TDF_LabelSequence components;
            XCAFDoc_ShapeTool::GetComponents(referred, components, false);
            for (const TDF_Label& component : components)
                if (!Place(*product, component, XCAFDoc_ShapeTool::GetLocation(component)))
                    return nullptr;
        } else {
            TDF_LabelSequence one;
            one.Append(referred);
            product = Part(referred, one);
        }
        if (product)
            m_products.emplace(entry.ToCString(), product);
        return product;
    }

    bool Place(ItImportProduct& assembly, const TDF_Label& component, const TopLoc_Location& at)
    {
        SPtr<ItImportProduct> source = Product(component);
        return source && m_import.CreateInstance(assembly, *source,
                                                 ToPlacement(at.Transformation()),
                                                 AttributesOf(component));
    }

    // A part of the bodies of the labels (one definition, or loose top shapes).
    SPtr<ItImportProduct> Part(const TDF_Label& definition, const TDF_LabelSequence& labels)
    {
        SPtr<ItImportProduct> part =
            m_import.CreatePart(definition.IsNull() ? std::vector<SPtr<MbAttribute>>()
                                                    : AttributesOf(definition));
        if (!part)
            return nullptr;
        std::vector<SPtr<MbItem>> items;
        for (const TDF_Label& label : labels)
            AddBodies(label, items);
        if (!m_import.SetPart(*part, std::move(items)))
            return nullptr;
        return part;
    }

    void AddBodies(const TDF_Label& label, std::vector<SPtr<MbItem>>& items)
    {
        const TopoDS_Shape shape = XCAFDoc_ShapeTool::GetShape(label);
        std::vector<TopoDS_Shape> bodies;
        Bodies(shape, bodies);
        for (TopoDS_Shape& body : bodies)
            body = WithMeshesAsShells(body);
        std::erase_if(bodies, [](const TopoDS_Shape& body) { return body.IsNull(); });
        if (m_stitch)
            bodies = Sewn(std::move(bodies), m_precision);
        // Sub-shape labels: a body's own name, colour and layer, or single faces' colours.
        TopTools_DataMapOfShapeInteger subLabels;
        TDF_LabelSequence subShapes;
        XCAFDoc_ShapeTool::GetSubShapes(label, subShapes);
        for (int i = 1; i <= subShapes.Length(); ++i)
            subLabels.Bind(XCAFDoc_ShapeTool::GetShape(subShapes(i)), i);
        const bool single = bodies.size() == 1;
        for (const TopoDS_Shape& body : bodies) {
            const bool closed = body.ShapeType() == TopAbs_SOLID;
            if (!m_options.GetIoPermission(closed ? iop_rSolid : iop_rSurface))
                continue;
            auto data = std::make_unique<geomix::occt::ShapeData>(body);
            std::vector<TopoDS_Shape> faces;
            for (int i = 1; i <= data->faces.Extent(); ++i)
                faces.push_back(data->faces(i));
            ++m_items;
            const SimpleName main = static_cast<SimpleName>(m_items);
            SPtr<MbSolid> solid = geomix::occt::ShellAssembly::MakeSolid(
                std::move(data), std::vector<MbName>(faces.size()), {}, MbNameMaker(main));
            std::vector<SPtr<MbAttribute>> attributes;
            if (subLabels.IsBound(body))
                attributes = AttributesOf(subShapes(subLabels.Find(body)));
            else if (single && !label.IsNull())
                // A shape of one body: its name, colour and layer are the body's.
                attributes = AttributesOf(label);
            // The body's own name where the file gives its item one (a part's name is the
            // product's, not the body's).
            if (m_nameOf && !subLabels.IsBound(body))
                if (std::wstring name = m_nameOf(body); !name.empty()) {
                    std::erase_if(attributes, [](const SPtr<MbAttribute>& a) {
                        return a && a->AttributeType() == MbeAttributeType::at_Name;
                    });
                    attributes.emplace_back(new MbNameAttribute(std::move(name)));
                }
            std::vector<std::pair<MbName, std::uint32_t>> faceColors;
            for (std::size_t i = 0; i < faces.size(); ++i)
                if (subLabels.IsBound(faces[i]))
                    if (const auto rgb = ColorOf(subShapes(subLabels.Find(faces[i]))))
                        faceColors.emplace_back(solid->GetFace(i)->GetName(), *rgb);
            if (!faceColors.empty())
                attributes.emplace_back(new MbFaceColors(std::move(faceColors)));
            items.emplace_back(new MbItem(solid, std::move(attributes)));
        }
        AddWireFrame(shape, subShapes, subLabels, items);
    }

    // Edges on no face as curves, vertices on no edge as points.
    void AddWireFrame(const TopoDS_Shape& shape, const TDF_LabelSequence& subShapes,
                      const TopTools_DataMapOfShapeInteger& subLabels,
                      std::vector<SPtr<MbItem>>& items)
    {
        TopTools_IndexedMapOfShape boundEdges, boundVertices;
        for (TopExp_Explorer face(shape, TopAbs_FACE); face.More(); face.Next())
            TopExp::MapShapes(face.Current(), TopAbs_EDGE, boundEdges);
        auto attributesOf = [&](const TopoDS_Shape& item) {
            return subLabels.IsBound(item) ? AttributesOf(subShapes(subLabels.Find(item)))
                                           : std::vector<SPtr<MbAttribute>>();
        };
        TopTools_IndexedMapOfShape edges, vertices;
        TopExp::MapShapes(shape, TopAbs_EDGE, edges);
        TopExp::MapShapes(shape, TopAbs_VERTEX, vertices);
        for (int i = 1; i <= edges.Extent(); ++i) {
            TopExp::MapShapes(edges(i), TopAbs_VERTEX, boundVertices);
            if (boundEdges.Contains(edges(i)) || !m_options.GetIoPermission(iop_rCurve))
                continue;
            if (SPtr<const MbCurve3D> curve = geomix::occt::CurveOf(TopoDS::Edge(edges(i)))) {
                items.push_back(MbItem::Curve(std::move(curve), attributesOf(edges(i))));
                ++m_items;
            }
        }
        for (int i = 1; i <= vertices.Extent(); ++i) {
            if (boundVertices.Contains(vertices(i)) || !m_options.GetIoPermission(iop_rPoint))
                continue;
            const gp_Pnt p = BRep_Tool::Pnt(TopoDS::Vertex(vertices(i)));
            items.push_back(
                MbItem::Point(MbCartPoint3D(p.X(), p.Y(), p.Z()), attributesOf(vertices(i))));
            ++m_items;
        }
    }

    std::function<std::wstring(const TopoDS_Shape&)> m_nameOf;
    Handle(XCAFDoc_ShapeTool) m_shapes;
    Handle(XCAFDoc_ColorTool) m_colors;
    Handle(XCAFDoc_LayerTool) m_layers;
    IConvertorProperty3D& m_options;
    ItModelImport& m_import;
    bool m_stitch = false;
    double m_precision = 0.0;
    std::size_t m_items = 0;
    // By the definition label's entry ("0:1:1:3").
    std::map<std::string, SPtr<ItImportProduct>> m_products;
};

Handle(TDocStd_Document) NewDocument()
{
    Handle(TDocStd_Document) document = new TDocStd_Document("MDTV-XCAF");
    XCAFApp_Application::GetApplication()->InitDocument(document);
    return document;
}

// The file read into an XCAF document (null when it is no file of the format), and, where the
// format keeps them, the names the file gives the shapes it made.
struct ReadDocument
{
    Handle(TDocStd_Document) document;
    std::function<std::wstring(const TopoDS_Shape&)> nameOf;
};

// Names of sub-shapes are not expanded into labels: that walks every placed instance's items
// and doubled the cost of reading a large assembly. The few bodies that need a name (those of a
// part of several) ask the transfer for the item they came from.
ReadDocument ReadStep(const std::string& path, const Message_ProgressRange& range)
{
    std::lock_guard lock(ParametersMutex());
    STEPCAFControl_Controller::Init();
    Interface_Static::SetIVal("read.stepcaf.subshapes.name", 0);
    STEPCAFControl_Reader reader;
    reader.SetNameMode(true);
    reader.SetColorMode(true);
    reader.SetLayerMode(true);
    reader.SetMatMode(true);
    if (reader.ReadFile(path.c_str()) != IFSelect_RetDone)
        return {};
    Handle(TDocStd_Document) document = NewDocument();
    if (!reader.Transfer(document, range))
        return {};
    const Handle(XSControl_WorkSession) session = reader.Reader().WS();
    return {document, [session](const TopoDS_Shape& shape) {
                const Handle(StepRepr_RepresentationItem) item =
                    Handle(StepRepr_RepresentationItem)::DownCast(
                        session->TransferReader()->EntityFromShapeResult(shape, 1));
                if (item.IsNull() || item->Name().IsNull() || item->Name()->IsEmpty())
                    return std::wstring();
                return strings::FromUtf8(item->Name()->ToCString());
            }};
}

Handle(TDocStd_Document) ReadIges(const std::string& path, const Message_ProgressRange& range)
{
    std::lock_guard lock(ParametersMutex());
    IGESCAFControl_Reader reader;
    reader.SetNameMode(true);
    reader.SetColorMode(true);
    reader.SetLayerMode(true);
    if (reader.ReadFile(path.c_str()) != IFSelect_RetDone)
        return nullptr;
    Handle(TDocStd_Document) document = NewDocument();
    return reader.Transfer(document, range) ? document : nullptr;
}

// A binary or ASCII STL file: one triangulation.
Handle(TDocStd_Document) ReadStl(const std::string& path, const Message_ProgressRange& range)
{
    const Handle(Poly_Triangulation) mesh = RWStl::ReadFile(path.c_str(), range);
    if (mesh.IsNull() || mesh->NbTriangles() == 0)
        return nullptr;
    TopoDS_Face face;
    BRep_Builder().MakeFace(face, mesh);
    Handle(TDocStd_Document) document = NewDocument();
    XCAFDoc_DocumentTool::ShapeTool(document->Main())->AddShape(face, false);
    return document;
}

// An OBJ file: each group a named shape of its triangulated faces.
Handle(TDocStd_Document) ReadObj(const std::string& path, const Message_ProgressRange& range)
{
    Handle(TDocStd_Document) document = NewDocument();
    RWObj_CafReader reader;
    reader.SetDocument(document);
    if (!reader.Perform(path.c_str(), range))
        return nullptr;
    return document;
}

Handle(TDocStd_Document) ReadBrep(const std::string& path, const Message_ProgressRange& range)
{
    TopoDS_Shape shape;
    BRep_Builder builder;
    if (!BRepTools::Read(shape, path.c_str(), builder, range) || shape.IsNull())
        return nullptr;
    Handle(TDocStd_Document) document = NewDocument();
    XCAFDoc_DocumentTool::ShapeTool(document->Main())->AddShape(shape, false);
    return document;
}

std::string Extension(const std::string& path)
{
    std::string extension = fs::path(path).extension().string();
    if (!extension.empty())
        extension.erase(0, 1);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

} // namespace

int ReadModelFile(const std::string& path, IConvertorProperty3D& options, ItModelImport& import,
                  IProgressIndicator* indicator)
{
    std::error_code error;
    if (path.empty() || !fs::is_regular_file(path, error) || !std::ifstream(path))
        return cannotOpen;
    const std::string extension = Extension(path);
    using Reader = Handle(TDocStd_Document) (*)(const std::string&, const Message_ProgressRange&);
    Reader reader = nullptr;
    const bool step = extension == "stp" || extension == "step";
    if (extension == "igs" || extension == "iges")
        reader = ReadIges;
    else if (extension == "brep")
        reader = ReadBrep;
    else if (extension == "stl")
        reader = ReadStl;
    else if (extension == "obj")
        reader = ReadObj;
    if (!reader && !step)
        return readFailed;
    try {
        Handle(CancelOnRequest) progress = new CancelOnRequest(indicator);
        Message_ProgressScope scope(progress->Start(), "Import", 2);
        if (indicator)
            indicator->SetStage(IStrData(MbeProgBarId_Converters::parseData));
        const ReadDocument read =
            step ? ReadStep(path, scope.Next()) : ReadDocument{reader(path, scope.Next()), {}};
        if (scope.UserBreak())
            return cancelled;
        if (read.document.IsNull())
            return readFailed;
        if (indicator)
            indicator->SetStage(IStrData(MbeProgBarId_Converters::createModel));
        return Walk(read.document, options, import, read.nameOf).Run(scope.Next());
    } catch (const Standard_Failure&) {
        return readFailed;
    }
}

} // namespace geomix::exchange
