#pragma once
// The unspecified-roughness sign of a part as a model object: object kind "SpecRough" (registrar
// key 2313, object type 234), answering IfSpecRough (interface 2313). A part carries at most one.
// Its record keeps the sign ("sign" 0-2, "addSign", "value"), so copies, undo and the document
// file keep it as any record; it is added, changed and deleted through controller::feature.
#include "basekit/IfSomething.h"
#include "basekit/SPtr.h"
#include "draft2d/MdSpecRoughObj.h"
#include "partmodel3d/ParamRecord.h"

class IfComponent;
class PartObject;

class IfSpecRough : public IfSomething
{
public:
    static constexpr unsigned InterfaceId = 2313;

    // The sign as the object's record holds it.
    virtual MdSpecRoughObj GetSpecRoughObj() const = 0;
};

namespace model::spec_rough {

inline constexpr unsigned kind = 2313;
inline constexpr unsigned objectType = 234;

// The sign object of the component's part; null while the part has none.
IfSpecRough* GetSpecRough(const IfComponent& component);
// A new sign object (an empty sign) for the component's part, not yet in it; null without a
// model to name it.
SPtr<PartObject> CreateSpecRough(IfComponent& component);

MdSpecRoughObj ReadSign(const ParamRecord& record);
void WriteSign(const MdSpecRoughObj& sign, ParamRecord& record);

} // namespace model::spec_rough
