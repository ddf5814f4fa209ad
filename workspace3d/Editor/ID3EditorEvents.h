#pragma once
// The events of a document editor: named handlers for nineteen editor actions, fired by the
// code that performs them (and, for rebuilds, roll-backs and embodiments, by the editor itself
// from the model's change notifications).
//
// A subscriber adds one handler per event under a key of its own; adding again under the key
// replaces the handler, and RemoveHandlers drops the key from every event. Events named Begin*
// (and the two deletions of material and property data) ask before the action: they call every
// handler and answer true only when none refuses. Every event keeps the rules of EventChannel:
// a fire started from inside one of its own handlers calls nobody (and answers true), handlers
// added or removed while the event fires take effect for the next fire, and a handler that
// throws leaves the event usable.
//
// Arguments taken by reference reach every handler as the same object, so a handler may change
// what the later ones see (the marking text, the material and property data).
#include <functional>
#include <string>

#include "partmodel3d/CompTrObject.h"

class MixData;
class PropDetailObject;

class ID3EditorEvents
{
public:
    using BeginRebuildHandler = std::function<bool()>;
    using RebuildHandler = std::function<void()>;
    using BeginChoiceMaterialHandler =
        std::function<bool(IfComponent&, int bodyId, PropDetailObject&, MixData&, bool)>;
    using BeginChoiceMarkingHandler = std::function<bool(IfComponent&, std::wstring& marking)>;
    using BeginRequestFilesHandler = std::function<bool()>;
    using BeginCreatePartFromFileHandler =
        std::function<bool(const CompTrObject<IfSomething>&, bool)>;
    using EmbodimentHandler = std::function<void(IfComponent&, const std::wstring& marking)>;
    using BeginRollbackFeatureHandler = std::function<bool()>;
    using RollbackFeatureHandler = std::function<void()>;
    using BeginChoicePropertyHandler = std::function<bool(
        IfComponent&, int bodyId, PropDetailObject&, MixData&, bool, unsigned long propertyIndex)>;
    using ChoicePropertyHandler = std::function<void(IfComponent&, int bodyId, const std::wstring&,
                                                     double, unsigned long propertyIndex)>;
    using BeginLoadComponentsSetHandler = std::function<bool(int regime)>;
    using LoadComponentsSetHandler = std::function<void(int regime)>;
    using MaterialHandler =
        std::function<bool(IfComponent&, int bodyId, PropDetailObject&, MixData&, bool)>;
    using PropertyHandler = std::function<bool(IfComponent&, int bodyId, PropDetailObject&,
                                               MixData&, bool, unsigned long propertyIndex)>;

    virtual ~ID3EditorEvents() = default;

    // Removes the key's handler from every event; a key no event holds changes nothing.
    virtual void RemoveHandlers(const std::wstring& key) = 0;

    virtual void AddBeginRebuildHandler(const std::wstring& key, BeginRebuildHandler handler) = 0;
    virtual bool FireBeginRebuild() = 0;
    virtual void AddRebuildHandler(const std::wstring& key, RebuildHandler handler) = 0;
    virtual void FireRebuild() = 0;
    virtual void AddBeginChoiceMaterialHandler(const std::wstring& key,
                                               BeginChoiceMaterialHandler handler) = 0;
    virtual bool FireBeginChoiceMaterial(IfComponent& owner, int bodyId, PropDetailObject& detail,
                                         MixData& data, bool flag) = 0;
    virtual void AddBeginChoiceMarkingHandler(const std::wstring& key,
                                              BeginChoiceMarkingHandler handler) = 0;
    virtual bool FireBeginChoiceMarking(IfComponent& component, std::wstring& marking) = 0;
    virtual void AddBeginRequestFilesHandler(const std::wstring& key,
                                             BeginRequestFilesHandler handler) = 0;
    virtual bool FireBeginRequestFiles() = 0;
    virtual void AddBeginCreatePartFromFileHandler(const std::wstring& key,
                                                   BeginCreatePartFromFileHandler handler) = 0;
    virtual bool FireBeginCreatePartFromFile(const CompTrObject<IfSomething>& object,
                                             bool flag) = 0;
    virtual void AddCreateEmbodimentHandler(const std::wstring& key, EmbodimentHandler handler) = 0;
    virtual void FireCreateEmbodiment(IfComponent& component, const std::wstring& marking) = 0;
    virtual void AddDeleteEmbodimentHandler(const std::wstring& key, EmbodimentHandler handler) = 0;
    virtual void FireDeleteEmbodiment(IfComponent& component, const std::wstring& marking) = 0;
    virtual void AddChangeCurrentEmbodimentHandler(const std::wstring& key,
                                                   EmbodimentHandler handler) = 0;
    virtual void FireChangeCurrentEmbodiment(IfComponent& component,
                                             const std::wstring& marking) = 0;
    virtual void AddBeginRollbackFeatureHandler(const std::wstring& key,
                                                BeginRollbackFeatureHandler handler) = 0;
    virtual bool FireBeginRollbackFeature() = 0;
    virtual void AddRollbackFeatureHandler(const std::wstring& key,
                                           RollbackFeatureHandler handler) = 0;
    virtual void FireRollbackFeature() = 0;
    virtual void AddBeginChoicePropertyHandler(const std::wstring& key,
                                               BeginChoicePropertyHandler handler) = 0;
    virtual bool FireBeginChoiceProperty(IfComponent& component, int bodyId,
                                         PropDetailObject& detail, MixData& data, bool flag,
                                         unsigned long propertyIndex) = 0;
    virtual void AddChoicePropertyHandler(const std::wstring& key,
                                          ChoicePropertyHandler handler) = 0;
    virtual void FireChoiceProperty(IfComponent& component, int bodyId, const std::wstring& name,
                                    double value, unsigned long propertyIndex) = 0;
    virtual void AddBeginLoadComponentsSetHandler(const std::wstring& key,
                                                  BeginLoadComponentsSetHandler handler) = 0;
    virtual bool FireBeginLoadComponentsSet(int regime) = 0;
    virtual void AddLoadComponentsSetHandler(const std::wstring& key,
                                             LoadComponentsSetHandler handler) = 0;
    virtual void FireLoadComponentsSet(int regime) = 0;
    virtual void AddBeginDeleteMaterialHandler(const std::wstring& key,
                                               MaterialHandler handler) = 0;
    virtual bool FireBeginDeleteMaterial(IfComponent& owner, int bodyId, PropDetailObject& detail,
                                         MixData& data, bool flag) = 0;
    virtual void AddDeleteMaterialHandler(const std::wstring& key, MaterialHandler handler) = 0;
    virtual bool FireDeleteMaterial(IfComponent& owner, int bodyId, PropDetailObject& detail,
                                    MixData& data, bool flag) = 0;
    virtual void AddBeginDeletePropertyHandler(const std::wstring& key,
                                               PropertyHandler handler) = 0;
    virtual bool FireBeginDeleteProperty(IfComponent& component, int bodyId,
                                         PropDetailObject& detail, MixData& data, bool flag,
                                         unsigned long propertyIndex) = 0;
    virtual void AddDeletePropertyHandler(const std::wstring& key, PropertyHandler handler) = 0;
    virtual bool FireDeleteProperty(IfComponent& component, int bodyId, PropDetailObject& detail,
                                    MixData& data, bool flag, unsigned long propertyIndex) = 0;
};
