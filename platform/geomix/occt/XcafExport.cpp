#include "geomix/occt/XcafExport.h"

#include "basekit/Utf8.h"
#include "geomix/exchange/IConvertorProperty3D.h"
#include "geomix/exchange/ModelExchange.h"
#include "geomix/occt/Convert.h"
#include "geomix/occt/CurveEdges.h"
#include "geomix/occt/MeshShape.h"
#include "geomix/occt/ShellAssembly.h"

#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRep_Builder.hxx>
#include <Message_ProgressScope.hxx>
#include <Quantity_Color.hxx>
#include <TCollection_ExtendedString.hxx>
#include <TCollection_HAsciiString.hxx>
#include <TDF_LabelSequence.hxx>
#include <TDataStd_Name.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDimTolObjects_DimensionObject.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_DimTolTool.hxx>
#include <XCAFDoc_Dimension.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_LayerTool.hxx>
#include <XCAFDoc_MaterialTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <gp_Trsf.hxx>

#include <map>

namespace geomix::occt {
namespace {

TCollection_ExtendedString ToExtended(const std::wstring& text)
{
    TCollection_ExtendedString result;
    for (const wchar_t c : text)
        result += TCollection_ExtendedString(static_cast<Standard_ExtCharacter>(
            static_cast<std::uint32_t>(c) <= 0xFFFF ? c : L'?'));
    return result;
}

// The item's or component's own name; a definition's comes from GetName.
std::wstring NameOf(const std::vector<SPtr<MbAttribute>>& attributes)
{
    if (auto* name = FindAttribute<MbNameAttribute>(attributes, MbeAttributeType::at_Name))
        return name->GetName();
    return {};
}

Quantity_Color ToColor(std::uint32_t rgb)
{
    return Quantity_Color(((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0,
                          (rgb & 0xFF) / 255.0, Quantity_TOC_sRGB);
}

gp_Trsf ToTrsf(const MbVector3D& x, const MbVector3D& y, const MbVector3D& z,
              const MbCartPoint3D& o)
{
    gp_Trsf trsf;
    // A plain shift keeps the translation form, which the writers handle as the cheap case.
    if (x.x == 1 && x.y == 0 && x.z == 0 && y.x == 0 && y.y == 1 && y.z == 0 && z.x == 0 &&
        z.y == 0 && z.z == 1)
        trsf.SetTranslation(gp_Vec(o.x, o.y, o.z));
    else
        trsf.SetValues(x.x, y.x, z.x, o.x, x.y, y.y, z.y, o.y, x.z, y.z, z.z, o.z);
    return trsf;
}

gp_Trsf ToTrsf(const MbPlacement3D& place)
{
    return ToTrsf(place.GetAxisX(), place.GetAxisY(), place.GetAxisZ(), place.GetOrigin());
}

// The item's shape where it lies (moved by its placement); null when it makes none.
TopoDS_Shape PlacedShape(const MbItem& item)
{
    TopoDS_Shape shape;
    if (item.GetSolid())
        shape = ShellAssembly::DataOf(*item.GetSolid()).shape;
    else if (item.GetMesh())
        shape = MakeMeshShape(*item.GetMesh());
    else if (item.GetCurve())
        shape = MakeCurveShape(*item.GetCurve());
    else if (item.GetPoint())
        shape = BRepBuilderAPI_MakeVertex(ToPnt(*item.GetPoint())).Vertex();
    if (shape.IsNull())
        return shape;
    MbMatrix3D placement = item.GetPlacement();
    if (placement.ResetFlag() == MB_IDENTITY)
        return shape;
    return shape.Moved(TopLoc_Location(ToTrsf(placement.GetAxisX(), placement.GetAxisY(),
                                              placement.GetAxisZ(), placement.GetOrigin())));
}

class Builder
{
public:
    Builder(const IConvertorProperty3D& options, XcafModel& model)
        : m_options(options), m_model(model),
          m_shapes(XCAFDoc_DocumentTool::ShapeTool(model.document->Main())),
          m_colors(XCAFDoc_DocumentTool::ColorTool(model.document->Main())),
          m_layers(XCAFDoc_DocumentTool::LayerTool(model.document->Main())),
          m_materials(XCAFDoc_DocumentTool::MaterialTool(model.document->Main())),
          m_annotationTool(XCAFDoc_DocumentTool::DimTolTool(model.document->Main()))
    {
        m_solids = options.GetIoPermission(iop_wSolid);
        m_sheets = options.GetIoPermission(iop_wSurface);
        m_style = options.GetIoPermission(iop_wStyle);
        m_invisible = options.GetIoPermission(iop_wInvisible);
        m_curves = options.GetIoPermission(iop_wCurve);
        m_points = options.GetIoPermission(iop_wPoint);
        m_meshes = m_solids || m_sheets || options.GetIoPermission(iop_wPolygonal);
        // Open CASCADE writes annotations into AP242 files only.
        const bool annotations = options.GetFormatVersion() == 242;
        m_dimensions = annotations && options.GetIoPermission(iop_wDimensions);
        m_demands = annotations && options.GetIoPermission(iop_wTextDescription);
    }

    // The label of a definition, made at its first use.
    TDF_Label Define(ItModelProduct& product, const Message_ProgressRange& range)
    {
        if (auto found = m_defined.find(&product); found != m_defined.end())
            return found->second;
        std::vector<SPtr<MbItem>> items;
        product.GetItems(items, MbeItemKindRequest::all, m_invisible);
        if (m_dimensions)
            product.GetItems(items, MbeItemKindRequest::designations, m_invisible);
        if (m_demands)
            product.GetItems(items, MbeItemKindRequest::technicalDemands, m_invisible);
        std::vector<SPtr<ItModelInstance>> instances;
        while (SPtr<ItModelInstance> instance = product.GetNextInstance(m_invisible))
            instances.push_back(std::move(instance));
        Message_ProgressScope scope(range, "Definition", double(instances.size() + 1));

        std::vector<std::pair<TopoDS_Shape, const MbItem*>> bodies;
        std::vector<const MbItem*> annotations;
        for (const SPtr<MbItem>& item : items) {
            if (!item)
                continue;
            ++m_model.itemsOffered;
            if (!Accepts(*item))
                continue;
            if (item->GetAnnotation()) {
                annotations.push_back(item.get());
                continue;
            }
            TopoDS_Shape shape = PlacedShape(*item);
            if (shape.IsNull())
                continue;
            ++m_model.itemsWritten;
            bodies.emplace_back(std::move(shape), item.get());
        }
        scope.Next();

        TDF_Label label;
        if (instances.empty() && bodies.size() == 1 && annotations.empty() &&
            !FindAttribute<MbFaceColors>(bodies.front().second->GetAttributes(),
                                         MbeAttributeType::at_FaceColors)) {
            // A part of one body is that body: its label carries the body's attributes, then
            // the part's (whose name wins), as a directly written solid would. (Open CASCADE
            // writes colours of single faces only below a compound.)
            const auto& [shape, item] = bodies.front();
            label = m_shapes->AddShape(shape, false, false);
            Describe(label, item->GetAttributes());
            ColorFaces(label, shape, *item);
        } else if (instances.empty()) {
            BRep_Builder builder;
            TopoDS_Compound compound;
            builder.MakeCompound(compound);
            for (const auto& body : bodies)
                builder.Add(compound, body.first);
            label = m_shapes->AddShape(compound, false, false);
            for (const auto& [shape, item] : bodies) {
                const TDF_Label sub = m_shapes->AddSubShape(label, shape);
                if (!sub.IsNull()) {
                    ++m_model.subShapes;
                    Describe(sub, item->GetAttributes());
                }
                ColorFaces(label, shape, *item);
            }
        } else {
            label = m_shapes->NewShape();
            for (const auto& [shape, item] : bodies) {
                const TDF_Label body = m_shapes->AddShape(shape, false, false);
                Describe(body, item->GetAttributes());
                ColorFaces(body, shape, *item);
                m_shapes->AddComponent(label, body, TopLoc_Location());
            }
            for (const SPtr<ItModelInstance>& instance : instances) {
                if (!scope.More())
                    break;
                Place(label, *instance, scope.Next());
            }
        }
        for (const MbItem* annotation : annotations)
            Annotate(label, *annotation);
        const std::vector<SPtr<MbAttribute>> attributes = product.GetAttributes();
        Describe(label, attributes);
        // A definition without a name of its own goes by its product information's.
        std::string name = product.GetName();
        if (auto* info = FindAttribute<MbProductInfo>(attributes, MbeAttributeType::at_ProductInfo);
            name.empty() && info)
            name = info->GetName();
        if (!name.empty())
            TDataStd_Name::Set(label, TCollection_ExtendedString(name.c_str(), true));
        m_defined.emplace(&product, label);
        // Held for the walk: a definition made afresh for one instance would otherwise go, and
        // another could take its address.
        m_held.emplace_back(&product);
        return label;
    }

private:
    bool Accepts(const MbItem& item) const
    {
        if (item.GetSolid() && !(item.GetSolid()->IsClosed() ? m_solids : m_sheets))
            return false;
        if ((item.GetCurve() && !m_curves) || (item.GetPoint() && !m_points) ||
            (item.GetMesh() && !m_meshes))
            return false;
        if (const MbPMI* annotation = item.GetAnnotation();
            annotation && !(annotation->GetKind() == MbeAnnotationKind::technicalDemand
                                ? m_demands
                                : m_dimensions))
            return false;
        auto* visible =
            FindAttribute<MbVisible>(item.GetAttributes(), MbeAttributeType::at_Visible);
        return m_invisible || !visible || visible->IsVisible();
    }

    // The colours the item gives single faces, by face name, on sub-shape labels of its faces.
    void ColorFaces(const TDF_Label& label, const TopoDS_Shape& placed, const MbItem& item)
    {
        const MbSolid* solid = item.GetSolid();
        auto* colors =
            FindAttribute<MbFaceColors>(item.GetAttributes(), MbeAttributeType::at_FaceColors);
        if (!m_style || !solid || !colors)
            return;
        const ShapeData& data = ShellAssembly::DataOf(*solid);
        for (const auto& [name, rgb] : colors->GetColors()) {
            const MbFace* face = solid->FindFaceByName(name);
            for (std::size_t i = 0; face && i < solid->GetFacesCount(); ++i) {
                if (solid->GetFace(i) != face)
                    continue;
                const TopoDS_Shape shape =
                    data.faces(static_cast<int>(i + 1)).Moved(placed.Location());
                const TDF_Label sub = m_shapes->AddSubShape(label, shape);
                if (!sub.IsNull()) {
                    ++m_model.subShapes;
                    m_colors->SetColor(sub, ToColor(rgb), XCAFDoc_ColorSurf);
                }
                break;
            }
        }
    }

    // Open CASCADE writes no free text: an annotation goes as a presentation whose name is its
    // text and whose geometry is its curves, attached to the definition. One without curves
    // has nothing to draw and is not written.
    void Annotate(const TDF_Label& definition, const MbItem& item)
    {
        const MbPMI& annotation = *item.GetAnnotation();
        MbMatrix3D placement = item.GetPlacement();
        const bool moved = placement.ResetFlag() != MB_IDENTITY;
        const TopLoc_Location location(ToTrsf(placement.GetAxisX(), placement.GetAxisY(),
                                              placement.GetAxisZ(), placement.GetOrigin()));
        BRep_Builder builder;
        TopoDS_Compound drawing;
        builder.MakeCompound(drawing);
        bool drawn = false;
        for (const SPtr<const MbCurve3D>& curve : annotation.GetCurves()) {
            const TopoDS_Shape shape = curve ? MakeCurveShape(*curve) : TopoDS_Shape();
            if (shape.IsNull())
                continue;
            builder.Add(drawing, moved ? shape.Moved(location) : shape);
            drawn = true;
        }
        if (!drawn)
            return;
        Handle(XCAFDimTolObjects_DimensionObject) object = new XCAFDimTolObjects_DimensionObject();
        object->SetType(XCAFDimTolObjects_DimensionType_DimensionPresentation);
        // The file keeps the text's bytes as they are: UTF-8, as the names.
        object->SetPresentation(
            drawing, new TCollection_HAsciiString(strings::ToUtf8(annotation.GetText()).c_str()));
        if (!annotation.GetTexts().empty()) {
            MbPlacement3D at = annotation.GetTexts().front().placement;
            if (moved)
                at.Transform(placement);
            object->SetPlane(ToAx2(at));
            object->SetPointTextAttach(ToPnt(at.GetOrigin()));
        }
        const TDF_Label label = m_annotationTool->AddDimension();
        m_annotationTool->SetDimension(definition, label);
        XCAFDoc_Dimension::Set(label)->SetObject(object);
        ++m_model.itemsWritten;
        ++m_model.annotations;
    }

    void Place(const TDF_Label& owner, ItModelInstance& instance, const Message_ProgressRange& range)
    {
        // An instance without a placement of its own lies where its owner has it.
        MbPlacement3D placement;
        if (instance.IsEmpty())
            return;
        if (!instance.GetPlacement(placement))
            placement = MbPlacement3D();
        SPtr<ItModelProduct> product;
        if (instance.IsAssemblyInstance())
            product = instance.GetAssembly();
        else
            product = instance.GetPart();
        if (!product)
            return;
        const TDF_Label definition = Define(*product, range);
        const TDF_Label component =
            m_shapes->AddComponent(owner, definition, TopLoc_Location(ToTrsf(placement)));
        if (!component.IsNull())
            Describe(component, instance.GetAttributes());
    }

    void Describe(const TDF_Label& label, const std::vector<SPtr<MbAttribute>>& attributes)
    {
        if (const std::wstring name = NameOf(attributes); !name.empty())
            TDataStd_Name::Set(label, ToExtended(name));
        if (m_style)
            if (auto* color = FindAttribute<MbColor>(attributes, MbeAttributeType::at_Color))
                m_colors->SetColor(label, ToColor(color->GetColor()), XCAFDoc_ColorSurf);
        if (auto* layer = FindAttribute<MbLayerAttribute>(attributes, MbeAttributeType::at_Layer))
            m_layers->SetLayer(label, ToExtended(layer->GetLayer()));
        if (auto* visible = FindAttribute<MbVisible>(attributes, MbeAttributeType::at_Visible);
            visible && !visible->IsVisible())
            m_colors->SetVisibility(label, false);
        if (auto* density = FindAttribute<MbDencity>(attributes, MbeAttributeType::at_Density);
            density && density->GetDensity() > 0.0)
            SetDensity(label, density->GetDensity());
    }

    // A material that carries the density alone (kg/mm3 in, g/cm3 in the document).
    void SetDensity(const TDF_Label& label, double density)
    {
        m_materials->SetMaterial(label, new TCollection_HAsciiString("material"),
                                 new TCollection_HAsciiString(""), density * 1e6,
                                 new TCollection_HAsciiString("density"),
                                 new TCollection_HAsciiString("POSITIVE_RATIO_MEASURE"));
    }

    const IConvertorProperty3D& m_options;
    XcafModel& m_model;
    Handle(XCAFDoc_ShapeTool) m_shapes;
    Handle(XCAFDoc_ColorTool) m_colors;
    Handle(XCAFDoc_LayerTool) m_layers;
    Handle(XCAFDoc_MaterialTool) m_materials;
    Handle(XCAFDoc_DimTolTool) m_annotationTool;
    std::map<const ItModelProduct*, TDF_Label> m_defined;
    std::vector<SPtr<ItModelProduct>> m_held;
    bool m_solids = true;
    bool m_sheets = true;
    bool m_style = true;
    bool m_invisible = true;
    bool m_curves = true;
    bool m_points = true;
    // A mesh goes with bodies of either kind or with polygonal data.
    bool m_meshes = true;
    // Designations and legends; technical demands.
    bool m_dimensions = false;
    bool m_demands = false;
};

} // namespace

XcafModel::~XcafModel()
{
    if (!document.IsNull())
        document->Main().Root().ForgetAllAttributes(Standard_True);
}

XcafModel BuildXcafModel(ItModelDocument& model, const IConvertorProperty3D& options,
                         const Message_ProgressRange& range)
{
    XcafModel result;
    // Outside the application's session: the document goes with its last handle.
    result.document = new TDocStd_Document("MDTV-XCAF");
    XCAFApp_Application::GetApplication()->InitDocument(result.document);
    SPtr<ItModelProduct> top;
    if (model.IsAssembly())
        top = model.GetInstanceAssembly();
    else
        top = model.GetInstancePart();
    if (top && !model.IsEmpty()) {
        Builder builder(options, result);
        builder.Define(*top, range);
        XCAFDoc_DocumentTool::ShapeTool(result.document->Main())->UpdateAssemblies();
    }
    return result;
}

TopoDS_Shape FlattenXcafModel(const XcafModel& model)
{
    TDF_LabelSequence roots;
    XCAFDoc_DocumentTool::ShapeTool(model.document->Main())->GetFreeShapes(roots);
    BRep_Builder builder;
    TopoDS_Compound compound;
    builder.MakeCompound(compound);
    for (const TDF_Label& root : roots)
        builder.Add(compound, XCAFDoc_ShapeTool::GetShape(root));
    return compound;
}

} // namespace geomix::occt
