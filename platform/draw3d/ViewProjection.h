#pragma once
// One view of the model: where it looks from (its placement: X to the right of the screen, Y up,
// Z towards the viewer, the origin at the screen's centre) and its scale (pixels per model
// unit). Parallel projection only: zoff is 0, the view has no perspective.
#include "geomix/MbPlacement3D.h"
#include "geomix/MbVector3D.h"

class ViewProjection
{
public:
    ViewProjection() = default;
    ViewProjection(const MbPlacement3D& place, double scale) : m_place(place), m_scale(scale) {}

    const MbPlacement3D& GetPlacement() const { return m_place; }
    void SetPlacement(const MbPlacement3D& place) { m_place = place; }
    double GetScale() const { return m_scale; }
    void SetScale(double scale) { m_scale = scale; }
    bool IsPerspective() const { return false; }
    double GetZoff() const { return 0.0; }

    // The model vector that a move of (dx, dy) on the screen (y up) stands for, one unit per
    // screen unit: the caller scales it.
    void TransformVector2Dto3D(double dx, double dy, MbVector3D& v) const;

private:
    MbPlacement3D m_place;
    double m_scale = 1.0;
};
