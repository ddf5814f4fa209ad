#include "modelstore3d/VariantMarking.h"

#include "diagkit/Assert.h"

std::wstring VariantMarking::Make(VariantMarkingData::MakeType type, bool first, bool second) const
{
    if (!(type == VariantMarkingData::mtFull && !first && !second)) {
        VX_ASSERT(type == VariantMarkingData::mtFull && !first && !second);
        return {};
    }
    return m_text;
}
