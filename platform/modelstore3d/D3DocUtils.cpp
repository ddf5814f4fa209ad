#include "modelstore3d/D3DocUtils.h"

#include "modelstore3d/D3Document.h"
#include "modelstore3d/DocumentFile.h"

namespace d3doc::utils {

bool Save(D3Document* document, const wchar_t* fileName, int, int, bool)
{
    return Save(document, fileName, file::formatVersion, nullptr);
}

bool Save(D3Document* document, const wchar_t* fileName, std::uint32_t formatVersion,
          std::wstring* error)
{
    if (!document || !fileName || !*fileName)
        return false;
    if (file::Result written = file::Write(*document, fileName, {}, formatVersion); !written) {
        if (error)
            *error = std::move(written.text);
        return false;
    }
    document->SetFileName(fileName);
    document->SetChanged(false);
    document->GetDocInfo()->SetNew(false);
    return true;
}

} // namespace d3doc::utils
