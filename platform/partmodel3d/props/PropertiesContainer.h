#pragma once
// The model core's property container: the user-visible properties of one model item by key,
// each with its value and a modified mark. A reader fills it with the item's current values;
// whoever edits sets the items that change (marking them modified), and the controller
// (controller::properties::Set) writes back only the modified ones.
//
// Keys and values: 0 name (text), 1 marking (text), 4 layer (unsigned, 0xFFFFFFFF none),
// 5 editability (identifier 908-910), 6 projectability (911-913), 7 fixed (flag),
// 15 visibility (905-907), 17 colour source (unsigned: the colour origin 0-3), 18 colour
// (AdvancedColor).
#include <map>
#include <string>
#include <variant>

#include "draw3d/AdvancedColor.h"

namespace props {
enum Key : unsigned {
    name = 0,
    marking = 1,
    layer = 4,
    editability = 5,
    projectability = 6,
    fixed = 7,
    visibility = 15,
    colourSource = 17,
    colour = 18,
};
} // namespace props

using PropertyValue = std::variant<std::monostate, std::wstring, unsigned, bool, AdvancedColor>;

struct PropertyItem
{
    PropertyValue value;
    bool modified = false;
};

class PropertiesContainer
{
public:
    bool Has(unsigned key) const { return m_items.count(key) != 0; }
    PropertyItem* Find(unsigned key)
    {
        const auto it = m_items.find(key);
        return it == m_items.end() ? nullptr : &it->second;
    }
    const PropertyItem* Find(unsigned key) const
    {
        const auto it = m_items.find(key);
        return it == m_items.end() ? nullptr : &it->second;
    }
    // An item as read: its value, not modified.
    void Put(unsigned key, PropertyValue value) { m_items[key] = {std::move(value), false}; }
    // A new value for an item the container has, marked modified; false for a missing key.
    bool Set(unsigned key, PropertyValue value)
    {
        PropertyItem* item = Find(key);
        if (!item)
            return false;
        item->value = std::move(value);
        item->modified = true;
        return true;
    }
    void Remove(unsigned key) { m_items.erase(key); }
    const std::map<unsigned, PropertyItem>& Items() const { return m_items; }

private:
    std::map<unsigned, PropertyItem> m_items;
};
