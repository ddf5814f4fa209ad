#pragma once
// The tree face of a model object: what the model tree and the editors ask every object (and
// every tree branch) about its name, state and place. Operations keep the order and the
// interface defaults of the host's interface; only those in use are declared.
#include <string>
#include <string_view>

#include "basekit/IfSomething.h"
#include "partmodel3d/InterfaceIds.h"

class IfFeature : public IfSomething
{
public:
    static constexpr unsigned InterfaceId = iid::IfFeature;

    // The user-visible name.
    virtual std::wstring_view GetFeatureName() const = 0;
    // The caption the tree shows.
    virtual std::wstring GetFeatureLabel() const { return std::wstring(GetFeatureName()); }
    // A number that tells tree nodes apart; for part objects the stable object id.
    virtual unsigned GetTreeId() const = 0;
    virtual unsigned GetObjectType() const { return 0; }
    // The folder that holds the object; null at the top of the part.
    virtual IfFeature* GetOwnerFeature() const { return nullptr; }
    // The build error code of the last rebuild (builderr::None when built).
    virtual unsigned GetObjectError() const { return 0; }
    // Whether the object is left out of the model (its own state or its folder's).
    virtual bool IsExcluded() const = 0;
    virtual bool CanChangeExcludeness() const { return false; }
    // The part's system objects (planes, axes, origin) are predefined.
    virtual bool IsPredefined() const { return false; }
    // Whether the object lies after the part's roll-back position.
    virtual bool IsRollBacked() const = 0;
    // Changes whenever the object's record, state or result changes.
    virtual unsigned GetUpdateStamp() const { return 0; }
    virtual bool IsEnabled(unsigned query) const = 0;
};
