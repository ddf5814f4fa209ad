#pragma once
// The dismantle (exploded view) parameters of an assembly: how far each of its instances moves
// away while the assembly is shown dismantled. An instance is named by its object name, so
// parameters kept apart from the model (an undo record) find it again.
#include <vector>

#include "geomix/MbName.h"
#include "geomix/MbVector3D.h"

class PartRebuildResult;

struct DismantleComponentsParameters
{
    struct Shift
    {
        MbName instance;
        MbVector3D offset;
        friend bool operator==(const Shift&, const Shift&) = default;
    };

    std::vector<Shift> shifts; // in the order given

    // Binds the parameters to the part as it is now: the shifts of instances the part no longer
    // lists are let go.
    void RestoreReferences(const PartRebuildResult& part);

    friend bool operator==(const DismantleComponentsParameters&,
                           const DismantleComponentsParameters&) = default;
};
