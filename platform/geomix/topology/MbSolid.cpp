#include "geomix/topology/MbSolid.h"

#include "geomix/occt/Convert.h"
#include "geomix/occt/Guard.h"
#include "geomix/occt/ShellAssembly.h"

#include <BRepBndLib.hxx>
#include <Bnd_Box.hxx>

void MbSolid::AddGabaritTo(MbCube& box) const
{
    Bnd_Box bounds;
    const MbResultType measured = geomix::occt::Guarded([&] {
        BRepBndLib::AddOptimal(geomix::occt::ShellAssembly::DataOf(*this).shape, bounds, false,
                               false);
        return rt_Success;
    });
    if (measured != rt_Success || bounds.IsVoid())
        return;
    box.Include(geomix::occt::ToPoint(bounds.CornerMin()));
    box.Include(geomix::occt::ToPoint(bounds.CornerMax()));
}
