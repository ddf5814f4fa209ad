#pragma once
// The 3D options of a document's component, and the base of the project options from which new
// documents of one type take theirs. Setters follow the store's write rule (OptionItem).
// Length units: 0 to 3 in the host's numbering; 0 millimetres is the default.
#include "prefstore/OptionItem.h"
#include "prefstore/SmoothEdgesOpt.h"

class DocComponentOpt3D
{
public:
    virtual ~DocComponentOpt3D() = default;

    int GetLengthUnits() const { return m_lengthUnits.Get(); }
    void SetLengthUnits(int units) { m_lengthUnits.Set(units); }

    // Whether the technical demands made for the document get numbered paragraphs; off by
    // default.
    bool IsTDemStartNumerate() const { return m_tdemStartNumerate.Get() != 0; }
    void SetTDemStartNumerate(bool on) { m_tdemStartNumerate.Set(on ? 1 : 0); }

    // Whether the dimensions of the selected object are shown; off by default.
    bool IsShowDimensionsForSelectObject() const { return m_showSelectedDimensions.Get() != 0; }
    void SetShowDimensionsForSelectObject(bool on) { m_showSelectedDimensions.Set(on ? 1 : 0); }

    const SmoothEdgesOpt& GetSmoothEdgesOptions() const { return m_smoothEdges.Get(); }
    void SetSmoothEdgesOptions(const SmoothEdgesOpt& options) { m_smoothEdges.Set(options); }

private:
    OptionItem<int> m_lengthUnits{0};
    OptionItem<int> m_tdemStartNumerate{0};
    OptionItem<SmoothEdgesOpt> m_smoothEdges;
    OptionItem<int> m_showSelectedDimensions{0};
};
