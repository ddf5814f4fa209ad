#pragma once
// The reference-update state of a 3D document. Values that the document takes by reference from
// other objects (a text that shows a variable's value, a property taken from a source...) are
// kept by their holders, which register here; UpdateAllRefs runs every holder once, in the order
// they registered, and the state says meanwhile that an update is in progress, so that a holder
// whose work asks for another update does not start one inside it.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

class D3Document;

class DocRefsUpdateState
{
public:
    using Holder = std::function<void(D3Document&)>;

    bool IsUpdating() const { return m_updating; }

    // The holder stays registered as long as the returned handle lives (the state may die
    // first). A holder registered during an update takes part from the next one.
    [[nodiscard]] std::shared_ptr<void> Register(Holder holder);

    // Runs the holders for the document; nothing while an update is in progress. A holder that
    // throws ends the update, and the state no longer says it is in progress.
    void Update(D3Document& document);

private:
    struct Holders
    {
        std::uint64_t next = 0;
        std::map<std::uint64_t, Holder> byOrder;
    };

    std::shared_ptr<Holders> m_holders = std::make_shared<Holders>();
    bool m_updating = false;
};
