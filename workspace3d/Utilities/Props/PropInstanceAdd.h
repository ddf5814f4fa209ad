#pragma once
// The bill-of-materials flags of a component instance: whether the bill of materials gets an
// object for it, and whether it lists the composition of its source. Read from the instance and
// written back through the instance controllers, only what changed. Only instances carry them:
// any other component reads both as false and writes nothing.
class IfComponent;
class IfD3Editor;

class PropInstanceAdd
{
public:
    explicit PropInstanceAdd(IfComponent* component);

    // Whether either flag changed the instance; false without editor or instance. Both are
    // part of the editor's current change, or one step of their own.
    bool SetPropToModelObject(IfD3Editor* editor, IfComponent* component);

    bool m_createSpcObject = false;
    bool m_revealComposition = false;
};
