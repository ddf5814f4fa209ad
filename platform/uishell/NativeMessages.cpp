#include "uishell/NativeMessages.h"

#include "uishell/ApGraphWindow.h"

#include <algorithm>
#include <deque>
#include <mutex>
#include <vector>

namespace vexlor {
namespace {

std::deque<NativeMessage>& Queue()
{
    static std::deque<NativeMessage> queue;
    return queue;
}

struct Sent
{
    std::mutex mutex;
    std::vector<NativeMessage> messages;
};

Sent& SentMessages()
{
    static Sent sent;
    return sent;
}

} // namespace

void PostMessage(ApGraphWindow* window, unsigned message, unsigned long wParam, long lParam)
{
    Queue().push_back({window, message, wParam, lParam});
}

void SendThreadSafeMessage(ApGraphWindow* window, unsigned message, unsigned long wParam,
                           long lParam)
{
    Sent& sent = SentMessages();
    const std::lock_guard lock(sent.mutex);
    sent.messages.push_back({window, message, wParam, lParam});
}

unsigned DrainSentMessages()
{
    std::vector<NativeMessage> taken;
    {
        Sent& sent = SentMessages();
        const std::lock_guard lock(sent.mutex);
        taken.swap(sent.messages);
    }
    Queue().insert(Queue().end(), taken.begin(), taken.end());
    return static_cast<unsigned>(taken.size());
}

void RemoveMessages(const ApGraphWindow* window)
{
    std::erase_if(Queue(), [window](const NativeMessage& m) { return m.window == window; });
    Sent& sent = SentMessages();
    const std::lock_guard lock(sent.mutex);
    std::erase_if(sent.messages, [window](const NativeMessage& m) { return m.window == window; });
}

bool HasMessages()
{
    return !Queue().empty();
}

bool TakeMessage(NativeMessage& message)
{
    DrainSentMessages();
    if (Queue().empty())
        return false;
    message = Queue().front();
    Queue().pop_front();
    return true;
}

void DispatchMessage(const NativeMessage& message)
{
    if (message.window)
        message.window->OnWndMsg(message.message, message.wParam, message.lParam, nullptr);
}

bool RunModalLoop(const std::function<ModalVerdict(const NativeMessage&)>& filter)
{
    NativeMessage message;
    while (TakeMessage(message)) {
        const ModalVerdict verdict = filter(message);
        if (!verdict.swallow)
            DispatchMessage(message);
        if (verdict.stop)
            return true;
    }
    return false;
}

} // namespace vexlor
