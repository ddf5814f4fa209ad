#include "geomix/occt/XcafValues.h"

#include <TDataStd_Name.hxx>
#include <TopoDS_Iterator.hxx>

#include <algorithm>

namespace geomix::occt {

std::wstring ToWide(const TCollection_ExtendedString& text)
{
    std::wstring wide;
    for (int i = 1; i <= text.Length(); ++i)
        wide += static_cast<wchar_t>(text.Value(i));
    return wide;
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

MbPlacement3D ToPlacement(const gp_Trsf& trsf)
{
    const gp_XYZ x(trsf.Value(1, 1), trsf.Value(2, 1), trsf.Value(3, 1));
    const gp_XYZ y(trsf.Value(1, 2), trsf.Value(2, 2), trsf.Value(3, 2));
    const gp_XYZ t = trsf.TranslationPart();
    MbPlacement3D placement;
    placement.InitXY(MbCartPoint3D(t.X(), t.Y(), t.Z()), MbVector3D(x.X(), x.Y(), x.Z()),
                     MbVector3D(y.X(), y.Y(), y.Z()));
    return placement;
}

void Bodies(const TopoDS_Shape& shape, std::vector<TopoDS_Shape>& bodies)
{
    switch (shape.ShapeType()) {
    case TopAbs_SOLID:
    case TopAbs_SHELL:
    case TopAbs_FACE:
        bodies.push_back(shape);
        return;
    case TopAbs_COMPOUND:
    case TopAbs_COMPSOLID:
        for (TopoDS_Iterator it(shape); it.More(); it.Next())
            Bodies(it.Value(), bodies);
        return;
    default:
        return;
    }
}

} // namespace geomix::occt
