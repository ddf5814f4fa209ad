#pragma once
// A text opened for editing: its paragraphs, one per line of the base text it came from,
// formatted here and copied back into a base text when done. Made by a formatter (TeFormater).
//
// Numbered paragraphs (SetNumerate): every paragraph that holds a character is counted, and
// starts with its number, a full stop and a space ("1. ", "2. " ...); empty paragraphs stay
// empty and are not counted, so an empty text stays empty. A paragraph that starts with its
// own number already is left as it is: numbering a numbered text changes nothing. Nothing is
// ever taken out of a paragraph, so a paragraph that starts with another number (a list that
// was edited, or a text such as "2024. ") keeps it behind its new one.
#include "richtext/TeBaseText.h"

#include <string>
#include <vector>

class TeEditTxt
{
public:
    void SetNumerate();
    // Replaces the text's lines with the paragraphs.
    void CopyToBaseText(TeBaseText& text) const;

protected:
    explicit TeEditTxt(std::vector<std::wstring> paragraphs);

private:
    std::vector<std::wstring> m_paragraphs;
};
