#pragma once
// The table of 3D object kinds: for each kind of model object, by its class name, the command
// that edits it, its context menu, the cursor shown over it and the host's object type. Entries
// are found by the 16-bit type key of the class name (GetTypeKey3D), or by object type. One table
// per process, built on first use. UI thread only.
#include "partmodel3d/CompTrObject.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class IfSomething;

struct TypeData3D
{
    std::uint16_t key = 0;
    unsigned editCommand = 0;
    unsigned popupMenu = 0;
    unsigned cursorId = 0;
    unsigned objectType = 0;
};

class ApGlobalTypeData3D
{
public:
    explicit ApGlobalTypeData3D(unsigned capacity) { m_entries.reserve(capacity); }

    void Append(const TypeData3D& entry) { m_entries.push_back(entry); }
    const std::vector<TypeData3D>& GetEntries() const { return m_entries; }
    // The first entry of the key; null when none.
    TypeData3D* FindByKey(std::uint16_t key);
    // The last entry of the object type (0 finds the last entry without one); null when none.
    TypeData3D* FindByType(unsigned objectType);

private:
    std::vector<TypeData3D> m_entries;
};

ApGlobalTypeData3D* GetGlobalTypeData3D();
// The length of the name XORed with its bytes taken as little-endian 16-bit words (a last odd
// byte on its own).
std::uint16_t GetTypeKey3D(std::string_view name);
// The class name the table knows an object by: a part object's kind (as its record names it),
// "PartFace", "PartEdge" or "PartVertex" for an item of a body; empty for anything else.
std::string PureClassName3D(const IfSomething& object);

// The table's entry of the object; null when it has none.
TypeData3D* FindTypeData3D(const IfSomething& object);
// The command that edits the object, 0 when none (no object or no component held with it).
unsigned GetEditCommandOfType3D(CompTrObject<IfSomething>& object);
// The context menu of the object's kind, 0 when none.
unsigned GetPopupOfType3D(const IfSomething& object);
