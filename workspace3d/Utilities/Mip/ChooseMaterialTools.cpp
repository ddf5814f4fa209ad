#include "workspace3d/Utilities/Mip/ChooseMaterialTools.h"

#include "diagkit/Assert.h"
#include "partmodel3d/mass/MixData.h"
#include "uishell/MaterialBook.h"
#include "workspace3d/Editor/ID3Editor.h"
#include "workspace3d/Editor/ID3EditorEvents.h"
#include "workspace3d/Editor/IfD3Editor.h"
#include "workspace3d/Utilities/Mip/MipUtilities.h"
#include "workspace3d/Utilities/Props/PropObject.h"

namespace {

// A detail object of the owner carrying the material the choice starts from.
PropDetailObject DetailOf(IfComponent* owner, const MaterialChoiceData& data)
{
    PropDetailObject detail(owner, false, false);
    detail.SetDensity(data.density);
    detail.SetMaterialName(data.name);
    detail.SetHatch(data.hatch.value());
    return detail;
}

} // namespace

ChooseMaterialWithOwnerTool::ChooseMaterialWithOwnerTool(D3Document* document, bool ownerFlag,
                                                         IfD3Editor* editor,
                                                         const CompTrObject<IfSomething>& object,
                                                         IfComponent* owner, int bodyId,
                                                         MixData* data)
    : ChooseMaterialFromBookTool(document, ownerFlag), m_editor(editor), m_object(object),
      m_owner(owner), m_bodyId(bodyId), m_data(data)
{
}

MaterialChoiceResult ChooseMaterialWithOwnerTool::ChooseMaterial(const MaterialChoiceData& initData)
{
    MaterialChoiceResult result;
    if (!m_editor || !m_owner || !m_data)
        return result;
    VX_ASSERT_AS(initData.hatch.has_value(), "(initData.hatch.has_value())");
    const MixData backup = *m_data;
    PropDetailObject detail = DetailOf(m_owner, initData);
    MixData working = *m_data;
    const bool refused = m_editor->GetID3Editor().Events().FireBeginChoiceMaterial(
        *m_owner, m_bodyId, detail, working, m_ownerFlag);
    if (!refused) {
        if (working.IsMaterialSet()) {
            result.chosen =
                working.GetMaterialName() != initData.name ||
                !UtilMIPfacilities::IsSameNamedHatch(detail.GetHatch(), *initData.hatch) ||
                detail.GetHatch().colour != initData.hatch->colour;
        }
        result.clear = working.GetMaterialName() != initData.name && !working.IsMaterialSet();
    }
    *m_data = backup; // the subscribers' changes reach the data only through the result
    if (result.chosen) {
        result.data.name = working.GetMaterialName();
        result.data.density = working.GetMaterialDensity();
        result.data.hatch = detail.GetHatch();
        result.data.colour = detail.GetAdvancedColor();
        result.data.location = working.GetMaterialLocation();
    }
    return result;
}

bool ChooseMaterialWithOwnerTool::RaiseClear(const MaterialChoiceData& data, bool before)
{
    if (!m_editor || !m_owner || !m_data)
        return false;
    PropDetailObject detail = DetailOf(m_owner, data);
    MixData copy = *m_data;
    ID3EditorEvents& events = m_editor->GetID3Editor().Events();
    return before ? events.FireBeginDeleteMaterial(*m_owner, m_bodyId, detail, copy, m_ownerFlag)
                  : events.FireDeleteMaterial(*m_owner, m_bodyId, detail, copy, m_ownerFlag);
}

bool ChooseMaterialWithOwnerTool::BeforeClearMaterial(const MaterialChoiceData& data)
{
    return RaiseClear(data, true);
}

bool ChooseMaterialWithOwnerTool::AfterClearMaterial(const MaterialChoiceData& data, unsigned)
{
    return RaiseClear(data, false);
}

MaterialChoiceResult
ChooseMaterialWithoutOwnerTool::ChooseMaterial(const MaterialChoiceData& initData)
{
    MaterialChoiceResult result;
    const std::optional<materials::BookChoice> choice =
        materials::ChooseMaterialFromBook(initData.name);
    if (!choice || !choice->chosen)
        return result;
    const materials::MaterialRecord& record = *choice->chosen;
    if (record.name == initData.name && record.density == initData.density)
        return result;
    result.chosen = true;
    result.data.name = record.name;
    result.data.density = record.density;
    GrHatchNumbData hatch = UtilMIPfacilities::DefaultHatch();
    hatch.styleId = record.hatchStyle;
    hatch.angle = static_cast<float>(record.hatchAngle);
    hatch.step = static_cast<float>(record.hatchStep);
    result.data.hatch = hatch;
    result.data.location = initData.location;
    return result;
}
