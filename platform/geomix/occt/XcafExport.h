#pragma once
// The model a converter writes, as an XCAF document: one shape label per shared part or
// assembly definition, components with their locations, and the names, colours, layers and
// visibility the adapter's attributes give.
#include <Message_ProgressRange.hxx>
#include <TDocStd_Document.hxx>
#include <TopoDS_Shape.hxx>

class IConvertorProperty3D;
class ItModelDocument;

namespace geomix::occt {

struct XcafModel
{
    XcafModel() = default;
    XcafModel(XcafModel&&) = default;
    XcafModel& operator=(XcafModel&&) = delete;
    XcafModel(const XcafModel&) = delete;
    XcafModel& operator=(const XcafModel&) = delete;
    // Forgets the document's attributes: the graph nodes of its layers hold each other and
    // would keep the document in memory after its last handle.
    ~XcafModel();

    Handle(TDocStd_Document) document;
    // Items offered by the model, and those the options let through that make a shape.
    std::size_t itemsOffered = 0;
    std::size_t itemsWritten = 0;
    // Annotations among those written (the STEP writer's GD&T pass runs only for them).
    std::size_t annotations = 0;
    // Labels of sub-shapes (bodies of a part, coloured faces): the STEP writer's pass over
    // sub-shape names runs only for them.
    std::size_t subShapes = 0;
};

// Walks the model into a new document; cancelled through the range.
XcafModel BuildXcafModel(ItModelDocument& model, const IConvertorProperty3D& options,
                         const Message_ProgressRange& range);

// Every body of the document placed where its instances put it, as one compound.
TopoDS_Shape FlattenXcafModel(const XcafModel& model);

} // namespace geomix::occt
