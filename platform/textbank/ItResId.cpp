#include "textbank/ItResId.h"

#include "textbank/ResourceLoader.h"

const wchar_t* ItResId::GetString() const
{
    return GetResourceLoader().GetString(m_module, m_id);
}
