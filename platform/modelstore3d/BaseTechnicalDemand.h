#pragma once
// The technical demands of a 3D document: the text of requirements that its drawings show. The
// document owns them; the controllers create, change and delete them (controller::tdem).
#include <utility>

#include "richtext/TeBaseText.h"

class BaseTechnicalDemand
{
public:
    const TeBaseText& GetText() const { return m_text; }
    void SetText(TeBaseText text) { m_text = std::move(text); }

private:
    TeBaseText m_text;
};
