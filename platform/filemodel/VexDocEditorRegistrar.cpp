#include "filemodel/VexDocEditorRegistrar.h"

VexDocEditorRegistrar& VexDocEditorRegistrar::Instance()
{
    static VexDocEditorRegistrar registrar;
    return registrar;
}

void VexDocEditorRegistrar::Add(const VexlorDocument& document, D2D3DocumentEditor& editor)
{
    std::lock_guard lock(m_mutex);
    m_editors[&document] = &editor;
}

bool VexDocEditorRegistrar::Remove(const VexlorDocument& document)
{
    std::lock_guard lock(m_mutex);
    return m_editors.erase(&document) > 0;
}

D2D3DocumentEditor* VexDocEditorRegistrar::Find(const VexlorDocument& document) const
{
    std::lock_guard lock(m_mutex);
    const auto found = m_editors.find(&document);
    return found == m_editors.end() ? nullptr : found->second;
}
