#include "partmodel3d/WrapperUtil.h"

#include "geomix/curves/MbContour3D.h"
#include "partmodel3d/DetailSolid.h"
#include "partmodel3d/IfAnyCurve.h"
#include "partmodel3d/IfPrimitive.h"
#include "partmodel3d/IfShellThreadWrapper.h"
#include "partmodel3d/IfWoodenBranch.h"
#include "partmodel3d/PartObject.h"
#include "partmodel3d/PartPrimitive.h"
#include "partmodel3d/PartRebuildResult.h"

namespace {

// The thread the object names itself, before merges are followed; noShellThread for none.
unsigned ThreadNamedBy(const PartRebuildResult& part, const IfSomething& object)
{
    if (const auto* wrapper = QueryInterface<IfShellThreadWrapper>(&object))
        return wrapper->GetShellThreadId();
    if (const auto* branch = QueryInterface<IfWoodenBranch>(&object))
        return branch->GetShellThreadId();
    const DetailSolid& solid = part.GetDetailSolid();
    if (const auto* primitive =
            dynamic_cast<const model::PartPrimitive*>(QueryInterface<IfPrimitive>(&object))) {
        if (primitive->GetBodyIndex() != 0)
            return noShellThread;
        const MbName& name = primitive->GetItem().GetName();
        for (unsigned id : solid.GetFinalShellThreadIds()) {
            const ShellThread* thread = solid.GetById(id);
            const MbSolid* piece = thread ? thread->GetSolid().get() : nullptr;
            if (piece && (piece->FindFaceByName(name) || piece->FindEdgeByName(name) ||
                          piece->FindVertexByName(name)))
                return id;
        }
        return noShellThread;
    }
    const PartObject* operation = GetPartObject(&object);
    const DetailSolid::OperationThreads* done =
        operation && part.GetIndex(*operation) != PartRebuildResult::npos
            ? solid.GetOperationThreads(operation->GetObjectId())
            : nullptr;
    if (!done)
        return noShellThread;
    if (!done->created.empty())
        return done->created.front();
    return done->modified.empty() ? noShellThread : done->modified.front();
}

} // namespace

namespace WrapperUtil {

IfSomething* GetPrimitiveOwner(const CompTrObject<IfSomething>& object, int ownerType)
{
    const IfPrimitive* primitive = QueryInterface<IfPrimitive>(object.obj);
    return primitive ? primitive->GetOwnerSomething(ownerType) : nullptr;
}

bool IsOneEdgeCurve(const CompTrObject<IfSomething>& object)
{
    if (QueryInterface<IfPrimitive>(object.obj))
        return false;
    const IfAnyCurve* curveObject = QueryInterface<IfAnyCurve>(object.obj);
    const SPtr<const MbCurve3D> curve = curveObject ? curveObject->GetCurve() : nullptr;
    if (!curve || !curve->IsBounded())
        return false;
    const auto* contour = dynamic_cast<const MbContour3D*>(curve.get());
    return !contour || contour->GetSegmentsCount() == 1;
}

bool IsBody(const CompTrObject<IfSomething>& object)
{
    const auto* primitive =
        dynamic_cast<const model::PartPrimitive*>(QueryInterface<IfPrimitive>(object.obj));
    return primitive && primitive->GetSolid().IsClosed();
}

bool GetShellThreadByWrapper(CompTrObject<IfSomething>& wrapper, int threadType)
{
    constexpr int finalThread = 2;
    if (threadType != finalThread || !wrapper.obj || !wrapper.component)
        return false;
    const PartRebuildResult* part = wrapper.component->ReturnPartRebuildResult();
    if (!part)
        return false;
    const DetailSolid& solid = part->GetDetailSolid();
    const unsigned named = ThreadNamedBy(*part, *wrapper.obj);
    ShellThread* thread = named == noShellThread ? nullptr : solid.GetById(solid.GetFinalId(named));
    if (!thread)
        return false;
    wrapper.obj = static_cast<IfShellThreadWrapper*>(thread);
    return true;
}

bool IsSameComponent(const IfComponent* a, const IfComponent* b)
{
    return a && b && (a == b || a->IsSame(*b));
}

} // namespace WrapperUtil
