#pragma once
// The host's editor part shared by 2D and 3D document editors: what the host reaches through
// interface 8014 of an editor, and the editor's entry in the editor registrar.
//
// It keeps three scoped signal connections for the editor that derives from it (the product-
// data signals it listens to), so that they are cut when the editor ends, before anything
// else of this part goes. What those signals told it is kept, in order and for the life of the
// editor, for the host's product views: each removal of product parts with its keys and each
// new value of a product property.
#include <array>
#include <cstddef>
#include <set>
#include <string>
#include <vector>

#include <boost/signals2/connection.hpp>

#include "cmdengine/PrManager.h"
#include "prodmeta/UniqueMetaObjectKey.h"

class D2D3DocumentEditor
{
public:
    static constexpr unsigned InterfaceId = 8014;
    static constexpr std::size_t connectionSlotCount = 3;

    struct ProductPropertyChange
    {
        UniqueMetaObjectKey key = 0;
        std::wstring propName;
        std::wstring value;

        bool operator==(const ProductPropertyChange& other) const = default;
    };

    // Slot 0 to 2; a connection placed in a slot ends with the slot's next connection or with
    // the editor.
    boost::signals2::scoped_connection& GetConnectionSlot(std::size_t index)
    {
        return m_connections.at(index);
    }

    // Stops the process, with the processes started above it, through the engine that runs it;
    // false when no engine runs it.
    bool StopProcess(PrProcess& process)
    {
        PrManager* manager = process.GetPrManager();
        return manager && manager->StopProcess(process);
    }

    void OnProductPartsRemoved(const std::set<UniqueMetaObjectKey>& keys)
    {
        m_removedProductParts.push_back(keys);
    }
    void EvChangeProductPropery(UniqueMetaObjectKey key, const std::wstring& propName,
                                const std::wstring& value)
    {
        m_changedProductProperties.push_back({key, propName, value});
    }
    const std::vector<std::set<UniqueMetaObjectKey>>& GetRemovedProductParts() const
    {
        return m_removedProductParts;
    }
    const std::vector<ProductPropertyChange>& GetChangedProductProperties() const
    {
        return m_changedProductProperties;
    }

protected:
    D2D3DocumentEditor() = default;
    D2D3DocumentEditor(const D2D3DocumentEditor&) = delete;
    D2D3DocumentEditor& operator=(const D2D3DocumentEditor&) = delete;
    ~D2D3DocumentEditor() = default;

private:
    std::vector<std::set<UniqueMetaObjectKey>> m_removedProductParts;
    std::vector<ProductPropertyChange> m_changedProductProperties;
    // Last, so that the connections end first.
    std::array<boost::signals2::scoped_connection, connectionSlotCount> m_connections;
};
