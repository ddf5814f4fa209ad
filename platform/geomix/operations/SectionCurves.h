#pragma once
// Where a face meets a face or a plane (BRepAlgoAPI_Section): each edge of the section one
// curve, in one canonical order (by the midpoints of the curves, X, then Y, then Z), so that the
// same inputs give the same list whatever order OCCT found them in. rt_ParameterError for a
// face not of its solid or two planes; rt_Error when OCCT fails; none found is a success.
#include "basekit/SPtr.h"
#include "geomix/MbPlacement3D.h"
#include "geomix/MbResultType.h"
#include "geomix/curves/MbCurve3D.h"
#include "geomix/topology/MbFace.h"
#include "geomix/topology/MbSolid.h"

#include <optional>
#include <vector>

// One side of a section: a face of a solid, or else a plane without bounds.
struct MbSectionSide
{
    const MbSolid* solid = nullptr;
    const MbFace* face = nullptr;
    std::optional<MbPlacement3D> plane;
};

MbResultType SectionCurves(const MbSectionSide& first, const MbSectionSide& second,
                           std::vector<SPtr<const MbCurve3D>>& curves);

// Where the surfaces two curves sweep along their directions (each both ways, `reach` far)
// meet: the curve whose projections along the two directions are the two curves, in the same
// order. rt_ParameterError for a curve OCCT makes no edge of, a zero direction or reach.
MbResultType SweptSectionCurves(const MbCurve3D& first, const MbVector3D& alongFirst,
                                const MbCurve3D& second, const MbVector3D& alongSecond,
                                double reach, std::vector<SPtr<const MbCurve3D>>& curves);
