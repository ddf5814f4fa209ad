#pragma once
// What the model core knows of one kind of part object: the key it is created by, its class
// name (the key of the file and of the object-type table), its object type, the defaults of its
// record, the interfaces it answers and its builder.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "partmodel3d/ParamRecord.h"
#include "partmodel3d/Rebuild.h"

class PartObject;

namespace model {

class PartObjectFacet;

// One interface of a kind. With a maker, each object gets a facet that implements the typed
// interface; without one the interface is a role known only by its number, and the object
// itself answers it.
struct InterfaceRow
{
    unsigned id = 0;
    std::function<std::unique_ptr<PartObjectFacet>(PartObject&)> make;
};

struct KindInfo
{
    unsigned kind = 0; // the registrar key; 0: made only by class name (the system objects)
    std::string className;
    unsigned objectType = 0;
    // Set for kinds whose object type follows their record (an extrusion is a boss or a cut, an
    // elementary body a sphere, a cylinder...); objectType is then the type of the defaults.
    std::function<unsigned(const ParamRecord&)> objectTypeOf;
    std::wstring baseName; // user-visible names are "<baseName>:<n>"
    // Other class names of a kind whose method switch keeps the object (a zone by points or by
    // objects, a plane by three points or at an angle...): the registrar and the file find the
    // kind by any of them, and an object made by one starts from the defaults overwritten by
    // its values. classNameOf names an object's class by its record (empty: className).
    struct ClassAlias
    {
        std::string className;
        ParamRecord values;
    };
    std::vector<ClassAlias> aliases;
    std::function<std::string(const ParamRecord&)> classNameOf;
    ParamRecord defaults;
    std::vector<InterfaceRow> interfaces;
    rebuild::Builder builder;      // empty: the kind has no builder yet
    bool predefined = false;       // a system object of every part
    bool folder = false;           // may own other objects
    bool coordinateSystem = false; // may be the part's current coordinate system
};

} // namespace model
