#include "draw3d/AdvancedColor.h"

#include <algorithm>

FaceVisualProperties& AdvancedColor::SetFaceVisualProperties()
{
    if (!std::holds_alternative<FaceVisualProperties>(optical))
        optical.emplace<FaceVisualProperties>();
    return std::get<FaceVisualProperties>(optical);
}

bool AdvancedColor::operator==(const AdvancedColor& other) const
{
    const auto sameEntry = [](const boost::intrusive_ptr<const FinishingParameters>& a,
                              const boost::intrusive_ptr<const FinishingParameters>& b) {
        return a == b || (a && b && *a == *b);
    };
    return color == other.color && optical == other.optical && kind == other.kind &&
           std::equal(finishing.begin(), finishing.end(), other.finishing.begin(),
                      other.finishing.end(), sameEntry);
}
