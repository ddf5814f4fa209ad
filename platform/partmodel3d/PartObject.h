#pragma once
// One object of a part's list (a feature, sketch, plane, axis, point, curve, folder...). Every
// kind shares this class: the kind (KindInfo) says which interfaces it answers, and its
// parameters live in one generic record.
//
// Identity: the stable id (IfObjectId) is given once by the model's UniqueName, saved with the
// document and never given to another object; the name (IfRefObject::GetId, an MbName made
// from the id) is how undo and references find the object after rebuilds; the user-visible
// name (IfFeature::GetFeatureName) is free text.
//
// State: owner folder (by id; 0 is the top of the part), enabled flag, own exclusion state,
// layer, build error code and a version stamp that changes with every change of the record,
// the state or the result. The editors' selected and chosen marks (IfPickOut) are view state:
// neither saved nor copied by Duplicate.
//
// The object knows the part whose list holds it (null while it is outside any list). Readers
// may query it at any time; the mutators below are for the model core and its controllers,
// inside a model change. Counted (thread-safe); the part holds one reference per listed object.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "basekit/RcBase.h"
#include "basekit/SPtr.h"
#include "partmodel3d/IfEnableState.h"
#include "partmodel3d/IfFeature.h"
#include "partmodel3d/IfInContainer.h"
#include "partmodel3d/IfLayered.h"
#include "partmodel3d/IfMdlObject.h"
#include "partmodel3d/IfObjectId.h"
#include "partmodel3d/IfRefObject.h"
#include "partmodel3d/KindInfo.h"
#include "partmodel3d/ParamRecord.h"
#include "partmodel3d/PickOutImp.h"

class PartRebuildResult;

namespace model {
class PartObjectFacet;
}

class PartObject final : public IfFeature,
                         public IfRefObject,
                         public IfMdlObject,
                         public IfInContainer,
                         public IfLayered,
                         public IfEnableState,
                         public IfObjectId,
                         public PickOutImp,
                         public RcBaseSafe
{
public:
    // The exclusion state of the object itself (the numbers the undo records use).
    enum class Exclusion : std::uint8_t { inherit = 0, included = 1, excluded = 2 };

    PartObject(std::shared_ptr<const model::KindInfo> kind, std::uint32_t id, MbName name,
               std::wstring userName, ParamRecord record);
    ~PartObject() override;

    // A copy of the object outside any part: same kind, id, names, record and states.
    SPtr<PartObject> Duplicate() const;

    void* QueryInterfaceCast(unsigned id) const override;

    // IfFeature
    std::wstring_view GetFeatureName() const override { return m_userName; }
    unsigned GetTreeId() const override { return m_id; }
    unsigned GetObjectType() const override { return GetObjType(); }
    IfFeature* GetOwnerFeature() const override;
    unsigned GetObjectError() const override { return m_errorCode; }
    bool IsExcluded() const override;
    bool CanChangeExcludeness() const override { return !m_kind->predefined; }
    bool IsPredefined() const override { return m_kind->predefined; }
    bool IsRollBacked() const override;
    unsigned GetUpdateStamp() const override { return m_stamp.load(); }
    bool IsEnabled(unsigned query) const override;

    // IfRefObject
    const MbName& GetId() const override { return m_name; }
    unsigned GetObjType() const override
    {
        return m_kind->objectTypeOf ? m_kind->objectTypeOf(m_record) : m_kind->objectType;
    }

    // IfMdlObject
    const MdlTypeInfo& GetTypeInfo() const override { return m_typeInfo; }

    // IfInContainer
    // The object that generated this one: the array its record names ("generatedBy"), if
    // listed in the same part; null for objects made by the user.
    IfSomething* GetSourceObject() const override;
    IfFeature* GetContainer() const override { return GetOwnerFeature(); }

    // IfLayered
    unsigned GetLayer() const override { return m_layer; }

    // IfEnableState
    bool GetState(int query) const override;

    // IfObjectId
    std::uint32_t GetObjectId() const override { return m_id; }

    const model::KindInfo& GetKind() const { return *m_kind; }
    const std::shared_ptr<const model::KindInfo>& GetKindPtr() const { return m_kind; }
    const ParamRecord& GetRecord() const { return m_record; }
    std::uint32_t GetOwnerId() const { return m_ownerId; }
    bool GetEnabled() const { return m_enabled; }
    Exclusion GetExclusion() const { return m_exclusion; }
    const std::vector<unsigned>& GetWarnings() const { return m_warnings; }
    // What the last build made; empty before a build, after a failure and for kinds that make
    // no geometry. The item is always kept; the body only at the rebuild's checkpoints
    // (RebuildCheckpoints.h), so a null body may be one the object made and the rebuild let go.
    const model::rebuild::BuildResult& GetResult() const { return m_result; }
    // Whether the last build left the part a new body, kept or not.
    bool MadeBody() const { return m_madeBody; }
    PartRebuildResult* GetPart() const { return m_part; }

    // Mutators of the model core (controllers, rebuild, the file reader); each moves the stamp. A
    // listed object tells its part of a new owner, record or name, for the part's lookups.
    void SetRecord(ParamRecord record);
    void SetUserName(std::wstring name);
    void SetOwnerId(std::uint32_t ownerId);
    void SetEnabled(bool enabled);
    void SetExclusion(Exclusion exclusion);
    void SetLayer(unsigned layer);
    void SetBuildResult(unsigned errorCode, std::vector<unsigned> warnings);
    void SetResult(model::rebuild::BuildResult result);
    // The rebuild lets the body go (null) or gives it back as it made it again: the result is
    // the same, so the stamp stays. Ignored when the object made no body. This and SetResult
    // tell the part (BodyMakers.h).
    void SetKeptBody(SPtr<const MbSolid> body);
    // Only the part list calls these, as it takes the object in or lets it go.
    void AttachToPart(PartRebuildResult* part) { m_part = part; }
    void SetObjectIdForPart(std::uint32_t id, MbName name);

private:
    void Touch() { m_stamp.fetch_add(1); }

    std::shared_ptr<const model::KindInfo> m_kind;
    MdlTypeInfo m_typeInfo;
    std::uint32_t m_id;
    MbName m_name;
    std::wstring m_userName;
    ParamRecord m_record;
    std::uint32_t m_ownerId = 0;
    bool m_enabled = true;
    Exclusion m_exclusion = Exclusion::included;
    unsigned m_layer = 0;
    unsigned m_errorCode = 0;
    std::vector<unsigned> m_warnings;
    model::rebuild::BuildResult m_result;
    bool m_madeBody = false;
    std::atomic<unsigned> m_stamp{1};
    PartRebuildResult* m_part = nullptr;
    std::vector<std::pair<unsigned, std::unique_ptr<model::PartObjectFacet>>> m_facets;
};

// The part object behind any of its interfaces or facets; null for other objects and null.
PartObject* GetPartObject(const IfSomething* object);

// The name a part object of this id gets.
MbName MakeObjectName(std::uint32_t id);
