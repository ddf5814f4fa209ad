#pragma once
// What a user object of a part answers: an object a library or an application adds to the
// part's object list, which the model core does not build itself. The exchange writes the
// exportable ones as parts of their own: the object's own geometry (a geometry provider), or,
// for a container, each of its sub-objects in turn. The model core's own kinds answer none of
// these.
#include "basekit/IfSomething.h"
#include "basekit/SPtr.h"
#include "geomix/exchange/ModelExchange.h"

#include <cstddef>
#include <string>
#include <vector>

class IfUserObject : public IfSomething
{
public:
    static constexpr unsigned InterfaceId = 2910;

    // Whether the object goes out with an export.
    virtual bool IsExportable() const = 0;
};

// An object that supplies its own kernel items.
class IfGeometryProvider : public IfSomething
{
public:
    static constexpr unsigned InterfaceId = 2906;

    // Appends the object's items of the kernel's type code (501 all, 505 solids, 301 surfaces,
    // 504 wire frames, 201 curves, 510 plane instances, 503 point frames, 101 points, 512
    // polygon meshes, 508 meshes, 413 annotations), in the part's coordinates.
    virtual void GetItems(unsigned typeCode, std::vector<SPtr<MbItem>>& items) const = 0;
};

// An object that holds other objects.
class IfSubObjectList : public IfSomething
{
public:
    static constexpr unsigned InterfaceId = 2908;

    virtual std::size_t GetSubObjectCount() const = 0;
    // Null for an empty entry or an index beyond the list.
    virtual SPtr<IfSomething> GetSubObject(std::size_t index) const = 0;
};

// An object that names the component it stands for.
class IfComponentIdentifier : public IfSomething
{
public:
    static constexpr unsigned InterfaceId = 2907;

    virtual std::wstring GetComponentIdentifier() const = 0;
};
