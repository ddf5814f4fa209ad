#pragma once
// The named view orientations of a 3D document: eight standard places, the unfold projection of
// a sheet-metal part (when the document has one) and the user projections saved with a name, a
// placement, a scale, the layers state and whether a dynamic cross-section of the same name is
// applied; with the two switches that say whether reaching a user projection also restores its
// layers and its section.
//
// Standard places (view placements: X to the right of the screen, Y up, Z towards the viewer),
// in the order of the orientation commands: 0 front (looking along -Z), 1 back, 2 top (looking
// along -Y), 3 bottom, 4 left (looking along +X), 5 right, 6 isometry, 7 dimetry. Kept in memory
// only.
#include "geomix/MbPlacement3D.h"
#include "partmodel3d/LayersInfo.h"

#include <optional>
#include <string>
#include <vector>

class AuxViewProjection
{
public:
    AuxViewProjection() = default;
    AuxViewProjection(std::wstring name, const MbPlacement3D& place, double scale = 1.0)
        : m_name(std::move(name)), m_place(place), m_scale(scale)
    {
    }

    const std::wstring& GetName() const { return m_name; }
    void SetName(std::wstring name) { m_name = std::move(name); }
    const MbPlacement3D& GetPlacement() const { return m_place; }
    double GetScale() const { return m_scale; }
    // The layers as they were when the projection was saved; none when not kept.
    const std::optional<IfLayersInfo>& GetLayersState() const { return m_layers; }
    void SetLayersState(std::optional<IfLayersInfo> layers) { m_layers = std::move(layers); }
    bool IsApplyDynamicSection() const { return m_applySection; }
    void SetApplyDynamicSection(bool apply) { m_applySection = apply; }

private:
    std::wstring m_name;
    MbPlacement3D m_place;
    double m_scale = 1.0;
    std::optional<IfLayersInfo> m_layers;
    bool m_applySection = false;
};

class ViewProjectionContainer
{
public:
    static constexpr int standardCount = 8;

    // The standard place of the number (0 to 7); the front place for any other number.
    static MbPlacement3D GetStandartPlace(int number);
    // The standard place equal to the placement within Math::region in each component of its
    // axes (the origin does not matter: a view keeps its place when moved); -1 when none.
    static int DetectCurrentStdPlace(const MbPlacement3D& placement);

    int GetUserProjectionCount() const { return static_cast<int>(m_user.size()); }
    // Null for an index out of range.
    const AuxViewProjection* GetUserProjection(int index) const;
    // Appends the projection; its index.
    int AddUserProjection(AuxViewProjection projection);
    bool DeleteUserProjection(int index);

    const std::optional<AuxViewProjection>& GetUnfoldProjection() const { return m_unfold; }
    void SetUnfoldProjection(std::optional<AuxViewProjection> projection)
    {
        m_unfold = std::move(projection);
    }

    // Appends names: kinds 0 and 2 the user projections' in order, kind 1 the unfold
    // projection's (when there is one).
    void GetProjectionNames(std::vector<std::wstring>& names, int kind) const;

    bool IsShowLayers() const { return m_showLayers; }
    void SetShowLayers(bool show) { m_showLayers = show; }
    bool IsShowDynamicSection() const { return m_showSection; }
    void SetShowDynamicSection(bool show) { m_showSection = show; }

private:
    std::vector<AuxViewProjection> m_user;
    std::optional<AuxViewProjection> m_unfold;
    bool m_showLayers = false;
    bool m_showSection = false;
};

// The names of the standard projections 0 to 8 (8 the unfold projection) as the menus show them;
// with `accelerators` each carries its menu accelerator mark.
void GetStandartViewProjectionNames(bool accelerators, std::vector<std::wstring>& names);
