#include "exchange3d/Impl/ImportIntoModel.h"

#include "exchange3d/Impl/ConvUtils/ImportedObjects.h"
#include "geomix/Math.h"
#include "geomix/curves/MbNurbs3D.h"
#include "geomix/operations/MoveSolid.h"
#include "partmodel3d/D3Model.h"
#include "partmodel3d/IfComponent.h"

#include <functional>
#include <utility>

namespace converters {
namespace {
struct Node final : ItImportProduct
{
    bool assembly = false;
    std::vector<SPtr<MbItem>> items;
    std::vector<std::pair<Node*, MbPlacement3D>> instances;
};

// The placement of `inner` given in the coordinates of `outer`, in those above `outer`.
MbPlacement3D Compose(const MbPlacement3D& outer, const MbPlacement3D& inner)
{
    MbPlacement3D result = inner;
    result.Transform(outer.GetMatrixFrom());
    return result;
}
// The curve where the placement puts it: its NURBS form with the poles moved (exact for the
// rigid motion of a placement). Null when the kernel has no NURBS form of it.
SPtr<const MbCurve3D> MovedCurve(const MbCurve3D& curve, const MbPlacement3D& at)
{
    SPtr<MbNurbs3D> nurbs;
    if (MbNurbs3D::CreateFromCurve(curve, nurbs) != rt_Success || !nurbs)
        return nullptr;
    MbNurbs3D::Data data = nurbs->GetData();
    const MbMatrix3D matrix = at.GetMatrixFrom();
    for (MbCartPoint3D& pole : data.poles)
        pole.Transform(matrix);
    SPtr<MbNurbs3D> moved;
    if (MbNurbs3D::CreateFromData(data, moved) != rt_Success)
        return nullptr;
    return moved;
}
} // namespace

SPtr<ItImportProduct> ImportIntoModel::CreatePart(std::vector<SPtr<MbAttribute>>)
{
    m_products.emplace_back(new Node);
    return m_products.back();
}

SPtr<ItImportProduct> ImportIntoModel::CreateAssembly(std::vector<SPtr<MbAttribute>>)
{
    SPtr<Node> node(new Node);
    node->assembly = true;
    m_products.emplace_back(node.get());
    return m_products.back();
}

bool ImportIntoModel::SetPart(ItImportProduct& part, std::vector<SPtr<MbItem>> items)
{
    auto& node = static_cast<Node&>(part);
    if (node.assembly)
        return false;
    node.items = std::move(items);
    return true;
}

bool ImportIntoModel::CreateInstance(ItImportProduct& assembly, ItImportProduct& source,
                                     const MbPlacement3D& placement, std::vector<SPtr<MbAttribute>>)
{
    auto& node = static_cast<Node&>(assembly);
    if (!node.assembly || &assembly == &source)
        return false;
    node.instances.emplace_back(&static_cast<Node&>(source), placement);
    return true;
}

bool ImportIntoModel::FinishImport(ItImportProduct& top)
{
    m_added = 0;
    model::D3Model* model = m_target.GetModel();
    if (!model)
        return false;
    // Every item of every placed part, bodies moved where they are placed.
    std::vector<SPtr<MbItem>> items;
    bool failed = false;
    std::function<void(const Node&, const MbPlacement3D&)> collect =
        [&](const Node& node, const MbPlacement3D& at) {
            const bool placed = !at.GetMatrixFrom().IsSingleEps(Math::metricRegion);
            for (const SPtr<MbItem>& item : node.items) {
                if (!placed) {
                    items.push_back(item);
                } else if (const MbSolid* solid = item->GetSolid()) {
                    SPtr<MbSolid> moved;
                    std::vector<MbPieceOrigin> origins;
                    if (MoveSolid(*solid, MbPlacement3D(), at, false, MbSNameMaker(1), moved,
                                  origins) != rt_Success) {
                        failed = true;
                        continue;
                    }
                    items.emplace_back(new MbItem(moved, item->GetAttributes()));
                } else if (const MbCurve3D* curve = item->GetCurve()) {
                    SPtr<const MbCurve3D> moved = MovedCurve(*curve, at);
                    if (!moved) {
                        failed = true;
                        continue;
                    }
                    items.push_back(MbItem::Curve(std::move(moved), item->GetAttributes()));
                }
            }
            for (const auto& [source, placement] : node.instances)
                collect(*source, Compose(at, placement));
        };
    collect(static_cast<const Node&>(top), MbPlacement3D());
    utils::ImportedObjects made;
    if (failed || !utils::MakeImportedObjects(*model, items, made, false) ||
        !utils::AddImportedObjects(m_target, made))
        return false;
    m_added = made.objects.size();
    return true;
}

} // namespace converters
