#pragma once
// The switches of the object-filter tool bar: which kinds of objects a pick in a 3D view may
// find. Three groups take part in filtering (primitive kinds, object kinds, special objects);
// a set bit lets that kind be found, and with no bit of any group set everything passes.
// Every other bit of the record, and the last byte, is carried along unchanged by every
// operation here. A plain value: copied freely, all zero after construction.
#include <cstdint>

struct United3DFilterFlags
{
    // Primitive kinds (first word).
    static constexpr std::uint64_t faces = 0x1;
    static constexpr std::uint64_t edges = 0x2;
    static constexpr std::uint64_t vertices = 0x4;
    static constexpr std::uint64_t primitiveGroup = 0x7;

    // Object kinds (second word).
    static constexpr std::uint64_t components = 0x1;
    static constexpr std::uint64_t bodies = 0x2;
    static constexpr std::uint64_t surfaces = 0x4;
    static constexpr std::uint64_t meshes = 0x8;
    static constexpr std::uint64_t sketches = 0x10;
    static constexpr std::uint64_t curves = 0x20;
    static constexpr std::uint64_t coordinateSystems = 0x40;
    static constexpr std::uint64_t controlPoints = 0x80;
    static constexpr std::uint64_t points = 0x100;
    static constexpr std::uint64_t kind10750 = 0x200; // switched by filter command 10750
    static constexpr std::uint64_t kind10751 = 0x400; // switched by filter command 10751
    static constexpr std::uint64_t objectGroup = 0x7FF;

    // Special objects (third word).
    static constexpr std::uint64_t annotations = 0x1;
    static constexpr std::uint64_t threads = 0x2;
    static constexpr std::uint64_t constructionPlanes = 0x4;
    static constexpr std::uint64_t constructionAxes = 0x8;
    static constexpr std::uint64_t specialGroup = 0xF;

    // Clears the bits of the three groups.
    void SetOnPassAll();
    // True when no bit of the three groups is set.
    bool IsOnPassAll() const;

    bool HasPrimitive(std::uint64_t kind) const { return (primitiveKinds & kind) != 0; }
    bool HasObject(std::uint64_t kind) const { return (objectKinds & kind) != 0; }
    bool HasSpecial(std::uint64_t kind) const { return (specialObjects & kind) != 0; }

    std::uint64_t primitiveKinds = 0;
    std::uint64_t objectKinds = 0;
    std::uint64_t specialObjects = 0;
    std::uint8_t extra = 0;
};
