#pragma once
// Components whose structure an assembly hides: the component of an instance of a part stands in
// the assembly as one item, the instance, and whatever is seen through it (its faces, edges,
// vertices and objects) belongs to that item. An instance of an assembly shows its structure: its
// own instances are items of their own.
class IfComponent;
class IfFeature;

// Whether the component is one whose structure is hidden and the feature is the instance that
// stands for it (the component answers IfFeature as that instance, as an instance's component
// does; every component that shows the instance again below an assembly's instance does too).
bool IsSameCompWithHiddenStructure(const IfComponent& component, const IfFeature& feature);
