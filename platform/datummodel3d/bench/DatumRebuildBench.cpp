// The rebuild of one plane (three points of the part's body, offset from a system plane) and of
// one point, by their builders, in a part that holds them.
#include "datummodel3d/Planes/IfConstructivePlane.h"
#include "datummodel3d/Planes/PlaneKind.h"
#include "datummodel3d/Points/CPoint3DParam.h"
#include "datummodel3d/Points/ControlPointKind.h"
#include "modelctl3d/Feature.h"
#include "modelstore3d/D3Document.h"
#include "partmodel3d/D3Model.h"
#include "partmodel3d/IfRefObject.h"
#include "partmodel3d/PartObjectRegistrar.h"

#include <benchmark/benchmark.h>

namespace {

struct Part
{
    std::unique_ptr<D3Document> document = D3Document::Create(SysDocumentType::dt_3DPart);
    IfComponent& Top() { return document->GetModel().GetTopComponent(); }
    PartRebuildResult& Result() { return document->GetModel().GetPart(); }
    void Add(const SPtr<PartObject>& object)
    {
        controller::RunLocked(controller::feature::Add(Top(), {object.get()}, nullptr, true,
                                                       controller::feature::AfterAdd::rebuild));
    }
    ObjectRef System(unsigned number)
    {
        const auto* named = QueryInterface<IfRefObject>(Top().GetDefaultObject(number));
        return {named->GetId(), named->GetObjType(), {}};
    }
};

void Rebuild(benchmark::State& state, PartObject& object, PartRebuildResult& part)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(object.GetKind().builder(object, part));
}

void OffsetPlaneRebuild(benchmark::State& state)
{
    Part part;
    SPtr<PartObject> plane =
        model::plane::Create(part.document->GetModel().GetUniqueName(), PlaneParamType::offset);
    auto* param = QueryInterface<IfConstructivePlane>(static_cast<IfFeature*>(plane.get()))
                      ->GetParam();
    const ObjectRef xy = part.System(0);
    param->SetRef(0, &xy);
    static_cast<IOffsetCPlane*>(param)->SetOffset(10.0);
    part.Add(plane);
    Rebuild(state, *plane, part.Result());
}

void MiddlePlaneRebuild(benchmark::State& state)
{
    Part part;
    SPtr<PartObject> plane =
        model::plane::Create(part.document->GetModel().GetUniqueName(), PlaneParamType::middle);
    auto* param = QueryInterface<IfConstructivePlane>(static_cast<IfFeature*>(plane.get()))
                      ->GetParam();
    const ObjectRef xy = part.System(0), zx = part.System(1);
    param->SetRef(0, &xy);
    param->SetRef(1, &zx);
    part.Add(plane);
    Rebuild(state, *plane, part.Result());
}

void PointRebuild(benchmark::State& state)
{
    Part part;
    SPtr<PartObject> point =
        model::controlpoint::Create(part.document->GetModel().GetUniqueName());
    ParamRecord record = point->GetRecord();
    CPoint3DParamCoord({1, 2, 3}).Write(record, "origin.");
    point->SetRecord(record);
    part.Add(point);
    Rebuild(state, *point, part.Result());
}

} // namespace

BENCHMARK(OffsetPlaneRebuild);
BENCHMARK(MiddlePlaneRebuild);
BENCHMARK(PointRebuild);
