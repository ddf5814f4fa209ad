#pragma once
// One node of the kernel property tree of a model object, as the object-properties window
// shows it: the node's property expanded into the list of its children when the node is built
// (the properties of the kernel object it stands for, or the entries of a list property);
// child nodes are built on demand (CreateProperty).
#include <memory>

#include "geomix/properties/MbProperty.h"

class PropertyWindow
{
public:
    PropertyWindow(MbProperty* property, PropertyWindow* parent);
    PropertyWindow(const PropertyWindow&) = delete;
    PropertyWindow& operator=(const PropertyWindow&) = delete;
    virtual ~PropertyWindow() = default;

    // The node of the child property at that index, with this node as parent (the caller owns
    // it); null for an index past the children.
    std::unique_ptr<PropertyWindow> CreateProperty(int index);
    // The node holds no window resources of its own.
    virtual bool DestroyWindow() { return true; }

    PropertyWindow* GetParent() const { return m_parent; }
    const MbProperties& GetChildren() const { return m_children; }
    int GetTypeCode() const { return m_typeCode; }
    std::size_t GetChildCount() const { return m_childCount; }
    bool IsEditable() const { return m_editable; }

private:
    PropertyWindow* m_parent;
    MbProperties m_children;
    int m_typeCode = 0;
    std::size_t m_childCount = 0;
    bool m_editable = false;
};
