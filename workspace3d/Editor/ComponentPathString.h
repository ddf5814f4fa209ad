#pragma once
// The text path of a component inside its assembly, made of the names of the component and of
// its owners up to (not including) the top component given; with no top component, up to and
// including the outermost one. A component without a feature (a top component) gives an empty
// name; its slash stays.
#include <string>

#include "basekit/OldString.h"

class IfComponent;

// The outermost owner first, the component's own name last: "assembly/sub/part".
void MakePathString(const IfComponent& component, const IfComponent* top, old::string& out);
// From the component outwards: "part/sub/assembly".
void MakeInvertPathString(const IfComponent& component, const IfComponent* top,
                          std::wstring& out);
