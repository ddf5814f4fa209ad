#include "workspace3d/Utilities/ISelectionManager3DEvents.h"

#include "workspace3d/Utilities/EventChannel.h"

namespace {

class SelectionManager3DEvents final : public ISelectionManager3DEvents
{
public:
    void Unsubscribe(const std::wstring& key) override
    {
        m_unselectAll.Unsubscribe(key);
        m_unselect.Unsubscribe(key);
        m_select.Unsubscribe(key);
    }

    void SubscribeUnselectAll(const std::wstring& key, UnselectAllHandler handler) override
    {
        m_unselectAll.Subscribe(key, std::move(handler));
    }
    void NotifyUnselectAll(VexlorDocument& document) override { m_unselectAll.Notify(document); }

    void SubscribeUnselect(const std::wstring& key, UnselectHandler handler) override
    {
        m_unselect.Subscribe(key, std::move(handler));
    }
    void NotifyUnselect(VexlorDocument& document, const Objects& objects) override
    {
        m_unselect.Notify(document, objects);
    }

    void SubscribeSelect(const std::wstring& key, SelectHandler handler) override
    {
        m_select.Subscribe(key, std::move(handler));
    }
    void NotifySelect(VexlorDocument& document, const Objects& objects) override
    {
        m_select.Notify(document, objects);
    }

private:
    ChannelOf<UnselectAllHandler> m_unselectAll;
    ChannelOf<UnselectHandler> m_unselect;
    ChannelOf<SelectHandler> m_select;
};

} // namespace

std::unique_ptr<ISelectionManager3DEvents> CreateSelectionManager3DEvents()
{
    return std::make_unique<SelectionManager3DEvents>();
}
