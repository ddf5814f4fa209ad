#include "modelstore3d/D3DocUtils.h"

#include "modelstore3d/D3Document.h"
#include "modelstore3d/DocumentFile.h"

namespace d3doc::utils {

bool Save(D3Document* document, const wchar_t* fileName, int, int, bool)
{
    if (!document || !fileName || !*fileName)
        return false;
    if (!file::Write(*document, fileName))
        return false;
    document->SetFileName(fileName);
    document->SetChanged(false);
    return true;
}

} // namespace d3doc::utils
