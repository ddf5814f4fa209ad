#include "workspace3d/Utilities/RestoreChooseGroup.h"

#include <set>
#include <tuple>
#include <unordered_set>

#include "partmodel3d/IfFeature.h"
#include "partmodel3d/IfPainter3D.h"
#include "partmodel3d/IfPrimitive.h"
#include "partmodel3d/PartRebuildResult.h"
#include "workspace3d/Editor/IfD3ChooseManager.h"
#include "workspace3d/Editor/IfD3DrawManager.h"
#include "workspace3d/Editor/IfD3Editor.h"
#include "workspace3d/Editor/IfD3SelectionManager.h"
#include "workspace3d/Editor/IfD3VisualEditor.h"

namespace {

CompTrObject<IfPainter3D> AsPainter(const CompTrObject<IfSomething>& object, IfPainter3D& painter)
{
    CompTrObject<IfPainter3D> view(&painter, object.component, object.editComponent);
    static_cast<CompTrObjectInfo&>(view) = object;
    return view;
}

// The component's test on a feature: its part lists the feature, and with `built` the feature is
// not rolled back.
bool AcceptsFeature(const IfComponent& component, const IfFeature& feature, bool built)
{
    const PartRebuildResult* part = component.ReturnPartRebuildResult();
    return part && part->IsExistObject(feature) && !(built && feature.IsRollBacked());
}

// The feature that decides whether a selected object is taken: the object itself, or the owner
// of a face, edge or vertex (`primitive` set; null when it has none).
const IfFeature* DecidingFeature(const IfSomething& object, bool& primitive)
{
    primitive = false;
    if (const IfFeature* feature = QueryInterface<IfFeature>(&object))
        return feature;
    const IfPrimitive* item = QueryInterface<IfPrimitive>(&object);
    primitive = item != nullptr;
    return item ? QueryInterface<IfFeature>(item->GetOwnerSomething(0)) : nullptr;
}

} // namespace

RestoreChooseGroup::RestoreChooseGroup(IfD3VisualEditor& editor, bool withTemporaries)
    : m_chooseManager(QueryInterface<IfD3ChooseManager>(&editor))
{
    if (const IfD3Editor* documentEditor = QueryInterface<IfD3Editor>(&editor))
        m_editComponent = documentEditor->GetEditComponent(false);
    if (!m_chooseManager)
        return;
    for (int i = 0; i < groupCount; ++i) {
        const auto index = static_cast<ChooseIndex3D>(i);
        const std::size_t count = m_chooseManager->GetChoosenCount(index);
        for (std::size_t j = 0; j < count; ++j) {
            CompTrObject<IfSomething> object;
            if (m_chooseManager->GetChoosed(object, index, j, false))
                m_groups[i].AddObject(object);
        }
    }
    if (const IfD3DrawManager* draw = QueryInterface<IfD3DrawManager>(m_chooseManager.get());
        draw && withTemporaries) {
        for (unsigned j = 0; j < draw->GetTmpObjCount(); ++j) {
            CompTrObject<IfSomething> object;
            if (draw->GetTmpObj(object, j))
                m_temporaries.AddObject(object);
        }
    }
}

RestoreChooseGroup::~RestoreChooseGroup()
{
    if (!m_restore || !m_chooseManager)
        return;
    m_chooseManager->UnChooseAll(chooseIndexAll);
    if (m_editComponent)
        m_temporaries.RestoreReferences(*m_editComponent);
    if (IfD3DrawManager* draw = QueryInterface<IfD3DrawManager>(m_chooseManager.get());
        draw && draw->GetTmpObjCount() != m_temporaries.Count()) {
        for (std::size_t j = 0; j < m_temporaries.Count(); ++j) {
            const CompTrObject<IfSomething> object = m_temporaries.GetObject(j);
            if (IfPainter3D* painter = QueryInterface<IfPainter3D>(object.obj);
                painter && object.component)
                draw->AddTmpObj(AsPainter(object, *painter));
        }
    }
    for (int i = 0; i < groupCount; ++i) {
        const auto index = static_cast<ChooseIndex3D>(i);
        ReferenceContainer& group = m_groups[i];
        if (m_editComponent)
            group.RestoreReferences(*m_editComponent);
        if (m_chooseManager->GetChoosenCount(index) == group.Count())
            continue;
        std::vector<CompTrObject<IfSomething>> objects;
        for (std::size_t j = 0; j < group.Count(); ++j)
            if (CompTrObject<IfSomething> object = group.GetObject(j);
                object.obj && object.component)
                objects.push_back(object);
        m_chooseManager->Choose(objects, index, true);
    }
}

void RestoreChooseGroup::DeleteChoosedObjs(const std::vector<CompTrObject<IfSomething>>& objects)
{
    std::vector<CompTrObject<IfSomething>> left = objects;
    for (int i = groupCount - 1; i >= 0 && !left.empty(); --i) {
        ReferenceContainer& group = m_groups[i];
        for (std::size_t j = group.Count(); j-- > 0 && !left.empty();) {
            const CompTrObject<IfSomething> saved = group.GetObject(j);
            if (std::erase_if(left, [&saved](const auto& object) { return object == saved; }) != 0)
                group.DeleteObject(j);
        }
    }
}

void ExtractSelectedObjects(const IfD3SelectionManager& selection, IFC_Array<IfSomething>& out,
                            bool built)
{
    std::unordered_set<const IfSomething*> seen(out.begin(), out.end());
    CompTrObject<IfSomething> item;
    for (std::size_t i = 0; selection.GetSelected(item, i, false); ++i) {
        if (!item.obj || !item.component || !seen.insert(item.obj).second)
            continue;
        bool primitive = false;
        const IfFeature* feature = DecidingFeature(*item.obj, primitive);
        if (feature && AcceptsFeature(*item.component, *feature, built))
            out.Add(item.obj);
    }
}

void ExtractSelectedObjects(const IfD3SelectionManager& selection,
                            std::vector<CompTrObject<IfSomething>>& out, bool built)
{
    using Key = std::tuple<const IfSomething*, const IfComponent*, const IfComponent*>;
    auto keyOf = [](const CompTrObject<IfSomething>& object) {
        return Key(object.obj, object.component, object.editComponent);
    };
    std::set<Key> seen;
    for (const CompTrObject<IfSomething>& object : out)
        seen.insert(keyOf(object));
    CompTrObject<IfSomething> item;
    for (std::size_t i = 0; selection.GetSelected(item, i, false); ++i) {
        if (!item.obj || !item.component || !seen.insert(keyOf(item)).second)
            continue;
        bool primitive = false;
        const IfFeature* feature = DecidingFeature(*item.obj, primitive);
        if (feature ? AcceptsFeature(*item.component, *feature, built) : primitive)
            out.push_back(item);
    }
}

bool IsTreeForPanelViewModel(const EdFeatureTreeCtrl*)
{
    return false;
}
