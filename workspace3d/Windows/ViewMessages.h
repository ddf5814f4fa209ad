#pragma once
// What a 3D window tells the processes of its document about changes of its view (sent through
// the process manager) and the pointers they carry: valid during the call only.
namespace viewmsg {

// The view turned: wParam a const MbCartPoint3D* centre (0: none), lParam the const MbVector3D*
// new view direction (the view placement's Z axis).
inline constexpr unsigned orientationChanged = 1607;
// The view was scrolled: wParam and lParam the pixels along x and y.
inline constexpr unsigned scrolled = 1608;
// The view was zoomed about a point: wParam a const double* ratio new / old scale, lParam the
// const MbCartPoint* window point.
inline constexpr unsigned zoomedAboutPoint = 1609;
// An option changed (to the topmost process): wParam the option group, lParam the change.
inline constexpr unsigned optionChanged = 1611;

} // namespace viewmsg
