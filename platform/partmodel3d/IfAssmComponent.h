#pragma once
// An instance of an assembly: an object of the assembly's part list that inserts the model of
// another document (its source: the top component of one of that document's embodiments) into
// the assembly as a sub-component, at a placement. The instance keeps its source document open
// for as long as it shows it.
#include <cstdint>
#include <string>

#include "basekit/IfSomething.h"
#include "geomix/MbPlacement3D.h"
#include "partmodel3d/InterfaceIds.h"
#include "partmodel3d/SALoadType.h"

class D3Document;
class IfComponent;

class IfAssmComponent : public IfSomething
{
public:
    static constexpr unsigned InterfaceId = iid::IfAssmComponent;

    // The sub-component the instance makes of its source in the assembly that lists it.
    virtual IfComponent* GetComponent() const = 0;
    // The top component of the source embodiment; null for an instance that shows none.
    virtual IfComponent* GetSourceComponent() const = 0;
    // Where the source's model lies in the assembly.
    virtual MbPlacement3D GetPlacement() const = 0;
    // How much of the source is kept loaded in a simplified assembly.
    virtual SALoadType GetLoadType() const = 0;
    // Whether the instance is a copy made of another instance rather than one of its own: it
    // follows its original, so the editors do not report changes of it as changes of an object.
    virtual bool IsComponentCopy() const = 0;

    // Editing state of the session, kept in memory only (the document file knows none of it):
    // - the edit flag: edits of the assembly act on this instance's component;
    // - the in-place flag: the component is being edited in place in the assembly;
    // - the edit scope: the scope owner is the instance a command works inside, and the
    //   in-scope flag marks the instances that the command may edit.
    virtual bool GetEditFlag() const = 0;
    virtual void SetEditFlag(bool on) = 0;
    virtual bool GetInPlaceFlag() const = 0;
    virtual void SetInPlaceFlag(bool on) = 0;
    virtual bool IsScopeOwner() const = 0;
    virtual void SetScopeOwner(bool on) = 0;
    virtual bool IsInEditScope() const = 0;
    virtual void SetInEditScope(bool on) = 0;

    // The instance's own states, each set by its controller (modelctl3d/InstanceStates.h).
    // Fixed: the mate solver never moves it.
    virtual bool IsFixed() const = 0;
    // Flexibility of an instance of a sub-assembly: 0 rigid (the solver moves it as one body),
    // 1 flexible (its own instances move), 2 flexible as its source says.
    virtual std::uint32_t GetFlexible() const = 0;
    // The value carried with the flexibility, unchanged by the model.
    virtual std::int64_t GetFlexibleValue() const = 0;
    // How the instance follows the levels of its source (one byte of the host's).
    virtual std::uint8_t GetLevelDependence() const = 0;
    // The additional number: the text by which rows of the additional-numbers table find it.
    virtual std::wstring GetAddNum() const = 0;
    // The instance setting: one 64-bit value, read and written whole.
    virtual std::int64_t GetInstanceSetting() const = 0;
    // Whether the source file is observed for changes.
    virtual bool IsObserveSourceFile() const = 0;
    // Whether the instance is part of the assembly's layout geometry.
    virtual bool IsLayoutGeometry() const = 0;
    // Whether the bill of materials gets an object for the instance (a new instance does).
    virtual bool IsCreateSpcObject() const = 0;
    // Whether the bill of materials lists the composition of the instance's source.
    virtual bool IsRevealComposition() const = 0;
};

// The document of the instance's source; null for an instance that shows none.
D3Document* GetSourceDocument(const IfAssmComponent& instance);
