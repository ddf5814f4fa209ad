#pragma once
// The object events of a document editor: deletion, exclusion, hiding, property and placement
// changes, command processes, creation, update and load-state changes of model objects.
//
// A subscriber stores one handler per channel under a key of its own and removes them all with
// Unsubscribe before it goes away. The code that makes a change notifies the channel: the
// channels named Begin* ask before the change and answer true only when no subscriber objects;
// the others tell after it. Every channel keeps the rules of EventChannel (order, re-entry,
// changes and throws during a notification). The first argument of every handler is the
// generic document of the editor.
//
// The document editor makes one with CreateObject3DEvents and owns it for its whole life.
#include <functional>
#include <memory>
#include <string>

#include "basekit/PArray.h"
#include "basekit/RPArray.h"
#include "filemodel/VexlorDocument.h"
#include "partmodel3d/IfComponent.h"
#include "partmodel3d/IfFeature.h"
#include "partmodel3d/SALoadType.h"

class IObject3DEvents
{
public:
    using BeginDeleteHandler =
        std::function<bool(VexlorDocument&, IfComponent&, PArray<IfFeature>&)>;
    using DeleteHandler = std::function<void(VexlorDocument&, IfComponent&, PArray<IfFeature>&)>;
    using ExcludedHandler =
        std::function<void(VexlorDocument&, IfComponent&, RPArray<IfFeature>&, bool excluded)>;
    using HiddenHandler =
        std::function<void(VexlorDocument&, IfComponent&, RPArray<IfFeature>&, bool hidden)>;
    using BeginPropertyChangedHandler =
        std::function<bool(VexlorDocument&, IfComponent&, IfFeature&)>;
    using PropertyChangedHandler = std::function<void(VexlorDocument&, IfComponent&, IfFeature&)>;
    using BeginPlacementChangedHandler = std::function<bool(VexlorDocument&, IfComponent&)>;
    using PlacementChangedHandler = std::function<void(VexlorDocument&, IfComponent&)>;
    using BeginProcessHandler =
        std::function<bool(VexlorDocument&, IfComponent&, int processId, IfFeature*)>;
    using EndProcessHandler =
        std::function<void(VexlorDocument&, IfComponent&, int processId, IfFeature*)>;
    using CreateObjectHandler =
        std::function<void(VexlorDocument&, IfComponent&, RPArray<IfFeature>&)>;
    using UpdateObjectHandler = std::function<void(VexlorDocument&, IfComponent&, IfFeature&)>;
    using BeginLoadStateChangeHandler =
        std::function<bool(VexlorDocument&, IfComponent&, RPArray<IfFeature>&, SALoadType)>;
    using LoadStateChangeHandler =
        std::function<void(VexlorDocument&, IfComponent&, RPArray<IfFeature>&, SALoadType)>;

    virtual ~IObject3DEvents() = default;

    // Removes the key's handler from every channel.
    virtual void Unsubscribe(const std::wstring& key) = 0;

    virtual void SubscribeBeginDelete(const std::wstring& key, BeginDeleteHandler handler) = 0;
    virtual bool NotifyBeginDelete(VexlorDocument& document, IfComponent& component,
                                   PArray<IfFeature>& objects) = 0;
    virtual void SubscribeDelete(const std::wstring& key, DeleteHandler handler) = 0;
    virtual void NotifyDelete(VexlorDocument& document, IfComponent& component,
                              PArray<IfFeature>& objects) = 0;
    virtual void SubscribeExcluded(const std::wstring& key, ExcludedHandler handler) = 0;
    virtual void NotifyExcluded(VexlorDocument& document, IfComponent& component,
                                RPArray<IfFeature>& objects, bool excluded) = 0;
    virtual void SubscribeHidden(const std::wstring& key, HiddenHandler handler) = 0;
    virtual void NotifyHidden(VexlorDocument& document, IfComponent& component,
                              RPArray<IfFeature>& objects, bool hidden) = 0;
    virtual void SubscribeBeginPropertyChanged(const std::wstring& key,
                                               BeginPropertyChangedHandler handler) = 0;
    virtual bool NotifyBeginPropertyChanged(VexlorDocument& document, IfComponent& component,
                                            IfFeature& object) = 0;
    virtual void SubscribePropertyChanged(const std::wstring& key,
                                          PropertyChangedHandler handler) = 0;
    virtual void NotifyPropertyChanged(VexlorDocument& document, IfComponent& component,
                                       IfFeature& object) = 0;
    virtual void SubscribeBeginPlacementChanged(const std::wstring& key,
                                                BeginPlacementChangedHandler handler) = 0;
    virtual bool NotifyBeginPlacementChanged(VexlorDocument& document, IfComponent& component) = 0;
    virtual void SubscribePlacementChanged(const std::wstring& key,
                                           PlacementChangedHandler handler) = 0;
    virtual void NotifyPlacementChanged(VexlorDocument& document, IfComponent& component) = 0;
    virtual void SubscribeBeginProcess(const std::wstring& key, BeginProcessHandler handler) = 0;
    virtual bool NotifyBeginProcess(VexlorDocument& document, IfComponent& component, int processId,
                                    IfFeature* object) = 0;
    virtual void SubscribeEndProcess(const std::wstring& key, EndProcessHandler handler) = 0;
    virtual void NotifyEndProcess(VexlorDocument& document, IfComponent& component, int processId,
                                  IfFeature* object) = 0;
    virtual void SubscribeCreateObject(const std::wstring& key, CreateObjectHandler handler) = 0;
    virtual void NotifyCreateObject(VexlorDocument& document, IfComponent& component,
                                    RPArray<IfFeature>& objects) = 0;
    virtual void SubscribeUpdateObject(const std::wstring& key, UpdateObjectHandler handler) = 0;
    virtual void NotifyUpdateObject(VexlorDocument& document, IfComponent& component,
                                    IfFeature& object) = 0;
    virtual void SubscribeBeginLoadStateChange(const std::wstring& key,
                                               BeginLoadStateChangeHandler handler) = 0;
    virtual bool NotifyBeginLoadStateChange(VexlorDocument& document, IfComponent& component,
                                            RPArray<IfFeature>& components, SALoadType load) = 0;
    virtual void SubscribeLoadStateChange(const std::wstring& key,
                                          LoadStateChangeHandler handler) = 0;
    virtual void NotifyLoadStateChange(VexlorDocument& document, IfComponent& component,
                                       RPArray<IfFeature>& components, SALoadType load) = 0;
};

// A new events object with every channel empty.
std::unique_ptr<IObject3DEvents> CreateObject3DEvents();
