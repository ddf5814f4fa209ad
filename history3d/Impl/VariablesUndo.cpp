#include "history3d/Impl/EquParVar.h"
#include "history3d/Impl/Manager.h"
#include "history3d/RecordChanges.h"

#include "filemodel/MdUndoItem.h"
#include "partmodel3d/IfArrayVarsTableHolder.h"
#include "partmodel3d/IfComponent.h"

namespace undoredo::impl {

namespace {

// The parents of the component, when it is a feature, whose proxied parameters the container
// saved.
RPArray<IfVariableParametersOwner> ParentOwners(const SaveEquParVarContainer& saved,
                                                IfComponent& component)
{
    RPArray<IfVariableParametersOwner> owners;
    if (const IfFeature* feature = QueryInterface<IfFeature>(&component))
        saved.GetParentsProxyes(*feature, owners);
    return owners;
}

} // namespace

bool Manager::AddVariablesUndo(std::unique_ptr<MdUndoItem>& item, IfComponent& component)
{
    auto* variables = item && item->GetKind() == EquParVarUndoItem::kindNumber
                          ? dynamic_cast<EquParVarUndoItem*>(item.get())
                          : nullptr;
    if (!m_document.IsAlive() || !variables || !variables->container)
        return false;
    const std::unique_ptr<ISequencingOfActions> transaction = BeginTransaction();
    RPArray<IfVariableParametersOwner> owners = ParentOwners(*variables->container, component);
    const std::optional<CommandLocation> location = MakeCommandLocation(*this, component);
    if (!location)
        return false;
    variables->hostRecords = false;
    // The command owns the container from here on, for as long as the step lives.
    const SaveEquParVarContainer& saved = *variables->container;
    AddCommand(std::make_unique<EquParVar>(*location, std::move(variables->container),
                                           std::move(variables->second)),
               false);
    // Parents whose table uses a proxy change with the variables: their state before is kept.
    for (IfVariableParametersOwner* owner : owners) {
        IfFeature* feature = QueryInterface<IfFeature>(owner);
        const auto* table = QueryInterface<IfArrayVarsTableHolder>(owner);
        if (feature && table && table->FindVariables(saved.ProxyVarNames()))
            AddCommands(CreateUpdateCommand(*this, component, *feature));
    }
    return true;
}

} // namespace undoredo::impl
