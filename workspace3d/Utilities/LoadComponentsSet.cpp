#include "workspace3d/Utilities/LoadComponentsSet.h"

#include "filemodel/VexDocEditorRegistrar.h"
#include "modelstore3d/D3Document.h"
#include "partmodel3d/ModelChange.h"
#include "workspace3d/Editor/CompSetPassMng.h"
#include "workspace3d/Editor/D3DocumentEditor.h"
#include "workspace3d/Editor/ID3EditorEvents.h"

namespace editor::utils {

bool LoadComponentsSet(D3Document& document, int setIndex, IfPasswordRequest* request)
{
    if (!request)
        return false;
    VexlorDocInfo info = *document.GetDocInfo();
    CompSetPassMng passwords(info.GetPasswordHolder(), info.GetReadingRegimes(),
                             document.GetFileName().c_str(), request);
    if (!passwords.EvCompSetPassMng(setIndex, IfPasswordRequest::dtEnter, nullptr, true))
        return false;

    // The editor registered for a 3D document is a 3D document editor (the only kind that
    // registers for one).
    auto* editor = static_cast<D3DocumentEditor*>(VexDocEditorRegistrar::Instance().Find(document));
    if (editor && !editor->Events().FireBeginLoadComponentsSet(setIndex))
        return false;
    if (!info.GetReadingRegimes().SetCurrent(static_cast<std::size_t>(setIndex)))
        return false;
    model::utils::Process(document.GetModel(), [&] { document.SetDocInfo(std::move(info)); });
    if (editor)
        editor->Events().FireLoadComponentsSet(setIndex);
    return true;
}

} // namespace editor::utils
