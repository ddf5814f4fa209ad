#include "modelstore3d/ViewProjectionContainer.h"

#include "geomix/Math.h"

#include <cmath>

namespace {

MbPlacement3D Place(const MbVector3D& axisX, const MbVector3D& axisY)
{
    MbPlacement3D place;
    place.InitXY(MbCartPoint3D(), axisX, axisY);
    return place;
}

// Axonometric places: the model's Y stays up on the screen.
MbPlacement3D Axonometric(const MbVector3D& towardsViewer)
{
    MbPlacement3D place;
    place.InitYZ(MbCartPoint3D(), MbVector3D(0, 1, 0), towardsViewer);
    return place;
}

bool SameAxes(const MbPlacement3D& a, const MbPlacement3D& b)
{
    return a.GetAxisX().IsSame(b.GetAxisX(), Math::region) &&
           a.GetAxisY().IsSame(b.GetAxisY(), Math::region) &&
           a.GetAxisZ().IsSame(b.GetAxisZ(), Math::region);
}

} // namespace

MbPlacement3D ViewProjectionContainer::GetStandartPlace(int number)
{
    switch (number) {
    case 1: return Place(MbVector3D(-1, 0, 0), MbVector3D(0, 1, 0));
    case 2: return Place(MbVector3D(1, 0, 0), MbVector3D(0, 0, -1));
    case 3: return Place(MbVector3D(1, 0, 0), MbVector3D(0, 0, 1));
    case 4: return Place(MbVector3D(0, 0, 1), MbVector3D(0, 1, 0));
    case 5: return Place(MbVector3D(0, 0, -1), MbVector3D(0, 1, 0));
    case 6: return Axonometric(MbVector3D(1, 1, 1));
    case 7: return Axonometric(MbVector3D(1, 1, 2.0 * std::sqrt(2.0)));
    default: return Place(MbVector3D(1, 0, 0), MbVector3D(0, 1, 0));
    }
}

int ViewProjectionContainer::DetectCurrentStdPlace(const MbPlacement3D& placement)
{
    for (int number = 0; number < standardCount; ++number)
        if (SameAxes(placement, GetStandartPlace(number)))
            return number;
    return -1;
}

const AuxViewProjection* ViewProjectionContainer::GetUserProjection(int index) const
{
    return index >= 0 && index < GetUserProjectionCount() ? &m_user[std::size_t(index)] : nullptr;
}

int ViewProjectionContainer::AddUserProjection(AuxViewProjection projection)
{
    m_user.push_back(std::move(projection));
    return GetUserProjectionCount() - 1;
}

bool ViewProjectionContainer::DeleteUserProjection(int index)
{
    if (!GetUserProjection(index))
        return false;
    m_user.erase(m_user.begin() + index);
    return true;
}

void ViewProjectionContainer::GetProjectionNames(std::vector<std::wstring>& names, int kind) const
{
    if (kind == 1) {
        if (m_unfold)
            names.push_back(m_unfold->GetName());
        return;
    }
    for (const AuxViewProjection& projection : m_user)
        names.push_back(projection.GetName());
}

void GetStandartViewProjectionNames(bool accelerators, std::vector<std::wstring>& names)
{
    static const wchar_t* const plain[] = {L"Front",     L"Back",     L"Top",
                                           L"Bottom",    L"Left",     L"Right",
                                           L"Isometry",  L"Dimetry",  L"Unfold"};
    static const wchar_t* const marked[] = {L"&Front",    L"&Back",    L"&Top",
                                            L"B&ottom",   L"&Left",    L"&Right",
                                            L"&Isometry", L"&Dimetry", L"&Unfold"};
    for (const wchar_t* name : accelerators ? marked : plain)
        names.emplace_back(name);
}
