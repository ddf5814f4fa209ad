#pragma once
// Product and manufacturing information handed to a converter: a designation, a legend or the
// technical demands, as its text (literals, each a line placed in the part) and its graphic (the
// curves it is drawn with).
#include "basekit/SPtr.h"
#include "geomix/MbPlacement3D.h"
#include "geomix/MbRefItem.h"
#include "geomix/curves/MbCurve3D.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

enum class MbeAnnotationKind : std::int32_t { designation = 0, legend = 1, technicalDemand = 2 };

struct MbTextLiteral
{
    std::wstring text;
    // The line's origin and direction: X along the text, Y up.
    MbPlacement3D placement;
};

class MbPMI : public MbRefItem
{
public:
    MbPMI(MbeAnnotationKind kind, std::vector<MbTextLiteral> texts,
          std::vector<SPtr<const MbCurve3D>> curves)
        : m_kind(kind), m_texts(std::move(texts)), m_curves(std::move(curves))
    {
    }
    MbeAnnotationKind GetKind() const { return m_kind; }
    const std::vector<MbTextLiteral>& GetTexts() const { return m_texts; }
    const std::vector<SPtr<const MbCurve3D>>& GetCurves() const { return m_curves; }
    // The literals' texts, one line each, joined by line feeds.
    std::wstring GetText() const
    {
        std::wstring text;
        for (std::size_t i = 0; i < m_texts.size(); ++i)
            text += (i ? L"\n" : L"") + m_texts[i].text;
        return text;
    }

private:
    MbeAnnotationKind m_kind;
    std::vector<MbTextLiteral> m_texts;
    std::vector<SPtr<const MbCurve3D>> m_curves;
};
