#pragma once
// Selection parameters of a command: which objects its pickers accept and which automatic
// collection modes a pick of an edge, a piece of a chain or a face may use.
//
// ProcSelectionParams is the plain record of one command. SelectionParams is a view on a record
// that a SelectionParamsTable owns, together with the options chosen for the command's current
// parameter: it owns nothing and is valid as long as that table. A mode is available only when
// the object filter lets the kind of pick through that leads to it (edges or curves for the
// piece and edge modes, faces for the face modes), the option allows it and the mode's bit is in
// the record's mask; an unavailable mode reads as the neutral one (piece mode 1, edge and face
// mode 0). Setters store without any check.
#include "workspace3d/Utilities/Object3DFilter.h"
#include "workspace3d/Utilities/United3DFilterFlags.h"

#include "basekit/BitFlags.h"
#include "partmodel3d/ChainModes.h"

#include <cstdint>
#include <map>
#include <set>

namespace selection {

// Options of a command's parameter, by bit number.
enum Param : unsigned {
    PieceMode = 0,
    EdgeMode = 1,
    FaceMode = 2,
    BodyOnlyMode = 3,
};

// The options map key that stands for any parameter (and for no current parameter).
inline constexpr unsigned anyParam = 0xFFFFFFFFu;

// The filter commands a command offers, and the object kinds its pickers let through.
struct FilterParams
{
    std::set<unsigned> m_filters;
    United3DFilterFlags m_flags;
};

struct ProcSelectionParams
{
    chain::AutoCollectPieceMode m_pieceMode = chain::AutoCollectPieceMode(1);
    chain::AutoCollectEdgeMode m_edgeMode = chain::AutoCollectEdgeMode(0);
    std::uint64_t m_edgeModes = 0; // bit n: edge mode n may be chosen
    chain::AutoCollectFaceMode m_faceMode = chain::AutoCollectFaceMode(0);
    std::uint64_t m_faceModes = 0; // bit n: face mode n may be chosen
    std::map<unsigned, BitFlags<Param>> m_options;
    FilterParams m_filterParams;
};

class SelectionParams
{
public:
    SelectionParams(ProcSelectionParams& params, BitFlags<Param> options);

    FilterParams& GetFilterParams() { return m_params->m_filterParams; }
    const FilterParams& GetFilterParams() const { return m_params->m_filterParams; }
    // A filter over a copy of the record's object filter.
    Object3DFilter GetObjectFilter() const
    {
        return Object3DFilter(m_params->m_filterParams.m_flags);
    }

    void SetPieceMode(chain::AutoCollectPieceMode mode) { m_params->m_pieceMode = mode; }
    void SetEdgeMode(chain::AutoCollectEdgeMode mode) { m_params->m_edgeMode = mode; }
    void SetFaceMode(chain::AutoCollectFaceMode mode) { m_params->m_faceMode = mode; }

    chain::AutoCollectPieceMode GetPieceMode() const;
    bool IsSelPieceModeAvailable() const;
    chain::AutoCollectEdgeMode GetEdgeMode() const;
    bool IsSelEdgeModeAvailable(chain::AutoCollectEdgeMode mode) const;
    chain::AutoCollectFaceMode GetFaceMode() const;
    bool IsSelFaceModeAvailable(chain::AutoCollectFaceMode mode) const;

    bool IsFilterAvailable(unsigned filterId) const;
    bool IsOptionAvailable(Param option) const { return m_options.Test(option); }
    bool IsSelBodyOnlyModeAvailable() const { return IsOptionAvailable(BodyOnlyMode); }

private:
    bool CanPickEdges() const;
    bool CanPickFaces() const;

    ProcSelectionParams* m_params;
    BitFlags<Param> m_options;
};

} // namespace selection
