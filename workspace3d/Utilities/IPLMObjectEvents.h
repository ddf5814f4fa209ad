#pragma once
// The product-data events of a visual editor: the model tree and the properties panel notify a
// channel after they changed that product-data attribute of an object (the six text channels
// carry the six text attributes of PLM::Attributes, in their order).
//
// A subscriber stores one handler per channel under a key of its own and removes them all with
// Unsubscribe before it goes away. Every channel keeps the rules of EventChannel (order,
// re-entry, changes and throws during a notification).
//
// The visual editor makes one with CreatePLMObjectEvents and owns it for its whole life.
#include <functional>
#include <memory>
#include <string>

#include "partmodel3d/CompTrObject.h"
#include "workspace3d/Utilities/PLMEnums.h"

class IPLMObjectEvents
{
public:
    using Object = CompTrObject<IfSomething>;
    using PLMChangesHandler = std::function<void(const Object&, PLMChangesEnum)>;
    using PLMStatusHandler = std::function<void(const Object&, PLMStatusEnum)>;
    using PLMCompositionHandler = std::function<void(const Object&, PLMCompositionEnum)>;
    using TextHandler = std::function<void(const Object&, const std::wstring&)>;

    virtual ~IPLMObjectEvents() = default;

    virtual void SubscribePLMChanges(const std::wstring& key, PLMChangesHandler handler) = 0;
    virtual void NotifyPLMChanges(const Object& object, PLMChangesEnum changes) = 0;
    virtual void SubscribePLMStatus(const std::wstring& key, PLMStatusHandler handler) = 0;
    virtual void NotifyPLMStatus(const Object& object, PLMStatusEnum status) = 0;
    virtual void SubscribePLMComposition(const std::wstring& key,
                                         PLMCompositionHandler handler) = 0;
    virtual void NotifyPLMComposition(const Object& object, PLMCompositionEnum composition) = 0;
    virtual void SubscribeVersion(const std::wstring& key, TextHandler handler) = 0;
    virtual void NotifyVersion(const Object& object, const std::wstring& text) = 0;
    virtual void SubscribeAuthor(const std::wstring& key, TextHandler handler) = 0;
    virtual void NotifyAuthor(const Object& object, const std::wstring& text) = 0;
    virtual void SubscribeBlocked(const std::wstring& key, TextHandler handler) = 0;
    virtual void NotifyBlocked(const Object& object, const std::wstring& text) = 0;
    virtual void SubscribeSession(const std::wstring& key, TextHandler handler) = 0;
    virtual void NotifySession(const Object& object, const std::wstring& text) = 0;
    virtual void SubscribeAccessLevel(const std::wstring& key, TextHandler handler) = 0;
    virtual void NotifyAccessLevel(const Object& object, const std::wstring& text) = 0;
    virtual void SubscribeCondition(const std::wstring& key, TextHandler handler) = 0;
    virtual void NotifyCondition(const Object& object, const std::wstring& text) = 0;

    // Removes the key's handler from every channel.
    virtual void Unsubscribe(const std::wstring& key) = 0;
};

// A new events object with every channel empty.
std::unique_ptr<IPLMObjectEvents> CreatePLMObjectEvents();
