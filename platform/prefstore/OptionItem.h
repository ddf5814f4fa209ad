#pragma once
// One option of the host's settings: a value and its state byte. Writing goes through Set, which
// keeps the store's rule: an equal value changes nothing (neither value nor state); a different
// value marks the item modified (0x02) and no longer the default (0x08 cleared), then is stored.
// A new item holds its default and the state 0x08. Switches are int items, written as 0 or 1.
#include <utility>

namespace option_state {
constexpr unsigned char modified = 0x02;  // written since the store was read: to be saved
constexpr unsigned char isDefault = 0x08; // still the value the store started with

// The store's mark of a written value, on an item's or a whole record's state byte.
inline void MarkModified(unsigned char& state)
{
    state = static_cast<unsigned char>((state | modified) & ~isDefault);
}
} // namespace option_state

template <class T>
class OptionItem
{
public:
    explicit OptionItem(T defaultValue = T()) : m_value(std::move(defaultValue)) {}

    const T& Get() const { return m_value; }
    unsigned char GetState() const { return m_state; }

    // Returns whether the value was stored.
    bool Set(const T& value)
    {
        if (value == m_value)
            return false;
        option_state::MarkModified(m_state);
        m_value = value;
        return true;
    }

private:
    T m_value;
    unsigned char m_state = option_state::isDefault;
};
