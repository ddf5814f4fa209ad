#include "host3d/PartFigures.h"

#include "geomix/mass/MassInertiaProperties.h"
#include "basekit/Utf8.h"
#include "partmodel3d/PartRebuildResult.h"
#include "partmodel3d/Rebuild.h"

#include <cmath>
#include <iomanip>
#include <ostream>

namespace host3d {

namespace {

// A figure as printed: no "-0.000000" for a coordinate that is zero up to rounding.
double Shown(double value)
{
    return std::abs(value) < 5e-7 ? 0.0 : value;
}

bool Close(double a, double b)
{
    return std::abs(a - b) <= 1e-9 * std::max({1.0, std::abs(a), std::abs(b)});
}

} // namespace

PartFigures Measure(const PartRebuildResult& part)
{
    PartFigures figures;
    for (const auto& object : part.GetObjects()) {
        if (object->IsPredefined())
            continue;
        figures.objects.push_back({std::wstring(object->GetFeatureName()),
                                   object->GetKind().className, object->GetObjType(),
                                   object->GetObjectError()});
    }
    if (const SPtr<const MbSolid> body = model::rebuild::GetBodyBefore(part, nullptr)) {
        InertiaProperties properties;
        if (MassInertiaProperties(*body, 1.0, properties))
            figures.body = properties;
    }
    return figures;
}

void Print(std::ostream& out, const PartFigures& figures)
{
    out << "objects:\n";
    for (const ObjectLine& line : figures.objects) {
        out << "  " << std::left << std::setw(14) << strings::ToUtf8(line.name) << std::setw(20)
            << line.className << "type " << std::setw(5) << line.objectType;
        if (line.errorCode == 0)
            out << "built\n";
        else
            out << "error " << line.errorCode << '\n';
    }
    if (!figures.body) {
        out << "body: none\n";
        return;
    }
    const InertiaProperties& body = *figures.body;
    out << std::fixed << std::setprecision(6) << "volume: " << body.volume << " mm3\n"
        << "area: " << body.area << " mm2\n"
        << "centre of mass: (" << Shown(body.center.x) << ", " << Shown(body.center.y) << ", "
        << Shown(body.center.z) << ") mm\n"
        << std::defaultfloat;
}

bool Same(const PartFigures& a, const PartFigures& b)
{
    if (a.objects != b.objects || a.body.has_value() != b.body.has_value())
        return false;
    if (!a.body)
        return true;
    const InertiaProperties &p = *a.body, &q = *b.body;
    return Close(p.volume, q.volume) && Close(p.area, q.area) && Close(p.center.x, q.center.x) &&
           Close(p.center.y, q.center.y) && Close(p.center.z, q.center.z);
}

} // namespace host3d
