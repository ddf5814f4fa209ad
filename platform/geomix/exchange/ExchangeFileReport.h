#pragma once
// What Open CASCADE's own readers find in an exchange file, for checking what a converter wrote
// without reading it back through the converter: counts, volume and centre of the bodies as
// placed, the structure of shared definitions and their placements, names, colours and layers.
#include "geomix/MbCartPoint3D.h"
#include "geomix/MbVector3D.h"

#include <cstdint>
#include <string>
#include <vector>

namespace geomix::exchange {

struct FileDefinition
{
    std::wstring name;
    std::size_t solids = 0;
    std::size_t faces = 0;
    // The instances that place it, with their names and the origins they move it to.
    std::vector<std::wstring> instanceNames;
    std::vector<MbVector3D> instanceOffsets;
};

struct ExchangeFileReport
{
    bool read = false;
    // Of every body as placed (a definition placed three times counts three times).
    std::size_t solids = 0;
    std::size_t shells = 0;
    std::size_t faces = 0;
    double volume = 0.0;
    MbCartPoint3D centre;
    // Triangles of a mesh format (STL, VRML).
    std::size_t triangles = 0;
    // STEP and IGES: the shape definitions that are no assembly, and every name, colour
    // (0xRRGGBB) and layer found on any label.
    std::vector<FileDefinition> definitions;
    std::vector<std::wstring> names;
    std::vector<std::uint32_t> colors;
    std::vector<std::wstring> layers;
    // The text of the STEP header's author and organisation.
    std::string author;
    std::string organization;
};

// By the file's extension: .stp/.step, .igs/.iges, .stl, .wrl, .brep or .geomix (BRep). Not read: `read` false.
ExchangeFileReport ReadExchangeFile(const std::string& path);

} // namespace geomix::exchange
