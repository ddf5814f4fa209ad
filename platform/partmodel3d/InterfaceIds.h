#pragma once
// Interface numbers of the model core that objects answer through QueryInterfaceCast, with the
// names the system gives them. Numbers known only by their role are named by that role.
namespace iid {

inline constexpr unsigned IfSomething = 0;
inline constexpr unsigned IfMdlObject = 2000;   // run-time kind: its class name
inline constexpr unsigned IfEnableState = 2008; // asked with 2: whether the object is enabled
inline constexpr unsigned IfPrimitive = 2010;   // a face, edge or vertex of a body
inline constexpr unsigned IfRefObject = 2021;   // name (MbName) and object type
inline constexpr unsigned IfComponent = 2023;
inline constexpr unsigned IfSketch = 2027;      // a sketch (the sketch kind's own number)
inline constexpr unsigned IfIngot = 2065;       // an ingot object: its ingot definition
inline constexpr unsigned IfInContainer = 2117; // the generating object and the owning folder
inline constexpr unsigned IfPickOut = 2130;     // selected and chosen marks per component
inline constexpr unsigned IfLayered = 2282;
inline constexpr unsigned IfObjectId = 2301; // the stable object id
inline constexpr unsigned IfFeature = 8002;

} // namespace iid
