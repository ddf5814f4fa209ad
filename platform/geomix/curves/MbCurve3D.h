#pragma once
// A space curve, parametrised on [GetTMin(), GetTMax()]; bounded unless IsBounded says otherwise
// (an unbounded curve, as a line, spans the model's extent: see MbLine3D). Kernel item: counted,
// immutable once built, so one curve can be shared by several contours and threads.
#include "geomix/MbCartPoint3D.h"
#include "geomix/MbRefItem.h"
#include "geomix/MbVector3D.h"

#include <cstddef>

class MbCurve3D : public MbRefItem
{
public:
    virtual double GetTMin() const = 0;
    virtual double GetTMax() const = 0;
    virtual void PointOn(double t, MbCartPoint3D& point) const = 0;
    // Derivative by the parameter (not normalised).
    virtual void FirstDer(double t, MbVector3D& derivative) const = 0;
    virtual double GetLength() const = 0;
    virtual bool IsStraight() const { return false; }
    // Has two ends; false for a curve that runs on without end.
    virtual bool IsBounded() const { return true; }
    // Starts where it ends (a full circle, a closed contour).
    virtual bool IsClosed() const;

    // 1 gives the start point, any other number the end point.
    MbCartPoint3D GetLimitPoint(std::ptrdiff_t number) const;
};
