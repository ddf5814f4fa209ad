#include "workspace3d/Dialogs/Impl/CreateDialogs.h"

#include "diagkit/Assert.h"

namespace dialogs {
namespace {

ICreateDialogs* slot = nullptr;

} // namespace

void SetCreateDialogs(ICreateDialogs* factory)
{
    VX_ASSERT_AS(factory, "(false)");
    slot = factory;
}

ICreateDialogs* Builder()
{
    VX_ASSERT_AS(slot, "(false)");
    return slot;
}

} // namespace dialogs
