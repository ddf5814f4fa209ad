#pragma once
// The face of a document editor that the editor's own parts and helpers use.
class D3DocumentEditor;
class ID3EditorEvents;
class IfD3Editor;
class VexlorDocEditor;

class ID3Editor
{
public:
    virtual ID3EditorEvents& Events() = 0;
    virtual VexlorDocEditor& GetBaseEditor() = 0;
    virtual IfD3Editor& GetIfD3Editor() = 0;

protected:
    virtual ~ID3Editor() = default;
};
