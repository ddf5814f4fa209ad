#include "filemodel/VexlorDocEditor.h"

#include "filemodel/D2D3DocumentEditor.h"

namespace {

VexlorDocEditor* activeEditor = nullptr;

} // namespace

VexlorDocEditor::~VexlorDocEditor()
{
    Deactivate();
}

void VexlorDocEditor::Activate()
{
    activeEditor = this;
}

void VexlorDocEditor::Deactivate()
{
    if (activeEditor == this)
        activeEditor = nullptr;
}

bool VexlorDocEditor::IsActivated() const
{
    return activeEditor == this;
}

VexlorDocEditor* GetActiveDocEditor()
{
    return activeEditor;
}

D2D3DocumentEditor* GetActiveD2D3Editor()
{
    return dynamic_cast<D2D3DocumentEditor*>(activeEditor);
}
