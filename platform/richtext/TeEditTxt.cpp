#include "richtext/TeEditTxt.h"

#include <utility>

TeEditTxt::TeEditTxt(std::vector<std::wstring> paragraphs) : m_paragraphs(std::move(paragraphs)) {}

void TeEditTxt::SetNumerate()
{
    std::size_t number = 0;
    for (std::wstring& paragraph : m_paragraphs) {
        if (paragraph.empty())
            continue;
        const std::wstring prefix = std::to_wstring(++number) + L". ";
        if (!paragraph.starts_with(prefix))
            paragraph.insert(0, prefix);
    }
}

void TeEditTxt::CopyToBaseText(TeBaseText& text) const
{
    text = TeBaseText(m_paragraphs);
}
