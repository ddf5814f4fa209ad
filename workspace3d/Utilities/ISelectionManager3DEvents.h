#pragma once
// The selection events of a document editor: the selection was emptied, objects left it,
// objects joined it. The editors notify them after the change; handlers only observe.
//
// A subscriber stores one handler per channel under a key of its own and removes them all with
// Unsubscribe before it goes away. Every channel keeps the rules of EventChannel (order,
// re-entry, changes and throws during a notification).
//
// The document editor makes one with CreateSelectionManager3DEvents and owns it for its whole
// life.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "filemodel/VexlorDocument.h"
#include "partmodel3d/CompTrObject.h"

class ISelectionManager3DEvents
{
public:
    using Objects = std::vector<CompTrObject<IfSomething>>;
    using UnselectAllHandler = std::function<void(VexlorDocument&)>;
    using UnselectHandler = std::function<void(VexlorDocument&, const Objects&)>;
    using SelectHandler = std::function<void(VexlorDocument&, const Objects&)>;

    virtual ~ISelectionManager3DEvents() = default;

    // Removes the key's handler from every channel.
    virtual void Unsubscribe(const std::wstring& key) = 0;

    virtual void SubscribeUnselectAll(const std::wstring& key, UnselectAllHandler handler) = 0;
    virtual void NotifyUnselectAll(VexlorDocument& document) = 0;
    virtual void SubscribeUnselect(const std::wstring& key, UnselectHandler handler) = 0;
    virtual void NotifyUnselect(VexlorDocument& document, const Objects& objects) = 0;
    virtual void SubscribeSelect(const std::wstring& key, SelectHandler handler) = 0;
    virtual void NotifySelect(VexlorDocument& document, const Objects& objects) = 0;
};

// A new events object with every channel empty.
std::unique_ptr<ISelectionManager3DEvents> CreateSelectionManager3DEvents();
