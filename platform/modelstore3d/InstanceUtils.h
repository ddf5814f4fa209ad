#pragma once
// Finding the instances of documents inside a component tree.
#include <map>
#include <set>
#include <vector>

#include "geomix/MbPath.h"

class D3Document;
class IfComponent;

namespace instance::utils {

// Per source document, the embodiments whose instances are looked for; an empty set takes an
// instance of any embodiment of the document.
using InstanceQuery = std::map<const D3Document*, std::set<MbPath>>;

// The components of the instances inside the component (the component itself excluded) whose
// source embodiment the query names, in walk order (depth first, an owner before its
// components). Without recursive only the component's own instances are looked at; with it, the
// components of instances at any depth.
std::vector<IfComponent*> FindInstancesInComp(const InstanceQuery& query, IfComponent* component,
                                              bool recursive);

} // namespace instance::utils
