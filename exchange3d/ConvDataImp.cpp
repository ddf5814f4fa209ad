#include "exchange3d/ConvDataImp.h"

#include "filedialogs/OpenSaveFilters.h"

namespace converters {
void ConvDataImp::Init(unsigned titleId, int documentFilter, int fileFilter)
{
    title = titleId;
    if (documentFilter >= 0) {
        defExtDoc = std::wstring_view(GetTextFileExtension(documentFilter));
        defFilterDoc = std::wstring_view(GetTextFileFilter(documentFilter));
    }
    defExtFile = std::wstring_view(GetTextFileExtension(fileFilter));
    defFilterFile = std::wstring_view(GetTextFileFilter(fileFilter));
}
} // namespace converters
