#pragma once
// The formatter of a base text: an edit text (TeEditTxt) over a copy of the base text's lines,
// which the base text gets back through CopyToBaseText. The base text is not changed before.
#include "richtext/TeEditTxt.h"

class TeFormater : public TeEditTxt
{
public:
    explicit TeFormater(const TeBaseText& text);
};
