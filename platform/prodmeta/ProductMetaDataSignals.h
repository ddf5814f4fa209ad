#pragma once
// The signals of one product metadata object: a property of one of its information objects was
// written. Listeners are told synchronously, on the UI thread, after the write, in the order
// they connected; a connection ends when it is disconnected (a scoped connection, when it goes)
// or when the metadata object goes.
//
// Listeners belong to one metadata object: a copy starts without any, and an assigned object
// keeps its own.
#include <cstddef>
#include <functional>
#include <string>
#include <utility>

#include <boost/signals2/connection.hpp>
#include <boost/signals2/signal.hpp>

#include "prodmeta/UniqueMetaObjectKey.h"

struct ChangeMetaSignalInfo
{
    // Whether the property now holds another value than before; a write of the same value is
    // announced too, for listeners that only care that the object was written.
    bool valueChanged = false;
    UniqueMetaObjectKey key = 0;
    std::wstring propName;
    std::wstring newValue;
};

class ProductMetaDataSignals
{
public:
    using ChangePropery = void(const ChangeMetaSignalInfo&);

    boost::signals2::connection ConnectOnChangePropery(std::function<ChangePropery> slot)
    {
        return m_onChangePropery.connect(std::move(slot));
    }
    // The listeners connected now (ended connections no longer count).
    std::size_t CountListeners() const { return m_onChangePropery.num_slots(); }

protected:
    ProductMetaDataSignals() = default;
    ProductMetaDataSignals(const ProductMetaDataSignals&) {}
    ProductMetaDataSignals& operator=(const ProductMetaDataSignals&) { return *this; }
    ~ProductMetaDataSignals() = default;

    void CallOnChangePropery(const ChangeMetaSignalInfo& info) const { m_onChangePropery(info); }

private:
    boost::signals2::signal<ChangePropery> m_onChangePropery;
};
