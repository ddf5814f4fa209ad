#include "richtext/TeFormater.h"

namespace {

std::vector<std::wstring> LinesOf(const TeBaseText& text)
{
    std::vector<std::wstring> lines;
    lines.reserve(text.GetLineCount());
    for (std::size_t i = 0; i < text.GetLineCount(); ++i)
        lines.push_back(*text.GetLine(i));
    return lines;
}

} // namespace

TeFormater::TeFormater(const TeBaseText& text) : TeEditTxt(LinesOf(text)) {}
