#include "partmodel3d/PaIngotsContainer.h"

#include "geomix/Reader.h"
#include "geomix/TapeValues.h"
#include "geomix/Writer.h"

void PaIngotsContainer::Add(SPtr<PaIngotDefinition> definition)
{
    if (!definition)
        return;
    for (SPtr<PaIngotDefinition>& kept : m_definitions) {
        if (kept->GetIngotName() == definition->GetIngotName()) {
            kept = std::move(definition);
            return;
        }
    }
    m_definitions.push_back(std::move(definition));
}

PaIngotDefinition* PaIngotsContainer::Find(const MbName& ingotName) const
{
    for (const SPtr<PaIngotDefinition>& kept : m_definitions) {
        if (kept->GetIngotName() == ingotName)
            return kept.get();
    }
    return nullptr;
}

void PaIngotsContainer::Write(writer& out) const
{
    out.writeCount(m_definitions.size());
    for (const SPtr<PaIngotDefinition>& definition : m_definitions)
        out << definition->GetIngotName() << std::wstring_view(definition->GetDescription());
}

bool PaIngotsContainer::Read(reader& in)
{
    std::vector<SPtr<PaIngotDefinition>> read;
    const std::size_t count = in.readCount();
    for (std::size_t i = 0; i < count && in.good(); ++i) {
        MbName ingotName;
        std::wstring description;
        in >> ingotName >> description;
        if (in.good())
            read.emplace_back(new PaIngotDefinition(std::move(ingotName), std::move(description)));
    }
    if (!in.good())
        return false;
    for (SPtr<PaIngotDefinition>& definition : read)
        Add(std::move(definition));
    return true;
}
