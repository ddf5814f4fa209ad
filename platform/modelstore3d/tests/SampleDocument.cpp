#include "SampleDocument.h"

#include <limits>

#include "featuremodel3d/ExtrusionRecord.h"
#include "partmodel3d/BuildErrors.h"
#include "partmodel3d/PartObjectRegistrar.h"
#include "partmodel3d/PartRebuildResult.h"
#include "profilemodel3d/SketchRecord.h"

namespace sample {

namespace {

using model::builder::impl::PartObjectRegistrar;

model::rebuild::BuildOutcome BuildExtrusion(PartObject& object, PartRebuildResult&)
{
    const double* depth = object.GetRecord().GetAs<double>("depth");
    if (!depth)
        return {builderr::BadRecord, {}};
    if (*depth < 0)
        return {builderr::BadSize, {}};
    return {builderr::None, *depth > 100 ? std::vector<unsigned>{1} : std::vector<unsigned>{}};
}

const PartObjectRegistrar::Registration extrusion = [] {
    auto kind = std::make_shared<model::KindInfo>();
    kind->kind = extrusionKind;
    kind->className = "SampleExtrusion";
    kind->objectType = 19;
    kind->baseName = L"Extrusion";
    kind->defaults.Set("depth", 10.0);
    kind->builder = BuildExtrusion;
    return PartObjectRegistrar::Get().Register(std::move(kind));
}();

PartRebuildResult& PartOf(D3Document& document)
{
    return document.GetModel().GetPart();
}

PartObject& List(D3Document& document, SPtr<PartObject> object)
{
    PartRebuildResult& part = PartOf(document);
    part.Insert(object, part.GetCountObject());
    return *object;
}

PartObject& AddFolder(D3Document& document)
{
    return List(document, PartObjectRegistrar::Get().CreateByClassName(
                              "PartMacro", document.GetModel().GetUniqueName()));
}

} // namespace

PartObject& AddExtrusion(D3Document& document, double depth)
{
    ParamRecord record;
    record.Set("depth", depth);
    return List(document, PartObjectRegistrar::Get().Create(
                              extrusionKind, document.GetModel().GetUniqueName(), &record));
}

PartObject& AddSquareSketch(D3Document& document)
{
    ParamRecord record;
    model::sketch::SetPlacement(record, MbPlacement3D());
    const MbCartPoint corners[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    for (SimpleName side = 0; side < 4; ++side)
        model::sketch::SetSegment(
            record, SketchSegment::Line(side + 1, corners[side], corners[(side + 1) % 4]));
    return List(document, PartObjectRegistrar::Get().Create(
                              model::sketch::kind, document.GetModel().GetUniqueName(), &record));
}

PartObject& AddRealExtrusion(D3Document& document, const PartObject& sketch, double depth)
{
    model::extrusion::Parameters parameters;
    parameters.profiles = {ObjectRef{sketch.GetId(), sketch.GetObjType(), {}}};
    parameters.sides[0].depth = depth;
    const ParamRecord record = model::extrusion::MakeRecord(parameters);
    return List(document,
                PartObjectRegistrar::Get().Create(model::extrusion::kind,
                                                  document.GetModel().GetUniqueName(), &record));
}

std::unique_ptr<D3Document> MakeDocument(SysDocumentType type)
{
    auto document = D3Document::Create(type);
    PartRebuildResult& part = PartOf(*document);
    const PartObject& origin = *part.GetObject(0);
    const PartObject& planeXY = *part.GetObject(1);

    PartObject& outer = AddFolder(*document);
    PartObject& inner = AddFolder(*document);
    inner.SetOwnerId(outer.GetObjectId());
    inner.SetExclusion(PartObject::Exclusion::excluded);

    PartObject& first = AddExtrusion(*document, 25.5);
    ParamRecord record = first.GetRecord();
    record.Set("angle", -0.0);
    record.Set("draft", std::numeric_limits<double>::quiet_NaN());
    record.Set("count", std::int64_t{-9'000'000'000});
    record.Set("reverse", true);
    record.Set("note", std::wstring(L"Выдавливание \"1\"\nвторая строка"));
    MbPlacement3D placement;
    placement.Move(MbVector3D(1, 2, 3));
    record.Set("placement", placement);
    record.Set("plane", ObjectRef{planeXY.GetId(), planeXY.GetObjType(), {}});
    record.Set("profiles", RefList{ObjectRef{origin.GetId(), origin.GetObjType(), {}},
                                   ObjectRef{MbName{7, 8}, 57, ComponentPath{1, 2}}});
    first.SetRecord(record);
    first.SetUserName(L"Основание");
    first.SetLayer(5);

    AddExtrusion(*document, -1).SetOwnerId(outer.GetObjectId());
    PartObject& inherits = AddExtrusion(*document, 150);
    inherits.SetOwnerId(inner.GetObjectId());
    inherits.SetExclusion(PartObject::Exclusion::inherit);
    AddExtrusion(*document, 5).SetEnabled(false);
    const PartObject& sketch = AddSquareSketch(*document);
    AddRealExtrusion(*document, sketch, std::numeric_limits<double>::quiet_NaN());
    AddRealExtrusion(*document, sketch, 10);
    PartObject& removed = AddExtrusion(*document, 1);
    PartObject& rollBack = AddExtrusion(*document, 2);
    PartObject& last = AddExtrusion(*document, -3);
    part.Remove(removed);
    last.SetBuildResult(builderr::KernelFailure, {4, 2});

    part.SetRollBackObject(&rollBack);
    part.SetCurrentCS(part.GetObject(0));
    EquParVar& variables = part.GetEquParVar();
    variables.Add(L"L", 40, L"длина");
    variables.AddExpression(L"H", L"L / 2 + 1");
    variables.AddExpression(L"W", L"missing * 2", L"fails");
    variables.Recalculate();
    model::rebuild::BuildFrom(part, nullptr);

    auto demand = std::make_unique<BaseTechnicalDemand>();
    demand->SetText(TeBaseText({L"1. Неуказанные радиусы 2 мм.", L"", L"2. Ra \U0001D7D9,6"}));
    document->SetTechnicalDemand(std::move(demand));
    return document;
}

std::unique_ptr<D3Document> MakePart(std::size_t count)
{
    auto document = D3Document::Create(SysDocumentType::dt_3DPart);
    for (std::size_t i = 0; i < count; ++i)
        AddExtrusion(*document, static_cast<double>(i % 200));
    return document;
}

} // namespace sample
