#include "workspace3d/Utilities/SelectionParams.h"

namespace selection {
namespace {

bool HasModeBit(std::uint64_t mask, std::uint32_t mode)
{
    return ((mask >> (mode % 64)) & 1) != 0;
}

} // namespace

SelectionParams::SelectionParams(ProcSelectionParams& params, BitFlags<Param> options)
    : m_params(&params), m_options(options)
{
}

bool SelectionParams::CanPickEdges() const
{
    const United3DFilterFlags& flags = m_params->m_filterParams.m_flags;
    return flags.IsOnPassAll() || flags.HasPrimitive(United3DFilterFlags::edges) ||
           flags.HasObject(United3DFilterFlags::curves);
}

bool SelectionParams::CanPickFaces() const
{
    const United3DFilterFlags& flags = m_params->m_filterParams.m_flags;
    return flags.IsOnPassAll() || flags.HasPrimitive(United3DFilterFlags::faces);
}

bool SelectionParams::IsSelPieceModeAvailable() const
{
    return CanPickEdges() && IsOptionAvailable(PieceMode);
}

chain::AutoCollectPieceMode SelectionParams::GetPieceMode() const
{
    return IsSelPieceModeAvailable() ? m_params->m_pieceMode : chain::AutoCollectPieceMode(1);
}

bool SelectionParams::IsSelEdgeModeAvailable(chain::AutoCollectEdgeMode mode) const
{
    return CanPickEdges() && IsOptionAvailable(EdgeMode) &&
           HasModeBit(m_params->m_edgeModes, static_cast<std::uint32_t>(mode));
}

chain::AutoCollectEdgeMode SelectionParams::GetEdgeMode() const
{
    return IsSelEdgeModeAvailable(m_params->m_edgeMode) ? m_params->m_edgeMode
                                                        : chain::AutoCollectEdgeMode(0);
}

bool SelectionParams::IsSelFaceModeAvailable(chain::AutoCollectFaceMode mode) const
{
    return CanPickFaces() && IsOptionAvailable(FaceMode) &&
           HasModeBit(m_params->m_faceModes, static_cast<std::uint32_t>(mode));
}

chain::AutoCollectFaceMode SelectionParams::GetFaceMode() const
{
    return IsSelFaceModeAvailable(m_params->m_faceMode) ? m_params->m_faceMode
                                                        : chain::AutoCollectFaceMode(0);
}

bool SelectionParams::IsFilterAvailable(unsigned filterId) const
{
    return m_params->m_filterParams.m_filters.count(filterId) != 0;
}

} // namespace selection
