#include "workspace3d/Editor/Impl/D3EditorEventHub.h"

void D3EditorEventHub::RemoveHandlers(const std::wstring& key)
{
    m_beginRebuild.Unsubscribe(key);
    m_rebuild.Unsubscribe(key);
    m_beginChoiceMaterial.Unsubscribe(key);
    m_beginChoiceMarking.Unsubscribe(key);
    m_beginRequestFiles.Unsubscribe(key);
    m_beginCreatePartFromFile.Unsubscribe(key);
    m_createEmbodiment.Unsubscribe(key);
    m_deleteEmbodiment.Unsubscribe(key);
    m_changeCurrentEmbodiment.Unsubscribe(key);
    m_beginRollbackFeature.Unsubscribe(key);
    m_rollbackFeature.Unsubscribe(key);
    m_beginChoiceProperty.Unsubscribe(key);
    m_choiceProperty.Unsubscribe(key);
    m_beginLoadComponentsSet.Unsubscribe(key);
    m_loadComponentsSet.Unsubscribe(key);
    m_beginDeleteMaterial.Unsubscribe(key);
    m_deleteMaterial.Unsubscribe(key);
    m_beginDeleteProperty.Unsubscribe(key);
    m_deleteProperty.Unsubscribe(key);
}

void D3EditorEventHub::AddBeginRebuildHandler(const std::wstring& key, BeginRebuildHandler handler)
{
    m_beginRebuild.Subscribe(key, std::move(handler));
}

bool D3EditorEventHub::FireBeginRebuild()
{
    return m_beginRebuild.Notify();
}

void D3EditorEventHub::AddRebuildHandler(const std::wstring& key, RebuildHandler handler)
{
    m_rebuild.Subscribe(key, std::move(handler));
}

void D3EditorEventHub::FireRebuild()
{
    m_rebuild.Notify();
}

void D3EditorEventHub::AddBeginChoiceMaterialHandler(const std::wstring& key,
                                                     BeginChoiceMaterialHandler handler)
{
    m_beginChoiceMaterial.Subscribe(key, std::move(handler));
}

bool D3EditorEventHub::FireBeginChoiceMaterial(IfComponent& owner, int bodyId,
                                               PropDetailObject& detail, MixData& data, bool flag)
{
    return m_beginChoiceMaterial.Notify(owner, bodyId, detail, data, flag);
}

void D3EditorEventHub::AddBeginChoiceMarkingHandler(const std::wstring& key,
                                                    BeginChoiceMarkingHandler handler)
{
    m_beginChoiceMarking.Subscribe(key, std::move(handler));
}

bool D3EditorEventHub::FireBeginChoiceMarking(IfComponent& component, std::wstring& marking)
{
    return m_beginChoiceMarking.Notify(component, marking);
}

void D3EditorEventHub::AddBeginRequestFilesHandler(const std::wstring& key,
                                                   BeginRequestFilesHandler handler)
{
    m_beginRequestFiles.Subscribe(key, std::move(handler));
}

bool D3EditorEventHub::FireBeginRequestFiles()
{
    return m_beginRequestFiles.Notify();
}

void D3EditorEventHub::AddBeginCreatePartFromFileHandler(const std::wstring& key,
                                                         BeginCreatePartFromFileHandler handler)
{
    m_beginCreatePartFromFile.Subscribe(key, std::move(handler));
}

bool D3EditorEventHub::FireBeginCreatePartFromFile(const CompTrObject<IfSomething>& object,
                                                   bool flag)
{
    return m_beginCreatePartFromFile.Notify(object, flag);
}

void D3EditorEventHub::AddCreateEmbodimentHandler(const std::wstring& key,
                                                  EmbodimentHandler handler)
{
    m_createEmbodiment.Subscribe(key, std::move(handler));
}

void D3EditorEventHub::FireCreateEmbodiment(IfComponent& component, const std::wstring& marking)
{
    m_createEmbodiment.Notify(component, marking);
}

void D3EditorEventHub::AddDeleteEmbodimentHandler(const std::wstring& key,
                                                  EmbodimentHandler handler)
{
    m_deleteEmbodiment.Subscribe(key, std::move(handler));
}

void D3EditorEventHub::FireDeleteEmbodiment(IfComponent& component, const std::wstring& marking)
{
    m_deleteEmbodiment.Notify(component, marking);
}

void D3EditorEventHub::AddChangeCurrentEmbodimentHandler(const std::wstring& key,
                                                         EmbodimentHandler handler)
{
    m_changeCurrentEmbodiment.Subscribe(key, std::move(handler));
}

void D3EditorEventHub::FireChangeCurrentEmbodiment(IfComponent& component,
                                                   const std::wstring& marking)
{
    m_changeCurrentEmbodiment.Notify(component, marking);
}

void D3EditorEventHub::AddBeginRollbackFeatureHandler(const std::wstring& key,
                                                      BeginRollbackFeatureHandler handler)
{
    m_beginRollbackFeature.Subscribe(key, std::move(handler));
}

bool D3EditorEventHub::FireBeginRollbackFeature()
{
    return m_beginRollbackFeature.Notify();
}

void D3EditorEventHub::AddRollbackFeatureHandler(const std::wstring& key,
                                                 RollbackFeatureHandler handler)
{
    m_rollbackFeature.Subscribe(key, std::move(handler));
}

void D3EditorEventHub::FireRollbackFeature()
{
    m_rollbackFeature.Notify();
}

void D3EditorEventHub::AddBeginChoicePropertyHandler(const std::wstring& key,
                                                     BeginChoicePropertyHandler handler)
{
    m_beginChoiceProperty.Subscribe(key, std::move(handler));
}

bool D3EditorEventHub::FireBeginChoiceProperty(IfComponent& component, int bodyId,
                                               PropDetailObject& detail, MixData& data, bool flag,
                                               unsigned long propertyIndex)
{
    return m_beginChoiceProperty.Notify(component, bodyId, detail, data, flag, propertyIndex);
}

void D3EditorEventHub::AddChoicePropertyHandler(const std::wstring& key,
                                                ChoicePropertyHandler handler)
{
    m_choiceProperty.Subscribe(key, std::move(handler));
}

void D3EditorEventHub::FireChoiceProperty(IfComponent& component, int bodyId,
                                          const std::wstring& name, double value,
                                          unsigned long propertyIndex)
{
    m_choiceProperty.Notify(component, bodyId, name, value, propertyIndex);
}

void D3EditorEventHub::AddBeginLoadComponentsSetHandler(const std::wstring& key,
                                                        BeginLoadComponentsSetHandler handler)
{
    m_beginLoadComponentsSet.Subscribe(key, std::move(handler));
}

bool D3EditorEventHub::FireBeginLoadComponentsSet(int regime)
{
    return m_beginLoadComponentsSet.Notify(regime);
}

void D3EditorEventHub::AddLoadComponentsSetHandler(const std::wstring& key,
                                                   LoadComponentsSetHandler handler)
{
    m_loadComponentsSet.Subscribe(key, std::move(handler));
}

void D3EditorEventHub::FireLoadComponentsSet(int regime)
{
    m_loadComponentsSet.Notify(regime);
}

void D3EditorEventHub::AddBeginDeleteMaterialHandler(const std::wstring& key,
                                                     MaterialHandler handler)
{
    m_beginDeleteMaterial.Subscribe(key, std::move(handler));
}

bool D3EditorEventHub::FireBeginDeleteMaterial(IfComponent& owner, int bodyId,
                                               PropDetailObject& detail, MixData& data, bool flag)
{
    return m_beginDeleteMaterial.Notify(owner, bodyId, detail, data, flag);
}

void D3EditorEventHub::AddDeleteMaterialHandler(const std::wstring& key, MaterialHandler handler)
{
    m_deleteMaterial.Subscribe(key, std::move(handler));
}

bool D3EditorEventHub::FireDeleteMaterial(IfComponent& owner, int bodyId, PropDetailObject& detail,
                                          MixData& data, bool flag)
{
    return m_deleteMaterial.Notify(owner, bodyId, detail, data, flag);
}

void D3EditorEventHub::AddBeginDeletePropertyHandler(const std::wstring& key,
                                                     PropertyHandler handler)
{
    m_beginDeleteProperty.Subscribe(key, std::move(handler));
}

bool D3EditorEventHub::FireBeginDeleteProperty(IfComponent& component, int bodyId,
                                               PropDetailObject& detail, MixData& data, bool flag,
                                               unsigned long propertyIndex)
{
    return m_beginDeleteProperty.Notify(component, bodyId, detail, data, flag, propertyIndex);
}

void D3EditorEventHub::AddDeletePropertyHandler(const std::wstring& key, PropertyHandler handler)
{
    m_deleteProperty.Subscribe(key, std::move(handler));
}

bool D3EditorEventHub::FireDeleteProperty(IfComponent& component, int bodyId,
                                          PropDetailObject& detail, MixData& data, bool flag,
                                          unsigned long propertyIndex)
{
    return m_deleteProperty.Notify(component, bodyId, detail, data, flag, propertyIndex);
}
