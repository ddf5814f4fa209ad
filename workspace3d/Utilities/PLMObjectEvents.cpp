#include "workspace3d/Utilities/IPLMObjectEvents.h"

#include "workspace3d/Utilities/EventChannel.h"

namespace {

class PLMObjectEvents final : public IPLMObjectEvents
{
public:
    void SubscribePLMChanges(const std::wstring& key, PLMChangesHandler handler) override
    {
        m_changes.Subscribe(key, std::move(handler));
    }
    void NotifyPLMChanges(const Object& object, PLMChangesEnum changes) override
    {
        m_changes.Notify(object, changes);
    }

    void SubscribePLMStatus(const std::wstring& key, PLMStatusHandler handler) override
    {
        m_status.Subscribe(key, std::move(handler));
    }
    void NotifyPLMStatus(const Object& object, PLMStatusEnum status) override
    {
        m_status.Notify(object, status);
    }

    void SubscribePLMComposition(const std::wstring& key, PLMCompositionHandler handler) override
    {
        m_composition.Subscribe(key, std::move(handler));
    }
    void NotifyPLMComposition(const Object& object, PLMCompositionEnum composition) override
    {
        m_composition.Notify(object, composition);
    }

    void SubscribeVersion(const std::wstring& key, TextHandler handler) override
    {
        m_version.Subscribe(key, std::move(handler));
    }
    void NotifyVersion(const Object& object, const std::wstring& text) override
    {
        m_version.Notify(object, text);
    }

    void SubscribeAuthor(const std::wstring& key, TextHandler handler) override
    {
        m_author.Subscribe(key, std::move(handler));
    }
    void NotifyAuthor(const Object& object, const std::wstring& text) override
    {
        m_author.Notify(object, text);
    }

    void SubscribeBlocked(const std::wstring& key, TextHandler handler) override
    {
        m_blocked.Subscribe(key, std::move(handler));
    }
    void NotifyBlocked(const Object& object, const std::wstring& text) override
    {
        m_blocked.Notify(object, text);
    }

    void SubscribeSession(const std::wstring& key, TextHandler handler) override
    {
        m_session.Subscribe(key, std::move(handler));
    }
    void NotifySession(const Object& object, const std::wstring& text) override
    {
        m_session.Notify(object, text);
    }

    void SubscribeAccessLevel(const std::wstring& key, TextHandler handler) override
    {
        m_accessLevel.Subscribe(key, std::move(handler));
    }
    void NotifyAccessLevel(const Object& object, const std::wstring& text) override
    {
        m_accessLevel.Notify(object, text);
    }

    void SubscribeCondition(const std::wstring& key, TextHandler handler) override
    {
        m_condition.Subscribe(key, std::move(handler));
    }
    void NotifyCondition(const Object& object, const std::wstring& text) override
    {
        m_condition.Notify(object, text);
    }

    void Unsubscribe(const std::wstring& key) override
    {
        m_changes.Unsubscribe(key);
        m_status.Unsubscribe(key);
        m_composition.Unsubscribe(key);
        m_version.Unsubscribe(key);
        m_author.Unsubscribe(key);
        m_blocked.Unsubscribe(key);
        m_session.Unsubscribe(key);
        m_accessLevel.Unsubscribe(key);
        m_condition.Unsubscribe(key);
    }

private:
    ChannelOf<PLMChangesHandler> m_changes;
    ChannelOf<PLMStatusHandler> m_status;
    ChannelOf<PLMCompositionHandler> m_composition;
    ChannelOf<TextHandler> m_version;
    ChannelOf<TextHandler> m_author;
    ChannelOf<TextHandler> m_blocked;
    ChannelOf<TextHandler> m_session;
    ChannelOf<TextHandler> m_accessLevel;
    ChannelOf<TextHandler> m_condition;
};

} // namespace

std::unique_ptr<IPLMObjectEvents> CreatePLMObjectEvents()
{
    return std::make_unique<PLMObjectEvents>();
}
