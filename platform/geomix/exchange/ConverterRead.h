#pragma once
// The format reads of the kernel's converter: the file is read with Open CASCADE's readers and
// handed to the exchange library's adapter (ModelImport.h) as parts and assemblies.
//
// The format comes from the file's extension: .stp/.step and .igs/.iges (names, colours and
// layers kept; assemblies as assemblies), .brep (the kernel's own format: one part of the
// shape's bodies), .stl (ASCII or binary) and .obj (each group a body named after it): a mesh
// comes in as a body of planar triangles sharing their edges, closed when the mesh is. When the options enable stitching (EnableAutoStitch), the faces and shells of
// each part are sewn within the options' precision first. Solids and surfaces come in as the
// options' read permissions (iop_rSolid, iop_rSurface) let them; colours with iop_rStyle.
//
// Results: 0 read; 3 cancelled through the progress indicator; 4 the file holds no body, curve or point (that the options let through); 6 the
// file cannot be opened (missing, a directory, no read permission); 7 the file is not a file of
// the format or is damaged beyond reading; 9 the adapter refused a product or could not finish.
// Nothing is handed to the adapter unless the whole file was read.
#include <string>

class IConvertorProperty3D;
class IProgressIndicator;
class ItModelImport;

namespace geomix::exchange {

int ReadModelFile(const std::string& path, IConvertorProperty3D& options, ItModelImport& import,
                  IProgressIndicator* indicator);

} // namespace geomix::exchange
