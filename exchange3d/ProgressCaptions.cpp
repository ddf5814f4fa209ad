#include "exchange3d/ProgressCaptions.h"

#include "exchange3d/ExchangeResources.h"

#include <memory>
#include <optional>
#include <string>

namespace converters::utils {
namespace {

class StrVisitorConverters final : public StrVisitor
{
public:
    void Visit(const wchar_t* text) override
    {
        Set(text ? std::optional<std::wstring>(text) : std::nullopt);
    }
    void Visit(MbeProgBarId_Converters stage) override
    {
        switch (stage) {
        case MbeProgBarId_Converters::parseData:
            return SetResource(L"IDS_PBAR_PARSE_DATA");
        case MbeProgBarId_Converters::createObjects:
            return SetResource(L"IDS_PBAR_CREATE_OBJECTS");
        case MbeProgBarId_Converters::processSurfaces:
            return SetResource(L"IDS_PBAR_PROCESS_SURFACES");
        case MbeProgBarId_Converters::createModel:
            return SetResource(L"IDS_PBAR_CREATE_MODEL");
        case MbeProgBarId_Converters::writeModel:
            return SetResource(L"IDS_PBAR_WRITE_MODEL");
        }
        Set(std::nullopt);
    }
    void Visit(MbeProgBarId_PointsSurface stage) override
    {
        switch (stage) {
        case MbeProgBarId_PointsSurface::solveLinearEquationsSystem:
            return SetResource(L"IDS_PBAR_SOLVE_LINEAREQUATIONSSYSTEM");
        case MbeProgBarId_PointsSurface::buildSurfaceByPointsMesh:
            return SetResource(L"IDS_PBAR_BUILD_SURFBYPOINTSMESH");
        case MbeProgBarId_PointsSurface::buildPointsCloudMesh:
            return SetResource(L"IDS_PBAR_BUILD_POINTSCLOUDMESH");
        case MbeProgBarId_PointsSurface::triangleFaces:
            return SetResource(L"IDS_PBAR_TRIANGLEFACES");
        case MbeProgBarId_PointsSurface::trianglesShell:
            return SetResource(L"IDS_PBAR_TRIANGLESSHELL");
        case MbeProgBarId_PointsSurface::surfaceData:
            return SetResource(L"IDS_PBAR_SURFACEDATA");
        case MbeProgBarId_PointsSurface::checkSurface:
            return SetResource(L"IDS_PBAR_CHECK_SURFACE");
        }
        Set(std::nullopt);
    }

    void Reset() { m_caption.reset(); }
    const wchar_t* Caption() const { return m_caption ? m_caption->c_str() : nullptr; }

private:
    void Set(std::optional<std::wstring> caption) { m_caption = std::move(caption); }
    void SetResource(const wchar_t* name) { Set(ResourceText(name)); }

    std::optional<std::wstring> m_caption;
};

} // namespace

std::function<const wchar_t*(const IStrData&)> ProgressCaptionGetter()
{
    auto visitor = std::make_shared<StrVisitorConverters>();
    return [visitor](const IStrData& text) {
        visitor->Reset();
        text.Accept(*visitor);
        return visitor->Caption();
    };
}

} // namespace converters::utils
