#pragma once
// The outline curve (registrar key 2239, class "OutLineCurve", object type 188): the outline of
// the "faces" (faces of the part's body) seen along "direction" (x, y, z in the part's
// coordinates): for each face in order, its silhouette lines (CreateOutlineEdges) and then its
// border edges that no other chosen face shares (a seam excepted). Each is one result
// (IfCurveResults 2200, tagged from its face's name and its place); "unchecked" lists the
// indexes of the results left out. Built as one tagged MbWireFrame of the others.
//
// Faults: no face or no direction (NotDefined), a face not found (MissingReference), a
// direction without length or not finite (BadSize), every result left out (EmptyResult).
#include "basekit/IfSomething.h"
#include "geomix/MbVector3D.h"
#include "partmodel3d/ParamRecord.h"

#include <optional>
#include <set>

class IfComponent;

namespace iid {
inline constexpr unsigned IfOutLineCurve = 2239;
}

class IfOutLineCurve : public IfSomething
{
public:
    static constexpr unsigned InterfaceId = iid::IfOutLineCurve;

    // The component faces are taken from while the object is outside any part.
    virtual void SetPart(const IfComponent* component) = 0;
    // The position of the face among the chosen, -1 when it is not one.
    virtual int FindFace(const ObjectRef& face) const = 0;
    // A face of the body of the object's part.
    virtual bool IsSuitableFace(const ObjectRef& face) const = 0;
    // Adds a suitable face not chosen yet, removes a chosen one: whether the faces changed;
    // `refresh` is set when the caller must show the choice again.
    virtual bool ToggleFace(const ObjectRef& face, bool& refresh) = 0;
    virtual void ClearFaces() = 0;
    virtual std::size_t GetFacesCount() const = 0;
    virtual std::optional<ObjectRef> GetFace(std::size_t index) const = 0;
    virtual RefList GetFaces() const = 0;
    virtual std::set<int> GetUnchecked() const = 0;
    virtual void SetUnchecked(const std::set<int>& indexes) = 0;
    virtual std::optional<MbVector3D> GetDirection() const = 0;
    virtual void SetDirection(const MbVector3D& direction) = 0;
};

namespace model::curve {
inline constexpr unsigned outlineKind = 2239;
}
