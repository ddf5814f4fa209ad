#include "history3d/Impl/IngotsContainer.h"

#include "modelstore3d/D3Document.h"
#include "modelstore3d/IfVexlorRWModel.h"
#include "partmodel3d/IfIngot.h"
#include "partmodel3d/PaIngotsContainer.h"

namespace undoredo::impl {

IngotsContainer::IngotsContainer(VexlorDocument* document)
    : m_document(dynamic_cast<D3Document*>(document))
{
}

IngotsContainer::~IngotsContainer() = default;

PaIngotsContainer& IngotsContainer::Working()
{
    if (!m_working)
        m_working = std::make_unique<PaIngotsContainer>();
    return *m_working;
}

void IngotsContainer::ReadIngots(const IfCatalog_R& catalog)
{
    if (!m_document.IsAlive())
        return;
    PaIngotsContainer& working = Working();
    if (const std::unique_ptr<reader> in = catalog.OpenEntry(ingotsEntryName))
        working.Read(*in);
}

void IngotsContainer::WriteIngots(IfCatalog_W& catalog, const RPArray<IfSomething>& objects)
{
    if (!m_document.IsAlive())
        return;
    PaIngotsContainer& working = Working();
    for (std::size_t i = 0; i < objects.Count(); ++i) {
        const IfIngot* ingot = QueryInterface<IfIngot>(objects[i]);
        if (PaIngotDefinition* definition = ingot ? ingot->GetIngotDefinition() : nullptr)
            working.Add(SPtr<PaIngotDefinition>(definition));
    }
    if (writer* out = catalog.CreateEntry(ingotsEntryName))
        working.Write(*out);
}

void IngotsContainer::EndIngotsReading()
{
    D3Document* document = m_document.Get();
    if (!document || !m_working)
        return;
    PaIngotsContainer& ingots = document->GetModel().GetIngots();
    for (const SPtr<PaIngotDefinition>& definition : m_working->GetDefinitions())
        ingots.Add(definition);
    m_working.reset();
}

void IngotsContainer::DiscardIngots()
{
    if (m_document.IsAlive())
        m_working.reset();
}

} // namespace undoredo::impl
