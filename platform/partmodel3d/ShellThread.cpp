#include "partmodel3d/ShellThread.h"

void* ShellThread::QueryInterfaceCast(unsigned id) const
{
    auto* self = const_cast<ShellThread*>(this);
    switch (id) {
    case iid::IfSomething:
        return static_cast<IfSomething*>(static_cast<IfShellThreadWrapper*>(self));
    case iid::ShellThreadWrapper:
        return static_cast<IfShellThreadWrapper*>(self);
    case iid::IfPainter3D:
        return static_cast<IfPainter3D*>(self);
    case iid::IfPickOut:
        return static_cast<IfPickOut*>(self);
    default:
        return nullptr;
    }
}

ObjectClass ShellThread::GetObjClass() const
{
    switch (m_type) {
    case ShellThreadType::surface:
        return ObjectClass(105);
    case ShellThreadType::mesh:
        return ObjectClass(114);
    case ShellThreadType::body:
        break;
    }
    return ObjectClass(67);
}

void ShellThread::Update(ShellThreadType type, std::uint32_t beginOperation,
                         SPtr<const MbSolid> solid)
{
    m_type = type;
    m_beginOperation = beginOperation;
    m_solid = std::move(solid);
}
