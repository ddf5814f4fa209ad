// Orienting a 3D window's view: stored projections (standard, unfold, user), arbitrary
// placements, direct changes without animation, and the projections drop-down of its frame.
#include "cmdengine/PrManager.h"
#include "diagkit/Assert.h"
#include "modelctl3d/LayersInfo.h"
#include "modelstore3d/D3Document.h"
#include "workspace3d/Editor/IfD3Editor.h"
#include "workspace3d/Editor/IfD3VisualEditor.h"
#include "workspace3d/SetupOpt/CfgIfc.h"
#include "workspace3d/Utilities/AxisNormalise.h"
#include "workspace3d/Utilities/MngAnimation3D/Animation.h"
#include "workspace3d/Windows/D3Window.h"
#include "workspace3d/Windows/MpSceneSC3DHolder.h"
#include "workspace3d/Windows/ViewMessages.h"

#include <cmath>

namespace {

// Whether the view still looks as the projection does. The origin is not compared: the
// animation centres the view on the model's box, wherever the projection's origin was saved.
bool SameOrientation(const MbPlacement3D& a, const MbPlacement3D& b)
{
    return SameComponents(a.GetAxisX(), b.GetAxisX(), Math::region) &&
           SameComponents(a.GetAxisY(), b.GetAxisY(), Math::region) &&
           SameComponents(a.GetAxisZ(), b.GetAxisZ(), Math::region);
}

} // namespace

D3Document* D3Window::GetD3Document() const
{
    const IfD3Editor* editor = QueryInterface<IfD3Editor>(m_editor);
    return editor ? editor->GetD3Document() : nullptr;
}

void D3Window::SendOrientationChanged(const MbCartPoint3D* centre, const MbVector3D& direction)
{
    if (m_prManager)
        m_prManager->DispatchMessageToProcess(viewmsg::orientationChanged,
                                              reinterpret_cast<unsigned long>(centre),
                                              reinterpret_cast<long>(&direction));
}

void D3Window::SetProjectionIndex(const ProjectionIndex& index)
{
    if (index.GetProjection() == ProjectionIndex::esp_none)
        m_view.SetProjectionIndex(
            ProjectionIndex(ViewProjectionContainer::DetectCurrentStdPlace(m_view.GetPlacement())));
    else
        m_view.SetProjectionIndex(index);
}

bool D3Window::SetProjection(const ProjectionIndex& index, bool apply, double scale)
{
    VX_ASSERT_AS(m_editor, "(m_d3Editor)");
    if (IsModelRotationDisabled())
        return false;
    MbPlacement3D target = m_view.GetPlacement();
    bool started = false;
    const auto animate = [&](std::function<void()> completion) {
        animation::Params params = animation::CreateParams(
            *this, m_view.GetPlacement(), target, nullptr, animation::originBoxCentre, -1, false,
            scale, true, true, nullptr);
        if (!params.valid)
            return;
        params.finish = std::move(completion);
        animation::Start(params);
        started = true;
    };
    const int number = index.GetProjection();
    if (number >= ProjectionIndex::esp_front && number <= ProjectionIndex::esp_dimetry) {
        if (apply) {
            target = ViewProjectionContainer::GetStandartPlace(number);
            animate([this] {
                SetProjectionIndex(ProjectionIndex());
                SendOrientationChanged(nullptr, m_view.GetPlacement().GetAxisZ());
                UpdateProjectionsMenu();
            });
        }
    } else if (number > ProjectionIndex::esp_dimetry) {
        VX_ASSERT_AS(number >= ProjectionIndex::esp_unfold && m_editor,
                     "(projNumber.GetProjection() >= ProjectionIndex::esp_unfold && m_d3Editor)");
        D3Document* document = GetD3Document();
        const AuxViewProjection* projection = nullptr;
        if (document) {
            const ViewProjectionContainer& container = document->GetViewProjectionContainer();
            projection = number == ProjectionIndex::esp_unfold
                             ? (container.GetUnfoldProjection() ? &*container.GetUnfoldProjection()
                                                                : nullptr)
                             : container.GetUserProjection(index.GetUserIndex());
            if (projection && apply) {
                if (container.IsShowLayers() && projection->GetLayersState())
                    controller::RunLocked(controller::layers::UpdateLayersState(
                        *document, *projection->GetLayersState()));
                target = projection->GetPlacement();
                animate([this, target, index] {
                    if (SameOrientation(m_view.GetPlacement(), target))
                        m_view.SetProjectionIndex(index);
                    else
                        SetProjectionIndex(ProjectionIndex());
                });
            }
        }
    }
    SetProjectionIndex(index);
    MbCartPoint3D centre;
    if (m_editor)
        m_editor->GetWeightCentre(centre);
    SendOrientationChanged(&centre, target.GetAxisZ());
    UpdateProjectionsMenu();
    if (!started && m_mpScene)
        m_mpScene->ReBuildModel();
    return started;
}

bool D3Window::SetProjection(const MbPlacement3D& target, bool fit, double scale)
{
    if (IsModelRotationDisabled())
        return false;
    const IfD3Editor* editor = QueryInterface<IfD3Editor>(m_editor);
    // Without a sketch to keep in view the box's centre is the new origin; while a sketch is
    // edited the view turns about where it is.
    const bool keepCentre = !fit && !(editor && editor->GetSketchEditor());
    const double animationScale = GetCfgKeepScaleOnOrient3D() ? GetScale() : scale;
    const animation::Params params = animation::CreateParams(
        *this, m_view.GetPlacement(), target, nullptr,
        keepCentre ? animation::originBoxCentre : animation::originWorkArea, animationScale, false,
        -1, true, true, nullptr);
    bool started = false;
    if (params.valid) {
        animation::Start(params);
        started = true;
    }
    m_view.SetProjectionIndex(
        ProjectionIndex(ViewProjectionContainer::DetectCurrentStdPlace(target)));
    UpdateProjectionsMenu();
    return started;
}

bool D3Window::SetProjectionNormalToPlacement(const MbPlacement3D& placement, const MbCube& box,
                                              double scale)
{
    if (IsModelRotationDisabled())
        return false;
    const bool noBox = box.IsEmpty();
    const animation::Params params = animation::CreateParams(
        *this, m_view.GetPlacement(), placement, noBox ? nullptr : &box,
        noBox ? animation::originBoxCentre : animation::originWorkArea, scale, false, -1, true, true,
        nullptr);
    bool started = false;
    if (params.valid) {
        animation::Start(params);
        started = true;
    }
    m_view.SetProjectionIndex(
        ProjectionIndex(ViewProjectionContainer::DetectCurrentStdPlace(placement)));
    UpdateProjectionsMenu();
    return started;
}

void D3Window::SetProjectionByName(const wchar_t* name)
{
    std::vector<std::wstring> names;
    GetStandartViewProjectionNames(false, names);
    if (const D3Document* document = GetD3Document())
        document->GetViewProjectionContainer().GetProjectionNames(names, 2);
    ProjectionIndex selected;
    for (std::size_t j = 0; name && j < names.size(); ++j) {
        if (names[j] != name)
            continue;
        if (j < 9) {
            selected = ProjectionIndex(int(j));
        } else {
            VX_ASSERT_AS(false, "(false)");
            selected = ProjectionIndex(ProjectionIndex::esp_user, int(j) - 9);
        }
        break;
    }
    SetProjection(selected, true, -1);
}

void D3Window::GetProjectionList(bool accelerators, bool userOnly,
                                 std::vector<std::wstring>& list) const
{
    if (!userOnly)
        GetStandartViewProjectionNames(accelerators, list);
    if (const D3Document* document = GetD3Document())
        document->GetViewProjectionContainer().GetProjectionNames(list, 2);
}

void D3Window::GetProjectionName(std::wstring& name) const
{
    std::vector<std::wstring> names;
    GetStandartViewProjectionNames(true, names);
    const std::size_t standard = names.size();
    if (const D3Document* document = GetD3Document())
        document->GetViewProjectionContainer().GetProjectionNames(names, 2);
    const ProjectionIndex& index = m_view.GetProjectionIndex();
    const int number = index.GetProjection();
    if (number >= 0 && number <= ProjectionIndex::esp_unfold) {
        name = names[std::size_t(number)];
        return;
    }
    VX_ASSERT_AS(false, "(false)");
    const std::size_t at = standard + std::size_t(index.GetUserIndex());
    name = number == ProjectionIndex::esp_user && index.GetUserIndex() >= 0 && at < names.size()
               ? names[at]
               : std::wstring();
}

void D3Window::LtChangeProjection(const MbPlacement3D& placement, double scale, bool redraw)
{
    m_view.SetPlacement(placement);
    ChangeScale(scale);
    SetProjectionIndex(ProjectionIndex());
    if (redraw)
        RedrawView(0);
}

void D3Window::ChangeSceneParams(const MbPlacement3D& placement, double scale, const MbCube* box,
                                 bool redraw)
{
    LtChangeProjection(placement, scale, redraw);
    if (box)
        m_gabarit = *box;
}

void D3Window::AfterChangedOrientation(const MbPlacement3D& placement,
                                       const ProjectionIndex& index, const MbCartPoint3D* centre)
{
    SetProjectionIndex(index);
    SendOrientationChanged(centre, placement.GetAxisZ());
    UpdateProjectionsMenu();
}

void D3Window::UpdateViewProjectionByCurrentPalce()
{
    if (m_view.GetProjectionIndex().GetProjection() == ProjectionIndex::esp_none)
        SetProjectionIndex(ProjectionIndex());
    SendOrientationChanged(nullptr, m_view.GetPlacement().GetAxisZ());
    UpdateProjectionsMenu();
}

void D3Window::UpdateProjectionsMenu()
{
    if (!m_projectionsDropDown)
        return;
    ProjectionsDropDown& menu = *m_projectionsDropDown;
    menu.entries.clear();
    const D3Document* document = GetD3Document();
    menu.unfoldEnabled =
        document && document->GetViewProjectionContainer().GetUnfoldProjection().has_value();
    if (document) {
        std::vector<std::wstring> names;
        document->GetViewProjectionContainer().GetProjectionNames(names, 0);
        for (std::wstring& name : names) {
            std::erase(name, L'&');
            menu.entries.push_back(std::move(name));
        }
    }
    const ProjectionIndex& index = m_view.GetProjectionIndex();
    menu.selected = index.GetProjection() == ProjectionIndex::esp_user ? index.GetUserIndex()
                                                                       : index.GetProjection();
    ++menu.rebuilds;
}
