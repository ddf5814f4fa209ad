#pragma once
// Interface numbers of the model core that objects answer through QueryInterfaceCast, with the
// names the system gives them. Numbers known only by their role are named by that role.
namespace iid {

inline constexpr unsigned IfSomething = 0;
inline constexpr unsigned IfMdlObject = 2000;   // run-time kind: its class name
inline constexpr unsigned IfPainter3D = 2002;   // a drawable object: its object class
inline constexpr unsigned IfMeasureUnitOptions = 2004; // a component's units of mass-inertia
inline constexpr unsigned IfEnableState = 2008; // asked with 2: whether the object is enabled
inline constexpr unsigned IfPrimitive = 2010;   // a face, edge or vertex of a body
inline constexpr unsigned IfAnyPoint = 2012;    // a point object or a vertex: where it lies
inline constexpr unsigned IfAnyCurve = 2013;    // a curve object: its curve
inline constexpr unsigned IfCuttableCurve = 2014; // an edge that picks may cut into pieces
inline constexpr unsigned IfAnySurface = 2015;
inline constexpr unsigned IfPartFace = 2017; // a face of a body: its kernel face  // a surface object or a face: its shape
inline constexpr unsigned IfRefObject = 2021;   // name (MbName) and object type
inline constexpr unsigned IfComponent = 2023;
inline constexpr unsigned IfSketch = 2027;           // a sketch (the sketch kind's own number)
inline constexpr unsigned IfPartOperation = 2050;    // an operation on the part's body (a role)
inline constexpr unsigned IfIngot = 2065;            // an ingot object: its ingot definition
inline constexpr unsigned IfCopiedGeometry = 2079;   // geometry copied from a source object
inline constexpr unsigned IfInContainer = 2117;      // the generating object and the owning folder
inline constexpr unsigned IfPickOut = 2130;          // selected and chosen marks per component
inline constexpr unsigned IfWoodenSubBranch = 2142;  // a branch inside another branch
inline constexpr unsigned IfWoodenBranch = 2143;     // a branch of a model tree: its objects
inline constexpr unsigned IfMixDataOwner = 2177;     // the mass-inertia store of a component
inline constexpr unsigned AnnotationView = 2170;     // the view object of a designation
inline constexpr unsigned ShellThreadWrapper = 2193; // names a body (shell thread) by id
inline constexpr unsigned ObjectsBranch = 2228;      // a tree branch standing for its objects
inline constexpr unsigned IfArrayVarsTableHolder = 2274; // an array's table of variables
inline constexpr unsigned IfLayered = 2282;
inline constexpr unsigned IfUserLibDataStorage = 2901;    // a user data storage: its reading
inline constexpr unsigned IfUserLibDataStoragesMng = 2902; // a document's user data storages
inline constexpr unsigned IfObjectId = 2301;              // the stable object id
inline constexpr unsigned MtMateConstraint = 2308;        // a mate: type, references, values
inline constexpr unsigned IfCopyGeometryOperation = 2316; // keys of the copied product
inline constexpr unsigned AnyFilterPasses = 2319; // found whatever the object filter asks for
inline constexpr unsigned IfCurvePiece = 2439; // a piece of an edge between its cuts
inline constexpr unsigned IfAssmComponent = 3001; // an assembly instance: source, placement
inline constexpr unsigned IfD3Assembly = 3002;    // a component that is an assembly
inline constexpr unsigned IfCollection = 3021;    // a geometry collection: references to objects
// A component's container of instances, for components that hold instances without being
// assemblies; only assemblies list instances here, so nothing answers it.
inline constexpr unsigned AssemblyContext = 3012;
inline constexpr unsigned IfDisplayOptions = 3016; // how a top component is shown
inline constexpr unsigned IfFeature = 8002;
inline constexpr unsigned IfVariableParametersOwner = 8020; // parameters bound to variables

} // namespace iid
