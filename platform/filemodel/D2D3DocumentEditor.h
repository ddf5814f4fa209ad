#pragma once
// The host's editor part shared by 2D and 3D document editors: what the host reaches through
// interface 8014 of an editor, and the editor's entry in the editor registrar.
//
// It keeps three scoped signal connections for the editor that derives from it (the product-
// data signals it listens to), so that they are cut when the editor ends, before anything
// else of this part goes.
#include <array>
#include <cstddef>

#include <boost/signals2/connection.hpp>

#include "cmdengine/PrManager.h"

class D2D3DocumentEditor
{
public:
    static constexpr unsigned InterfaceId = 8014;
    static constexpr std::size_t connectionSlotCount = 3;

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

protected:
    D2D3DocumentEditor() = default;
    D2D3DocumentEditor(const D2D3DocumentEditor&) = delete;
    D2D3DocumentEditor& operator=(const D2D3DocumentEditor&) = delete;
    ~D2D3DocumentEditor() = default;

private:
    std::array<boost::signals2::scoped_connection, connectionSlotCount> m_connections;
};
