#include "history3d/Impl/UserInfObj.h"

#include "modelstore3d/D3Document.h"
#include "prodmeta/MetaDataAttributes.h"

#include <set>

namespace undoredo::impl {

namespace {

D3Document* HoldingDocument(const CommandLocation& location)
{
    D3Document* document = location.document.Get();
    IfComponent* top = document ? document->GetTopComponent(false, location.topEmbodimentPath)
                                : nullptr;
    return top ? dynamic_cast<D3Document*>(FindComponentDocument(top, location.componentPath))
               : nullptr;
}

} // namespace

AddUserInfObj::AddUserInfObj(const CommandLocation& location, const UndoAddUserInfObjParams& params)
    : Command(location), m_params(params)
{
}

bool AddUserInfObj::Redo()
{
    D3Document* document = HoldingDocument(GetLocation());
    if (!document)
        return false;
    IfMetaProductData& data = document->GetProductData();
    data.Create(m_params.key, ProductInfObj::userKind);
    meta_data::SP::SetSPUsed(data, m_params.key, meta_data::SP::AllStyleId(), true);
    if (m_params.materialAsName)
        meta_data::attributes::SetMaterialAsName(data, m_params.key, true);
    data.SetProperties(m_params.key, m_params.properties);
    for (const UndoAddUserInfObjParams::Item& item : m_params.items) {
        data.AddItem(m_params.key, item.name);
        data.SetItemValue(m_params.key, item.name, item.value);
    }
    document->UpdateAllRefs();
    return true;
}

bool AddUserInfObj::Undo()
{
    D3Document* document = HoldingDocument(GetLocation());
    if (!document)
        return false;
    std::set<std::wstring> removed;
    document->GetProductData().Delete(m_params.key, removed);
    document->UpdateAllRefs();
    return true;
}

} // namespace undoredo::impl
