// The visual editor's layer interface.
#include "workspace3d/Editor/D3DocumentVisualEditor.h"

#include "workspace3d/Editor/IfD3AssemblyEditor.h"
#include "workspace3d/Editor/IfD3Editor.h"

MdGroupManagerImp& D3DocumentVisualEditor::GetGroupManager()
{
    if (!m_groupManager) {
        auto* assembly = QueryInterface<IfD3AssemblyEditor>(static_cast<IfD3VisualEditor*>(this));
        m_groupManager = std::make_unique<MdGroupManagerImp>(*QueryInterface<IfD3Editor>(assembly));
    }
    return *m_groupManager;
}
