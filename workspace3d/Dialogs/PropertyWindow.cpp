#include "workspace3d/Dialogs/PropertyWindow.h"

#include "diagkit/Assert.h"
#include "geomix/MbCartPoint3D.h"
#include "geomix/MbMatrix3D.h"
#include "geomix/MbName.h"
#include "geomix/MbPlacement3D.h"
#include "geomix/MbVector3D.h"
#include "geomix/properties/KernelProperties.h"
#include "geomix/topology/MbCurveEdge.h"
#include "geomix/topology/MbFace.h"
#include "geomix/topology/MbFaceShell.h"
#include "geomix/topology/MbVertex.h"

namespace {

template <class T>
void Expand(const void* object, MbProperties& children)
{
    if (object)
        GetProperties(*static_cast<const T*>(object), children);
}

} // namespace

PropertyWindow::PropertyWindow(MbProperty* property, PropertyWindow* parent)
    : m_parent(parent), m_children(property ? property->GetName() : std::wstring())
{
    m_typeCode = property ? property->IsA() : 0;
    if (m_typeCode == pt::List) {
        property->GetList(m_children);
    } else {
        const void* object = property ? property->GetObject() : nullptr;
        switch (m_typeCode) {
        case pt::CartPoint3D:
            Expand<MbCartPoint3D>(object, m_children);
            break;
        case pt::Vector3D:
            Expand<MbVector3D>(object, m_children);
            break;
        case pt::Placement3D:
            Expand<MbPlacement3D>(object, m_children);
            break;
        case pt::Matrix3D:
            Expand<MbMatrix3D>(object, m_children);
            break;
        case pt::Vertex:
            Expand<MbVertex>(object, m_children);
            break;
        case pt::CurveEdge:
            Expand<MbCurveEdge>(object, m_children);
            break;
        case pt::Face:
            Expand<MbFace>(object, m_children);
            break;
        case pt::FaceShell:
            Expand<MbFaceShell>(object, m_children);
            break;
        case pt::Name:
            Expand<MbName>(object, m_children);
            break;
        default:
            // The kernel's own classes above 999 say nothing more here; below it the code
            // names no object the tree knows.
            if (m_typeCode <= 999)
                VX_ASSERT(false);
            break;
        }
    }
    m_childCount = m_children.Count();
    m_editable = true;
}

std::unique_ptr<PropertyWindow> PropertyWindow::CreateProperty(int index)
{
    if (index < 0)
        return nullptr;
    MbProperty* child = m_children.GetProperty(static_cast<std::size_t>(index));
    return child ? std::make_unique<PropertyWindow>(child, this) : nullptr;
}
