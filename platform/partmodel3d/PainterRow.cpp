#include "partmodel3d/PainterRow.h"

#include "partmodel3d/IfPainter3D.h"
#include "partmodel3d/PartObjectFacet.h"

namespace model {
namespace {

class PainterFacet final : public IfPainter3D, public PartObjectFacet
{
public:
    PainterFacet(PartObject& owner, ObjectClass cls) : PartObjectFacet(owner), m_class(cls) {}

    void* QueryInterfaceCast(unsigned id) const override { return ForwardQuery(id); }
    void* InterfacePointer() const override
    {
        return static_cast<IfPainter3D*>(const_cast<PainterFacet*>(this));
    }

    ObjectClass GetObjClass() const override { return m_class; }

private:
    ObjectClass m_class;
};

} // namespace

InterfaceRow PainterRow(ObjectClass cls)
{
    return {iid::IfPainter3D,
            [cls](PartObject& object) { return std::make_unique<PainterFacet>(object, cls); }};
}

} // namespace model
