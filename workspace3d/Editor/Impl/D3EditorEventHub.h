#pragma once
// The nineteen event tables of a document editor (ID3EditorEvents): one EventChannel per event,
// so every event keeps the channel's rules. The editor's events object adds the reactions to
// the model's change notifications on top of it.
#include "workspace3d/Editor/ID3EditorEvents.h"
#include "workspace3d/Utilities/EventChannel.h"

class D3EditorEventHub : public ID3EditorEvents
{
public:
    void RemoveHandlers(const std::wstring& key) override;
    void AddBeginRebuildHandler(const std::wstring& key, BeginRebuildHandler handler) override;
    bool FireBeginRebuild() override;
    void AddRebuildHandler(const std::wstring& key, RebuildHandler handler) override;
    void FireRebuild() override;
    void AddBeginChoiceMaterialHandler(const std::wstring& key,
                                       BeginChoiceMaterialHandler handler) override;
    bool FireBeginChoiceMaterial(IfComponent& owner, int bodyId, PropDetailObject& detail,
                                 MixData& data, bool flag) override;
    void AddBeginChoiceMarkingHandler(const std::wstring& key,
                                      BeginChoiceMarkingHandler handler) override;
    bool FireBeginChoiceMarking(IfComponent& component, std::wstring& marking) override;
    void AddBeginRequestFilesHandler(const std::wstring& key,
                                     BeginRequestFilesHandler handler) override;
    bool FireBeginRequestFiles() override;
    void AddBeginCreatePartFromFileHandler(const std::wstring& key,
                                           BeginCreatePartFromFileHandler handler) override;
    bool FireBeginCreatePartFromFile(const CompTrObject<IfSomething>& object, bool flag) override;
    void AddCreateEmbodimentHandler(const std::wstring& key, EmbodimentHandler handler) override;
    void FireCreateEmbodiment(IfComponent& component, const std::wstring& marking) override;
    void AddDeleteEmbodimentHandler(const std::wstring& key, EmbodimentHandler handler) override;
    void FireDeleteEmbodiment(IfComponent& component, const std::wstring& marking) override;
    void AddChangeCurrentEmbodimentHandler(const std::wstring& key,
                                           EmbodimentHandler handler) override;
    void FireChangeCurrentEmbodiment(IfComponent& component, const std::wstring& marking) override;
    void AddBeginRollbackFeatureHandler(const std::wstring& key,
                                        BeginRollbackFeatureHandler handler) override;
    bool FireBeginRollbackFeature() override;
    void AddRollbackFeatureHandler(const std::wstring& key,
                                   RollbackFeatureHandler handler) override;
    void FireRollbackFeature() override;
    void AddBeginChoicePropertyHandler(const std::wstring& key,
                                       BeginChoicePropertyHandler handler) override;
    bool FireBeginChoiceProperty(IfComponent& component, int bodyId, PropDetailObject& detail,
                                 MixData& data, bool flag, unsigned long propertyIndex) override;
    void AddChoicePropertyHandler(const std::wstring& key, ChoicePropertyHandler handler) override;
    void FireChoiceProperty(IfComponent& component, int bodyId, const std::wstring& name,
                            double value, unsigned long propertyIndex) override;
    void AddBeginLoadComponentsSetHandler(const std::wstring& key,
                                          BeginLoadComponentsSetHandler handler) override;
    bool FireBeginLoadComponentsSet(int regime) override;
    void AddLoadComponentsSetHandler(const std::wstring& key,
                                     LoadComponentsSetHandler handler) override;
    void FireLoadComponentsSet(int regime) override;
    void AddBeginDeleteMaterialHandler(const std::wstring& key, MaterialHandler handler) override;
    bool FireBeginDeleteMaterial(IfComponent& owner, int bodyId, PropDetailObject& detail,
                                 MixData& data, bool flag) override;
    void AddDeleteMaterialHandler(const std::wstring& key, MaterialHandler handler) override;
    bool FireDeleteMaterial(IfComponent& owner, int bodyId, PropDetailObject& detail, MixData& data,
                            bool flag) override;
    void AddBeginDeletePropertyHandler(const std::wstring& key, PropertyHandler handler) override;
    bool FireBeginDeleteProperty(IfComponent& component, int bodyId, PropDetailObject& detail,
                                 MixData& data, bool flag, unsigned long propertyIndex) override;
    void AddDeletePropertyHandler(const std::wstring& key, PropertyHandler handler) override;
    bool FireDeleteProperty(IfComponent& component, int bodyId, PropDetailObject& detail,
                            MixData& data, bool flag, unsigned long propertyIndex) override;

private:
    ChannelOf<BeginRebuildHandler> m_beginRebuild;
    ChannelOf<RebuildHandler> m_rebuild;
    ChannelOf<BeginChoiceMaterialHandler> m_beginChoiceMaterial;
    ChannelOf<BeginChoiceMarkingHandler> m_beginChoiceMarking;
    ChannelOf<BeginRequestFilesHandler> m_beginRequestFiles;
    ChannelOf<BeginCreatePartFromFileHandler> m_beginCreatePartFromFile;
    ChannelOf<EmbodimentHandler> m_createEmbodiment;
    ChannelOf<EmbodimentHandler> m_deleteEmbodiment;
    ChannelOf<EmbodimentHandler> m_changeCurrentEmbodiment;
    ChannelOf<BeginRollbackFeatureHandler> m_beginRollbackFeature;
    ChannelOf<RollbackFeatureHandler> m_rollbackFeature;
    ChannelOf<BeginChoicePropertyHandler> m_beginChoiceProperty;
    ChannelOf<ChoicePropertyHandler> m_choiceProperty;
    ChannelOf<BeginLoadComponentsSetHandler> m_beginLoadComponentsSet;
    ChannelOf<LoadComponentsSetHandler> m_loadComponentsSet;
    ChannelOf<MaterialHandler> m_beginDeleteMaterial;
    ChannelOf<MaterialHandler> m_deleteMaterial;
    ChannelOf<PropertyHandler> m_beginDeleteProperty;
    ChannelOf<PropertyHandler> m_deleteProperty;
};
