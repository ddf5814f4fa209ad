#pragma once
// The bits of the hide commands in a document's hide flags: the kinds of objects 0 to 14 and 16,
// each of one command, and the command that covers them all.
#include <array>
#include <cstdint>
#include <optional>
#include <utility>

namespace hide_bits {

// Bits 0 to 14 and 16.
inline constexpr std::uint32_t allKinds = 0x17FFF;

// The commands of the kinds, in bit order (bit 15 belongs to none).
using Commands = std::array<unsigned, 16>;

inline constexpr unsigned BitOfIndex(std::size_t index)
{
    return index < 15 ? static_cast<unsigned>(index) : 16U;
}

// The bit of the command among the commands; none for another command.
inline std::optional<unsigned> BitOf(const Commands& commands, unsigned commandId)
{
    for (std::size_t i = 0; i < commands.size(); ++i)
        if (commands[i] == commandId)
            return BitOfIndex(i);
    return std::nullopt;
}

// Whether the command is on in the flags: its kind hidden, or every kind for allCommand.
inline bool IsOn(const Commands& commands, unsigned allCommand, unsigned commandId,
                 std::uint32_t flags)
{
    if (commandId == allCommand)
        return (flags & allKinds) == allKinds;
    const std::optional<unsigned> bit = BitOf(commands, commandId);
    return bit && (flags & (1U << *bit)) != 0;
}

} // namespace hide_bits
