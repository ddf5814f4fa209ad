#pragma once
// The visual editor the user works in now: that of the active work window.
class IfD3VisualEditor;

// The editor of the active work window when it is a 3D window; null otherwise. With addRef the
// caller gets a reference it releases.
IfD3VisualEditor* GetActiveEditor(bool addRef);
