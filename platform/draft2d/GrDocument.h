#pragma once
// A 2D document of the drafting libraries (a drawing or a planar fragment such as a sketch).
// No 2D document kind is built yet: nothing here makes one, so nothing hands one out.
#include "basekit/SSArray.h"

class GrDocument
{
public:
    GrDocument(const GrDocument&) = delete;
    GrDocument& operator=(const GrDocument&) = delete;
    virtual ~GrDocument() = default;

    // Adds the style numbers of the curves the document's objects are drawn with.
    virtual void GetObjsCurveStyles(SSArray<unsigned short>& styles) const = 0;

protected:
    GrDocument() = default;
};
