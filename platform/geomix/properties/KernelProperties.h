#pragma once
// What the kernel's objects say of themselves (MbProperty.h), each appended to `properties`:
// - point and vector: x, y, z; placement: origin and the three axes; matrix: its three axis
//   rows and its origin;
// - vertex: name and point; edge: name, begin and end vertex, seam, boundary, pole, straight;
// - face: name, planar, same sense as its surface, the number of edges and each edge;
// - shell: closed, several solids, the number of faces and each face;
// - name: the main name, the number of ids and of extra ids.
class MbCartPoint3D;
class MbCurveEdge;
class MbFace;
class MbFaceShell;
class MbMatrix3D;
class MbName;
class MbPlacement3D;
class MbProperties;
class MbVector3D;
class MbVertex;

void GetProperties(const MbCartPoint3D& point, MbProperties& properties);
void GetProperties(const MbVector3D& vector, MbProperties& properties);
void GetProperties(const MbPlacement3D& placement, MbProperties& properties);
void GetProperties(const MbMatrix3D& matrix, MbProperties& properties);
void GetProperties(const MbVertex& vertex, MbProperties& properties);
void GetProperties(const MbCurveEdge& edge, MbProperties& properties);
void GetProperties(const MbFace& face, MbProperties& properties);
void GetProperties(const MbFaceShell& shell, MbProperties& properties);
void GetProperties(const MbName& name, MbProperties& properties);
