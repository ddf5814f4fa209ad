#include "workspace3d/Utilities/IObject3DEvents.h"

#include "workspace3d/Utilities/EventChannel.h"

namespace {

class Object3DEvents final : public IObject3DEvents
{
public:
    void Unsubscribe(const std::wstring& key) override
    {
        m_beginDelete.Unsubscribe(key);
        m_delete.Unsubscribe(key);
        m_excluded.Unsubscribe(key);
        m_hidden.Unsubscribe(key);
        m_beginPropertyChanged.Unsubscribe(key);
        m_propertyChanged.Unsubscribe(key);
        m_beginPlacementChanged.Unsubscribe(key);
        m_placementChanged.Unsubscribe(key);
        m_beginProcess.Unsubscribe(key);
        m_endProcess.Unsubscribe(key);
        m_createObject.Unsubscribe(key);
        m_updateObject.Unsubscribe(key);
        m_beginLoadStateChange.Unsubscribe(key);
        m_loadStateChange.Unsubscribe(key);
    }

    void SubscribeBeginDelete(const std::wstring& key, BeginDeleteHandler handler) override
    {
        m_beginDelete.Subscribe(key, std::move(handler));
    }
    bool NotifyBeginDelete(VexlorDocument& document, IfComponent& component,
                           PArray<IfFeature>& objects) override
    {
        return m_beginDelete.Notify(document, component, objects);
    }

    void SubscribeDelete(const std::wstring& key, DeleteHandler handler) override
    {
        m_delete.Subscribe(key, std::move(handler));
    }
    void NotifyDelete(VexlorDocument& document, IfComponent& component,
                      PArray<IfFeature>& objects) override
    {
        m_delete.Notify(document, component, objects);
    }

    void SubscribeExcluded(const std::wstring& key, ExcludedHandler handler) override
    {
        m_excluded.Subscribe(key, std::move(handler));
    }
    void NotifyExcluded(VexlorDocument& document, IfComponent& component,
                        RPArray<IfFeature>& objects, bool excluded) override
    {
        m_excluded.Notify(document, component, objects, excluded);
    }

    void SubscribeHidden(const std::wstring& key, HiddenHandler handler) override
    {
        m_hidden.Subscribe(key, std::move(handler));
    }
    void NotifyHidden(VexlorDocument& document, IfComponent& component, RPArray<IfFeature>& objects,
                      bool hidden) override
    {
        m_hidden.Notify(document, component, objects, hidden);
    }

    void SubscribeBeginPropertyChanged(const std::wstring& key,
                                       BeginPropertyChangedHandler handler) override
    {
        m_beginPropertyChanged.Subscribe(key, std::move(handler));
    }
    bool NotifyBeginPropertyChanged(VexlorDocument& document, IfComponent& component,
                                    IfFeature& object) override
    {
        return m_beginPropertyChanged.Notify(document, component, object);
    }

    void SubscribePropertyChanged(const std::wstring& key, PropertyChangedHandler handler) override
    {
        m_propertyChanged.Subscribe(key, std::move(handler));
    }
    void NotifyPropertyChanged(VexlorDocument& document, IfComponent& component,
                               IfFeature& object) override
    {
        m_propertyChanged.Notify(document, component, object);
    }

    void SubscribeBeginPlacementChanged(const std::wstring& key,
                                        BeginPlacementChangedHandler handler) override
    {
        m_beginPlacementChanged.Subscribe(key, std::move(handler));
    }
    bool NotifyBeginPlacementChanged(VexlorDocument& document, IfComponent& component) override
    {
        return m_beginPlacementChanged.Notify(document, component);
    }

    void SubscribePlacementChanged(const std::wstring& key,
                                   PlacementChangedHandler handler) override
    {
        m_placementChanged.Subscribe(key, std::move(handler));
    }
    void NotifyPlacementChanged(VexlorDocument& document, IfComponent& component) override
    {
        m_placementChanged.Notify(document, component);
    }

    void SubscribeBeginProcess(const std::wstring& key, BeginProcessHandler handler) override
    {
        m_beginProcess.Subscribe(key, std::move(handler));
    }
    bool NotifyBeginProcess(VexlorDocument& document, IfComponent& component, int processId,
                            IfFeature* object) override
    {
        return m_beginProcess.Notify(document, component, processId, object);
    }

    void SubscribeEndProcess(const std::wstring& key, EndProcessHandler handler) override
    {
        m_endProcess.Subscribe(key, std::move(handler));
    }
    void NotifyEndProcess(VexlorDocument& document, IfComponent& component, int processId,
                          IfFeature* object) override
    {
        m_endProcess.Notify(document, component, processId, object);
    }

    void SubscribeCreateObject(const std::wstring& key, CreateObjectHandler handler) override
    {
        m_createObject.Subscribe(key, std::move(handler));
    }
    void NotifyCreateObject(VexlorDocument& document, IfComponent& component,
                            RPArray<IfFeature>& objects) override
    {
        m_createObject.Notify(document, component, objects);
    }

    void SubscribeUpdateObject(const std::wstring& key, UpdateObjectHandler handler) override
    {
        m_updateObject.Subscribe(key, std::move(handler));
    }
    void NotifyUpdateObject(VexlorDocument& document, IfComponent& component,
                            IfFeature& object) override
    {
        m_updateObject.Notify(document, component, object);
    }

    void SubscribeBeginLoadStateChange(const std::wstring& key,
                                       BeginLoadStateChangeHandler handler) override
    {
        m_beginLoadStateChange.Subscribe(key, std::move(handler));
    }
    bool NotifyBeginLoadStateChange(VexlorDocument& document, IfComponent& component,
                                    RPArray<IfFeature>& components, SALoadType load) override
    {
        return m_beginLoadStateChange.Notify(document, component, components, load);
    }

    void SubscribeLoadStateChange(const std::wstring& key, LoadStateChangeHandler handler) override
    {
        m_loadStateChange.Subscribe(key, std::move(handler));
    }
    void NotifyLoadStateChange(VexlorDocument& document, IfComponent& component,
                               RPArray<IfFeature>& components, SALoadType load) override
    {
        m_loadStateChange.Notify(document, component, components, load);
    }

private:
    ChannelOf<BeginDeleteHandler> m_beginDelete;
    ChannelOf<DeleteHandler> m_delete;
    ChannelOf<ExcludedHandler> m_excluded;
    ChannelOf<HiddenHandler> m_hidden;
    ChannelOf<BeginPropertyChangedHandler> m_beginPropertyChanged;
    ChannelOf<PropertyChangedHandler> m_propertyChanged;
    ChannelOf<BeginPlacementChangedHandler> m_beginPlacementChanged;
    ChannelOf<PlacementChangedHandler> m_placementChanged;
    ChannelOf<BeginProcessHandler> m_beginProcess;
    ChannelOf<EndProcessHandler> m_endProcess;
    ChannelOf<CreateObjectHandler> m_createObject;
    ChannelOf<UpdateObjectHandler> m_updateObject;
    ChannelOf<BeginLoadStateChangeHandler> m_beginLoadStateChange;
    ChannelOf<LoadStateChangeHandler> m_loadStateChange;
};

} // namespace

std::unique_ptr<IObject3DEvents> CreateObject3DEvents()
{
    return std::make_unique<Object3DEvents>();
}
