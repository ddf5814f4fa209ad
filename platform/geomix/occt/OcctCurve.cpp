#include "geomix/occt/OcctCurve.h"

#include "geomix/occt/Convert.h"

#include <GCPnts_AbscissaPoint.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <Standard_Failure.hxx>

#include <limits>

namespace geomix::occt {

OcctCurve::OcctCurve(Handle(Geom_Curve) curve, double first, double last)
    : m_curve(std::move(curve)), m_first(first), m_last(last)
{
}

double OcctCurve::GetLength() const
{
    std::call_once(m_measured, [this] {
        try {
            // OCCT's default tolerance leaves an ellipse's length wrong in the fifth digit.
            m_length = GCPnts_AbscissaPoint::Length(GeomAdaptor_Curve(m_curve, m_first, m_last),
                                                    m_first, m_last, Math::lengthEpsilon);
        } catch (const Standard_Failure&) {
            m_length = std::numeric_limits<double>::quiet_NaN(); // not measurable: unknown
        }
    });
    return m_length;
}

void OcctCurve::PointOn(double t, MbCartPoint3D& point) const
{
    point = ToPoint(m_curve->Value(t));
}

void OcctCurve::FirstDer(double t, MbVector3D& derivative) const
{
    gp_Pnt point;
    gp_Vec d1;
    m_curve->D1(t, point, d1);
    derivative = ToVector(d1.XYZ());
}

} // namespace geomix::occt
