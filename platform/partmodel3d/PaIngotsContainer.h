#pragma once
// Ingot definitions and the container that keeps them.
//
// A definition describes the stock of one ingot object, which it names (the object's MbName).
// Definitions are counted and may be held by several containers at once (the model's own and a
// working container of an undo command). A container keeps at most one definition per ingot
// name, in order of arrival.
//
// On a tape a container is a count, then per definition the ingot name and the description.
// Reading appends what it read, or nothing when the tape turns out bad. Used on the model's
// thread.
#include <cstddef>
#include <string>
#include <vector>

#include "basekit/RcBase.h"
#include "basekit/SPtr.h"
#include "geomix/MbName.h"

class reader;
class writer;

class PaIngotDefinition final : public RcBaseSafe
{
public:
    PaIngotDefinition(MbName ingotName, std::wstring description)
        : m_ingotName(std::move(ingotName)), m_description(std::move(description))
    {
    }

    const MbName& GetIngotName() const { return m_ingotName; }
    const std::wstring& GetDescription() const { return m_description; }

private:
    MbName m_ingotName;
    std::wstring m_description;
};

class PaIngotsContainer
{
public:
    // Keeps the definition, in place of one kept for the same ingot name.
    void Add(SPtr<PaIngotDefinition> definition);
    // The definition kept for the ingot, or null.
    PaIngotDefinition* Find(const MbName& ingotName) const;
    std::size_t Count() const { return m_definitions.size(); }
    const std::vector<SPtr<PaIngotDefinition>>& GetDefinitions() const { return m_definitions; }

    void Write(writer& out) const;
    bool Read(reader& in);

private:
    std::vector<SPtr<PaIngotDefinition>> m_definitions;
};
