#pragma once
// The texts of the conversion log: per message code (the kernel's detail codes; 0-4 are the
// log's title and heads) a text for an import and one for an export, loaded from the library's
// resources at the first lookup.
#include "geomix/exchange/ExchangeEnums.h"

#include <cstddef>
#include <string>

namespace converters {
// The text of a code for a direction (0 import, any other export); a code not in the table
// asserts and gives an empty text.
const std::wstring& GetConvMessageText(int type, int direction);
// The head code of a message kind: 1 error (kinds 0 and 4), 2 warning, 3 info, 4 the rest.
int MessageHeadCode(eMsgType type);
std::size_t MessageRowCount();
} // namespace converters
