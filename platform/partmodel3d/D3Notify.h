#pragma once
// The 44 kinds of model change notifications, in the order of the subscriber base. Each kind
// carries the fields that the system's subscribers read; pointers are views into the model,
// valid while the notification is being handled (BeginChanged and CanChange). A kind's Index
// is its bit in BitTypes.
#include <utility>
#include <vector>

#include "geomix/MbPath.h"
#include "partmodel3d/FlexibleParams.h"
#include "partmodel3d/SALoadType.h"

class IfAssmComponent;
class IfComponent;
class IfFeature;
class IfLayered;
class IfSomething;
class D3Document;
class VarVariantsHolder;
class CollectionsContainersManager;
struct DismantleComponentsParameters;
class CollectionCopyGeometry;
class IfCollection;

namespace model {

// Fields shared by the kinds that name only the component they change.
struct ComponentNotify
{
    IfComponent* component = nullptr;
};

// Fields of the kinds that concern a whole document.
struct DocumentNotify
{
    D3Document* document = nullptr;
};

struct D3NotifyChangeModel : ComponentNotify
{
    static constexpr unsigned Index = 0;
};

struct D3NotifyRemoveFeatures : ComponentNotify
{
    static constexpr unsigned Index = 1;
    static constexpr unsigned flagUnfoldRemoved = 0x1;
    unsigned flags = 0;
    std::vector<IfFeature*> features;        // removed objects of the part list, in list order
    std::vector<IfSomething*> instances;     // removed assembly instances
    std::vector<IfSomething*> mates;         // removed mates
    std::vector<IfSomething*> zones;         // removed zones
    std::vector<IfFeature*> changedFeatures; // kept objects whose references the removal breaks
};

struct D3NotifyAddFeatures : ComponentNotify
{
    static constexpr unsigned Index = 2;
    std::vector<IfFeature*> features; // in list order
};

struct D3NotifyUpdateFeatures : ComponentNotify
{
    static constexpr unsigned Index = 3;
    std::vector<IfFeature*> features;
};

struct D3NotifyRollbackFeature : ComponentNotify
{
    static constexpr unsigned Index = 4;
    IfFeature* feature = nullptr; // the new roll-back object; null: no roll-back
};

struct D3NotifyFeaturesSequence : ComponentNotify
{
    static constexpr unsigned Index = 5;
    static constexpr int modePlaceAfter = 0;
    static constexpr int modePlaceInto = 1;
    struct Entry
    {
        IfFeature* related = nullptr; // the container the feature was in (null: the top level)
        IfFeature* feature = nullptr; // the moved feature
    };
    std::vector<Entry> entries;
    IfFeature* target = nullptr; // the new container (place into) or predecessor (place after)
    int mode = modePlaceAfter;
};

// component: the assembly listing the instances; instances: those whose state changes; fix: the
// state they get.
struct D3NotifyFixComponent : ComponentNotify
{
    static constexpr unsigned Index = 6;
    std::vector<IfAssmComponent*> instances;
    bool fix = false;
};

// component: the assembly listing the instances; instances: those made local.
struct D3NotifyMakeInstancesLocal : ComponentNotify
{
    static constexpr unsigned Index = 7;
    std::vector<IfAssmComponent*> instances;
};

// component: the assembly listing the instance; object: the instance.
struct D3NotifyChangeInstanceSource : ComponentNotify
{
    static constexpr unsigned Index = 8;
    IfSomething* object = nullptr;
};

struct D3NotifyChangeDefCont : ComponentNotify
{
    static constexpr unsigned Index = 9;
};

// document: the document being reloaded; newDocument: the document read in its place. Either
// may be null.
struct D3NotifyReloadDocument : DocumentNotify
{
    static constexpr unsigned Index = 10;
    D3Document* newDocument = nullptr;
};

struct D3NotifyLoadDocument : DocumentNotify
{
    static constexpr unsigned Index = 11;
};

// component: the component whose load type is set (an instance's, whose document is its
// source's).
struct D3NotifySimplifiedComponent : ComponentNotify
{
    static constexpr unsigned Index = 12;
    SALoadType loadType = saLoaded; // the load type it gets
};

struct D3NotifyRenameDocument : DocumentNotify
{
    static constexpr unsigned Index = 13;
};

// component: the document's main top component; holder: the embodiment being added (counted:
// a subscriber that keeps it sees its path once it is in the document).
struct D3NotifyAddEmbodiment : ComponentNotify
{
    static constexpr unsigned Index = 14;
    VarVariantsHolder* holder = nullptr;
};

// component: the document's main top component; holder: the embodiment being moved.
struct D3NotifyMoveEmbodiment : ComponentNotify
{
    static constexpr unsigned Index = 15;
    VarVariantsHolder* holder = nullptr;
};

// component: the document's main top component; holder: the embodiment being removed.
struct D3NotifyRemoveEmbodiment : ComponentNotify
{
    static constexpr unsigned Index = 16;
    VarVariantsHolder* holder = nullptr;
};

struct D3NotifySetCurrentEmbodiment : ComponentNotify
{
    static constexpr unsigned Index = 17;
    D3Document* document = nullptr;
    MbPath path; // the embodiment that becomes current
};

// component: the top component of the embodiment turned into a vision or back.
struct D3NotifyConvertVariant : ComponentNotify
{
    static constexpr unsigned Index = 18;
};

// The geometry collection kinds: component, the top component of the embodiment whose
// collections change; manager, the document's collections; path, that embodiment's path.
struct D3NotifyAddCollection : ComponentNotify
{
    static constexpr unsigned Index = 19;
    CollectionsContainersManager* manager = nullptr;
    MbPath path;
    CollectionCopyGeometry* collection = nullptr; // counted: numbered once it is added
};

struct D3NotifyEditCollection : ComponentNotify
{
    static constexpr unsigned Index = 20;
    CollectionsContainersManager* manager = nullptr;
    MbPath path;
    const CollectionCopyGeometry* before = nullptr; // the stored collection
    const CollectionCopyGeometry* after = nullptr;  // what it becomes
};

struct D3NotifyRemoveCollections : ComponentNotify
{
    static constexpr unsigned Index = 21;
    CollectionsContainersManager* manager = nullptr;
    MbPath path;
    std::vector<IfCollection*> collections;
};

struct D3NotifyBuild : ComponentNotify
{
    static constexpr unsigned Index = 22;
};

struct D3NotifyRebuild : ComponentNotify
{
    static constexpr unsigned Index = 23;
};

struct D3NotifyRestore : ComponentNotify
{
    static constexpr unsigned Index = 24;
};

struct D3NotifyStraighten : ComponentNotify
{
    static constexpr unsigned Index = 25;
};

struct D3NotifyChangeObjectEnable : ComponentNotify
{
    static constexpr unsigned Index = 26;
    std::vector<IfSomething*> objects;
    bool enable = true; // the state the change gives them
};

struct D3NotifyExcludeFeatures : ComponentNotify
{
    static constexpr unsigned Index = 27;
    // The exclusion state the change sets (as the undo records number them).
    static constexpr int modeInherit = 0;
    static constexpr int modeInclude = 1;
    static constexpr int modeExclude = 2;
    bool instances = false; // the change concerns assembly instances rather than features
    std::vector<IfFeature*> features;
    std::vector<IfSomething*> objects; // every object whose state the change sets
    int mode = modeExclude;
};

// component: the assembly listing the instances; params: the entries, as given.
struct D3NotifyFlexible : ComponentNotify
{
    static constexpr unsigned Index = 28;
    std::vector<FlexibleParams> params;
};

struct D3NotifyUpdateLayersInfo : DocumentNotify
{
    static constexpr unsigned Index = 29;
};

struct D3NotifyChangeLayer : ComponentNotify
{
    static constexpr unsigned Index = 30;
    std::vector<std::pair<IfLayered*, unsigned>> layers; // object and the layer it gets
};

struct D3NotifyChangeProperties : ComponentNotify
{
    static constexpr unsigned Index = 31;
    IfSomething* object = nullptr;
};

struct D3NotifyChangeCurrentCS : ComponentNotify
{
    static constexpr unsigned Index = 32;
    IfSomething* object = nullptr; // the new current coordinate system; null: none
};

// component: the component placed (its embodiment's placement matrix changes).
struct D3NotifySetComponentPlacement : ComponentNotify
{
    static constexpr unsigned Index = 33;
};

// component: the assembly listing the instances; instances: those whose bindings go.
struct D3NotifyDeleteInstancesBind : ComponentNotify
{
    static constexpr unsigned Index = 34;
    std::vector<IfAssmComponent*> instances;
};

// component: the component that the placed instance inserts.
struct D3NotifySetInstancePlacement : ComponentNotify
{
    static constexpr unsigned Index = 35;
};

// component: the component that the instance inserts.
struct D3NotifyChangeLevelDependence : ComponentNotify
{
    static constexpr unsigned Index = 36;
};

// component: the assembly listing the instance; object: the instance.
struct D3NotifyMoveToLayoutGeom : ComponentNotify
{
    static constexpr unsigned Index = 37;
    IfSomething* object = nullptr;
};

struct D3NotifyChangeUnfold : ComponentNotify
{
    static constexpr unsigned Index = 38;
};

struct D3NotifyChangeTDem : DocumentNotify
{
    static constexpr unsigned Index = 39;
};

// component: the assembly; params: its dismantle parameters before the change.
struct D3NotifyChangeDismantleParams : ComponentNotify
{
    static constexpr unsigned Index = 40;
    const DismantleComponentsParameters* params = nullptr;
};

// component: the assembly listing the instance; object: the instance.
struct D3NotifyChangeAddNum : ComponentNotify
{
    static constexpr unsigned Index = 41;
    IfSomething* object = nullptr;
};

struct D3NotifyChangeComponentVariables : ComponentNotify
{
    static constexpr unsigned Index = 42;
};

struct D3NotifyChangeVisibility : ComponentNotify
{
    static constexpr unsigned Index = 43;
    IfSomething* object = nullptr;
    bool visible = true;
};

inline constexpr unsigned notifyKindCount = 44;

} // namespace model
