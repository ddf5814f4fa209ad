#pragma once
// Names of the variables of a component's part.
class IfComponent;

// Whether a variable may take the name in the component: a null or empty name always may, and
// so may any name in a component without a part; otherwise the name must not be one of the
// part's variables nor, for a component that is a feature too (an instance in its assembly), a
// variable that one of the feature's own parameters is bound to (FindVarParameterAbs).
bool IsVariableNameFree(const IfComponent& component, const wchar_t* name);
