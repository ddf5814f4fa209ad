#pragma once
// A view object of the 2D drafting libraries: an object as one view of a drawing shows it. A
// model object that is drawn as a designation hands out its view object (AnnotationView). The
// 2D objects themselves are not built yet: a view object carries its identity only.
class MdViewObj
{
public:
    MdViewObj() = default;
    MdViewObj(const MdViewObj&) = delete;
    MdViewObj& operator=(const MdViewObj&) = delete;
    virtual ~MdViewObj() = default;
};
