#pragma once
// Mass-inertia of one body with a density (mass per unit volume). A closed body gives its
// volume, mass and the centre and inertia of its volume; an open one (a sheet) its area and the
// centre of that area, with no volume and no mass. False, with the record emptied, when the
// kernel cannot integrate the body.
#include "geomix/mass/InertiaProperties.h"

class MbSolid;

bool MassInertiaProperties(const MbSolid& solid, double density, InertiaProperties& properties);
