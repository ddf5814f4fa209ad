#include "draw3d/DrawTmpVEFContainer.h"

namespace {

constexpr std::uint8_t kTranslucent = 50;
constexpr std::uint8_t kOpaque = 0;

constexpr FaceVisualProperties kLit{40, 70, 30, 40, kOpaque, 0};
constexpr FaceVisualProperties kFlat{0, 0, 0, 0, kOpaque, 100};

} // namespace

AdvancedColor DrawTmpVEFContainer::GetTransparencyColor(unsigned colour, bool translucent, bool lit)
{
    AdvancedColor result;
    result.color = static_cast<std::int32_t>(colour);
    FaceVisualProperties& face = result.SetFaceVisualProperties();
    face = lit ? kLit : kFlat;
    face.transparency = translucent ? kTranslucent : kOpaque;
    return result;
}
