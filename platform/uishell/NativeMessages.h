#pragma once
// The host's native message queue and its modal loops. Messages posted to a window wait in the
// queue until a loop takes them; a message sent from another thread (SendThreadSafeMessage) waits
// under a lock until the UI thread drains it into the queue. A modal loop takes the queued
// messages one by one through its filter, which decides for each whether it is dispatched to its
// window and whether the loop ends; with nothing left to take the loop ends too (the input a
// script gave has been used up). UI thread only, but for SendThreadSafeMessage.
#include <functional>

class ApGraphWindow;

namespace vexlor {

struct NativeMessage
{
    ApGraphWindow* window = nullptr;
    unsigned message = 0;
    unsigned long wParam = 0;
    long lParam = 0;
};

void PostMessage(ApGraphWindow* window, unsigned message, unsigned long wParam, long lParam);
// Any thread: the message reaches the window once the UI thread drains the sent messages.
void SendThreadSafeMessage(ApGraphWindow* window, unsigned message, unsigned long wParam,
                           long lParam);
// Moves the messages sent from other threads into the queue; how many.
unsigned DrainSentMessages();
// Drops the window's messages (a window that goes).
void RemoveMessages(const ApGraphWindow* window);
bool HasMessages();
// Takes the next message: the sent ones are drained first; false when none waits.
bool TakeMessage(NativeMessage& message);
// Hands the message to its window's message map.
void DispatchMessage(const NativeMessage& message);

struct ModalVerdict
{
    bool swallow = false; // not dispatched to its window
    bool stop = false;    // the loop ends after it
};

// Runs a modal loop over the queued messages through the filter; whether the filter stopped it
// (false: the queue ran dry first).
bool RunModalLoop(const std::function<ModalVerdict(const NativeMessage&)>& filter);

} // namespace vexlor
