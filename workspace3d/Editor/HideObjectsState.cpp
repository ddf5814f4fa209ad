#include "workspace3d/Editor/HideObjectsState.h"

#include "modelstore3d/D3Document.h"
#include "workspace3d/Editor/HideInstancesObjects.h"
#include "workspace3d/Editor/Impl/HideCommandBits.h"

namespace {

constexpr hide_bits::Commands documentCommands = {
    hide_objects::cplanes,      hide_objects::texts,        hide_objects::caxis,
    hide_objects::sketches,     hide_objects::cplaces,      hide_objects::surfaces,
    hide_objects::threads,      hide_objects::curves,       hide_objects::ctrlPoints,
    hide_objects::dims,         hide_objects::desigs,       hide_objects::layoutGeom,
    hide_objects::diagObjs,     hide_objects::command62006, hide_objects::command62360,
    hide_objects::command62368,
};

} // namespace

namespace editor::utils {

bool HideObjectsUpdateUI(unsigned commandId, const D3Document& document)
{
    return hide_bits::IsOn(documentCommands, hide_objects::allObjs, commandId,
                           document.GetHideFlags());
}

bool HideInstancesObjectsUpdateUI(unsigned commandId, const D3Document& document)
{
    return hide_bits::IsOn(hide_instances::kindCommands, hide_instances::allObjs, commandId,
                           document.GetHideInstancesFlags());
}

} // namespace editor::utils
