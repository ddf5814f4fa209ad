#include "geomix/naming/MbNameMaker.h"

#include "geomix/topology/MbTopologyItem.h"

#include <algorithm>

namespace {

class TopologyProxy : public MbTopologyItem
{
};

SimpleName Tag(MbItemRole role)
{
    return static_cast<SimpleName>(role);
}

} // namespace

MbNameMaker::MbNameMaker(SimpleName mainName, const VersionContainer& version)
    : m_mainName(mainName), m_version(version)
{
}

MbName MbNameMaker::MakeName(SimpleName simpleName) const
{
    return MbName{m_mainName, simpleName};
}

void MbNameMaker::MakeName(SimpleName simpleName, MbTopologyItem& item) const
{
    item.SetName(MakeName(simpleName));
}

SPtr<MbTopologyItem> MbNameMaker::CreateTopologyProxy()
{
    return SPtr<MbTopologyItem>(new TopologyProxy);
}

MbName MbNameMaker::MakeFaceName(SimpleName generator, MbItemRole role) const
{
    return MbName(MbIdArr{m_mainName, generator}, MbIdArr{Tag(role)});
}

MbName MbNameMaker::MakeEdgeName(const MbName& faceA, const MbName* faceB)
{
    const MbName* first = &faceA;
    const MbName* second = faceB;
    if (second != nullptr && NameLess(*second, *first))
        std::swap(first, second);
    MbIdArr extra{Tag(MbItemRole::faceEdge)};
    if (second != nullptr) {
        extra.Add(second->GetMainName());
        extra.Add(second->Hash());
    }
    return MbName(MbIdArr{first->GetMainName(), first->Hash()}, extra);
}

MbName MbNameMaker::MakeVertexName(std::vector<const MbName*> faces)
{
    if (faces.empty())
        return MbName(MbIdArr{}, MbIdArr{Tag(MbItemRole::faceVertex)});
    std::sort(faces.begin(), faces.end(),
              [](const MbName* a, const MbName* b) { return NameLess(*a, *b); });
    MbIdArr extra{Tag(MbItemRole::faceVertex)};
    for (std::size_t i = 1; i < faces.size(); ++i) {
        extra.Add(faces[i]->GetMainName());
        extra.Add(faces[i]->Hash());
    }
    return MbName(MbIdArr{faces[0]->GetMainName(), faces[0]->Hash()}, extra);
}

MbName MbNameMaker::MakeCutName(const MbName& name, SimpleName cutIndex)
{
    MbIdArr base{name.Count() > 0 ? name.GetNameBase(0) : 0, name.GetNameBase(1), cutIndex};
    for (std::size_t i = 3; i < name.GetBaseCount(); ++i)
        base.Add(name.GetNameBase(i));
    MbIdArr extra;
    for (std::size_t i = 0; i < name.GetExtraCount(); ++i)
        extra.Add(name.GetNameExtra(i));
    return MbName(base, extra);
}

bool MbNameMaker::NameLess(const MbName& a, const MbName& b)
{
    if (const auto order = a.Ids() <=> b.Ids(); order != 0)
        return order < 0;
    return a.GetBaseCount() < b.GetBaseCount();
}
