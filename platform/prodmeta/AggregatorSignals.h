#pragma once
// The signals of a document's product-data aggregator: product parts (information objects) were
// removed. Listeners are told synchronously, on the UI thread, once per removal with every key
// it removed, after the removal; a connection ends when it is disconnected (a scoped
// connection, when it goes) or when the aggregator goes.
#include <cstddef>
#include <functional>
#include <set>
#include <utility>

#include <boost/signals2/connection.hpp>
#include <boost/signals2/signal.hpp>

#include "prodmeta/UniqueMetaObjectKey.h"

class AggregatorSignals
{
public:
    using ProductPartsRemoved = void(const std::set<UniqueMetaObjectKey>&);

    boost::signals2::connection
    ConnectOnProductPartsRemoved(std::function<ProductPartsRemoved> slot)
    {
        return m_onProductPartsRemoved.connect(std::move(slot));
    }
    // The listeners connected now (ended connections no longer count).
    std::size_t CountListeners() const { return m_onProductPartsRemoved.num_slots(); }

protected:
    AggregatorSignals() = default;
    AggregatorSignals(const AggregatorSignals&) = delete;
    AggregatorSignals& operator=(const AggregatorSignals&) = delete;
    ~AggregatorSignals() = default;

    void CallOnProductPartsRemoved(const std::set<UniqueMetaObjectKey>& keys) const
    {
        m_onProductPartsRemoved(keys);
    }

private:
    boost::signals2::signal<ProductPartsRemoved> m_onProductPartsRemoved;
};
