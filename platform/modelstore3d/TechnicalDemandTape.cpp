#include "modelstore3d/TechnicalDemandTape.h"

#include <memory>
#include <string>
#include <vector>

#include "geomix/Writer.h"
#include "modelstore3d/D3Document.h"
#include "modelstore3d/PartReadingContext.h"
#include "modelstore3d/PartTape.h"

namespace d3doc::file {

namespace {

// The fewest bytes a line takes: the length of an empty text.
constexpr std::size_t minLineSize = 4;

} // namespace

void WriteTechnicalDemand(writer& out, const D3Document& document)
{
    const BaseTechnicalDemand* demand = document.GetTechnicalDemand();
    out << (demand != nullptr);
    if (!demand)
        return;
    const TeBaseText& text = demand->GetText();
    out.writeCount(text.GetLineCount());
    for (std::size_t i = 0; i < text.GetLineCount(); ++i)
        out << std::wstring_view(*text.GetLine(i));
}

Result ReadTechnicalDemand(PartReadingContext& in, D3Document& document)
{
    bool present = false;
    in >> present;
    std::vector<std::wstring> lines(present ? in.readCount(minLineSize) : 0);
    for (std::wstring& line : lines)
        in >> line;
    if (!in.good())
        return TapeFailure(in);
    if (present) {
        auto demand = std::make_unique<BaseTechnicalDemand>();
        demand->SetText(TeBaseText(std::move(lines)));
        document.SetTechnicalDemand(std::move(demand));
    }
    return {};
}

} // namespace d3doc::file
