// The union of components and the mold cavity: their registrations, typed interfaces and
// builder.
#include "featuremodel3d/BodyItems.h"
#include "featuremodel3d/BodyPieces.h"
#include "featuremodel3d/BuildErrors.h"
#include "featuremodel3d/ComponentsRecord.h"
#include "featuremodel3d/IfComponentsOperation.h"
#include "featuremodel3d/OperationKind.h"
#include "featuremodel3d/PartBody.h"
#include "geomix/ModelExtent.h"
#include "geomix/exchange/SolidText.h"
#include "geomix/operations/ScaleSolid.h"
#include "geomix/operations/SolidPieces.h"
#include "partmodel3d/BodyMakers.h"
#include "partmodel3d/DetailSolid.h"
#include "partmodel3d/BuildErrors.h"
#include "partmodel3d/IfAnyPoint.h"
#include "partmodel3d/IfAssmComponent.h"
#include "partmodel3d/PartObject.h"
#include "partmodel3d/PartObjectFacet.h"
#include "partmodel3d/PartObjectRegistrar.h"
#include "partmodel3d/PartRebuildResult.h"
#include "partmodel3d/Rebuild.h"

#include <algorithm>
#include <map>

namespace model::components {

namespace {

bool IsCavity(const PartObject& object)
{
    return object.GetKind().kind == cavityKind;
}

// The frame of a component in the coordinates of the top of its tree.
MbPlacement3D FrameInTop(const IfComponent& component)
{
    MbPlacement3D frame;
    for (const IfComponent* c = &component; c; c = c->GetOwnerComponent())
        if (const IfAssmComponent* instance = QueryInterface<IfAssmComponent>(c))
            frame.Transform(instance->GetPlacement().GetMatrixFrom());
    return frame;
}

// The frame of a component in the coordinates of the component seen from (the top of the tree
// when there is none).
MbPlacement3D FrameIn(const IfComponent& component, const IfComponent* seenFrom)
{
    MbPlacement3D frame = FrameInTop(component);
    if (seenFrom)
        frame.Transform(FrameInTop(*seenFrom).GetMatrixInto());
    return frame;
}

// The component a reference stands for: the component itself, an instance's component, or the
// component holding the object.
IfComponent* ComponentOf(const CompTrObject<IfSomething>& reference)
{
    if (IfComponent* component = QueryInterface<IfComponent>(reference.obj))
        return component;
    if (const IfAssmComponent* instance = QueryInterface<IfAssmComponent>(reference.obj))
        return instance->GetComponent();
    return reference.component;
}

bool Holds(const IfComponent& outer, const IfComponent* inner)
{
    for (; inner; inner = inner->GetOwnerComponent())
        if (inner->IsSame(outer))
            return true;
    return false;
}

SPtr<const MbSolid> BodyOf(const IfComponent& component)
{
    const PartRebuildResult* part = component.ReturnPartRebuildResult();
    return part ? rebuild::GetBodyBefore(*part, nullptr) : nullptr;
}

// An object seen through its components, held for the session without keeping any of them
// alive: the part's operations must not hold the assembly (whose instances hold the part).
class SessionLink
{
public:
    SessionLink() = default;
    explicit SessionLink(const CompTrObject<IfSomething>& seen) : m_seen(seen)
    {
        for (const IfSomething* held : {static_cast<const IfSomething*>(seen.obj),
                                        static_cast<const IfSomething*>(seen.component),
                                        static_cast<const IfSomething*>(seen.editComponent)})
            if (held)
                m_alive.push_back(held->GetWeak());
    }
    // Empty once any of them is gone.
    CompTrObject<IfSomething> Get() const
    {
        for (const WeakReference& alive : m_alive)
            if (!alive.IsAlive())
                return {};
        return m_seen;
    }

private:
    CompTrObject<IfSomething> m_seen;
    std::vector<WeakReference> m_alive;
};

// The list of components, kept in the record, and the components taken in this session.
class ComponentsFacet final : public IfBaseOperRefComponent, public PartObjectFacet
{
public:
    using PartObjectFacet::PartObjectFacet;

    void* QueryInterfaceCast(unsigned id) const override { return ForwardQuery(id); }
    void* InterfacePointer() const override
    {
        return static_cast<IfBaseOperRefComponent*>(const_cast<ComponentsFacet*>(this));
    }

    std::size_t GetComponentCount() const override
    {
        const std::optional<Parameters> parameters = Read();
        return parameters ? parameters->components.size() : 0;
    }

    CompTrObject<IfSomething> GetComponent(std::size_t index) const override
    {
        const std::optional<Parameters> parameters = Read();
        if (!parameters || index >= parameters->components.size())
            return {};
        return Link(parameters->components[index].key);
    }

    bool RemoveComponent(std::size_t index) override
    {
        std::optional<Parameters> parameters = Read();
        if (!parameters || index >= parameters->components.size())
            return false;
        parameters->components.erase(parameters->components.begin() +
                                     static_cast<std::ptrdiff_t>(index));
        Write(*parameters);
        return true;
    }

    bool IsSuitableComponent(const CompTrObject<IfSomething>& reference) const override
    {
        const IfComponent* component = ComponentOf(reference);
        if (!component || !BodyOf(*component) || component->GetComponentKey().empty())
            return false;
        // The part itself, seen through any component, cannot be an operand of its own (a new
        // operation goes into the edited component's part).
        const PartRebuildResult* own = Owner().GetPart();
        if (!own && reference.editComponent)
            own = reference.editComponent->ReturnPartRebuildResult();
        if (component->ReturnPartRebuildResult() == own)
            return false;
        return !reference.editComponent || !Holds(*component, reference.editComponent);
    }

    bool TakeComponent(const CompTrObject<IfSomething>& reference) override
    {
        std::optional<Parameters> parameters = Read();
        if (!parameters || !IsSuitableComponent(reference))
            return false;
        IfComponent& component = *ComponentOf(reference);
        ComponentCopy copy{component.GetComponentKey(),
                           FrameIn(component, reference.editComponent),
                           {}};
        std::string text;
        if (!geomix::exchange::WriteSolidText(*BodyOf(component), text))
            return false;
        copy.body.assign(text.begin(), text.end());
        auto& listed = parameters->components;
        const auto same = std::find_if(listed.begin(), listed.end(),
                                       [&](const ComponentCopy& c) { return c.key == copy.key; });
        if (same == listed.end())
            listed.push_back(std::move(copy));
        else
            *same = std::move(copy); // taken again: its copy renewed
        m_links[component.GetComponentKey()] = SessionLink(
            {&component, component.GetOwnerComponent(), reference.editComponent});
        Write(*parameters);
        return true;
    }

    // Whether the component of that key was taken in this session and is still open.
    bool IsOpen(const std::wstring& key) const { return !Link(key).IsEmpty(); }

private:
    // The component taken under the key, while it is open and has a body.
    CompTrObject<IfSomething> Link(const std::wstring& key) const
    {
        const auto found = m_links.find(key);
        if (found == m_links.end())
            return {};
        const CompTrObject<IfSomething> seen = found->second.Get();
        const IfComponent* component = QueryInterface<IfComponent>(seen.obj);
        return component && BodyOf(*component) ? seen : CompTrObject<IfSomething>();
    }
    std::optional<Parameters> Read() const
    {
        return ReadRecord(Owner().GetRecord(), IsCavity(Owner()));
    }
    void Write(const Parameters& parameters)
    {
        ParamRecord record = Owner().GetRecord();
        const ParamRecord values = MakeRecord(parameters, IsCavity(Owner()));
        for (const auto& [key, value] : values.GetValues())
            record.Set(key, value);
        // Keys of components removed go with them.
        for (std::size_t i = parameters.components.size();
             record.Remove("component" + std::to_string(i) + ".key"); ++i) {
            record.Remove("component" + std::to_string(i) + ".placement");
            record.Remove("component" + std::to_string(i) + ".body");
        }
        Owner().SetRecord(std::move(record));
    }

    std::map<std::wstring, SessionLink> m_links; // by component key
};

class TargetBodyFacet final : public IfTargetBodyOperation, public PartObjectFacet
{
public:
    using PartObjectFacet::PartObjectFacet;

    void* QueryInterfaceCast(unsigned id) const override { return ForwardQuery(id); }
    void* InterfacePointer() const override
    {
        return static_cast<IfTargetBodyOperation*>(const_cast<TargetBodyFacet*>(this));
    }

    bool SetTargetBody(unsigned threadId, const IfComponent& component, int type) override
    {
        std::optional<Parameters> parameters = ReadRecord(Owner().GetRecord(), IsCavity(Owner()));
        const PartRebuildResult* part = component.ReturnPartRebuildResult();
        // A new operation is in no part yet: it goes into the component's.
        if (!parameters || !part || (Owner().GetPart() && part != Owner().GetPart()) ||
            !part->GetDetailSolid().GetById(threadId))
            return false;
        parameters->targetBody =
            type == 2 ? part->GetDetailSolid().GetFinalId(threadId) : threadId;
        ParamRecord record = Owner().GetRecord();
        record.Set("targetBody", parameters->targetBody);
        Owner().SetRecord(std::move(record));
        return true;
    }
    unsigned GetTargetBody() const override
    {
        const std::int64_t* target = Owner().GetRecord().GetAs<std::int64_t>("targetBody");
        return target ? static_cast<unsigned>(*target) : 0;
    }
};

class MoldCavityFacet final : public IfMoldCavityOperation, public PartObjectFacet
{
public:
    using PartObjectFacet::PartObjectFacet;

    void* QueryInterfaceCast(unsigned id) const override { return ForwardQuery(id); }
    void* InterfacePointer() const override
    {
        return static_cast<IfMoldCavityOperation*>(const_cast<MoldCavityFacet*>(this));
    }

    double GetScale(std::size_t index) const override
    {
        const std::optional<Parameters> parameters = Read();
        return parameters && index < 3 ? parameters->scale[index] : 0.0;
    }
    bool SetScale(std::size_t index, double value) override
    {
        std::optional<Parameters> parameters = Read();
        if (!parameters || index >= 3 || !(value >= minScale && value <= maxScale))
            return false;
        parameters->scale[index] = value;
        Write(*parameters);
        return true;
    }
    double GetScaleMin() const override { return minScale; }
    double GetScaleMax() const override { return maxScale; }

    bool SetScaleCentre(const CompTrObject<IfSomething>& point) override
    {
        std::optional<Parameters> parameters = Read();
        const IfAnyPoint* any = QueryInterface<IfAnyPoint>(point.obj);
        if (!parameters || !any)
            return false;
        MbCartPoint3D centre = any->GetCartPoint();
        if (point.component)
            centre = FrameIn(*point.component, point.editComponent).GetMatrixFrom().Apply(centre);
        parameters->scaleCentre = {centre.x, centre.y, centre.z};
        Write(*parameters);
        m_centre = SessionLink(point);
        return true;
    }
    void ClearScaleCentre() override
    {
        std::optional<Parameters> parameters = Read();
        m_centre = {};
        if (!parameters || parameters->scaleCentre.empty())
            return;
        parameters->scaleCentre.clear();
        Write(*parameters);
    }
    CompTrObject<IfSomething> GetScaleCentre() const override { return m_centre.Get(); }

private:
    std::optional<Parameters> Read() const { return ReadRecord(Owner().GetRecord(), true); }
    void Write(const Parameters& parameters)
    {
        ParamRecord record = Owner().GetRecord();
        const ParamRecord values = MakeRecord(parameters, true);
        for (const auto& [key, value] : values.GetValues())
            record.Set(key, value);
        Owner().SetRecord(std::move(record));
    }

    SessionLink m_centre;
};

// Names of a component's copy: the operation's main name mixed with the component's key, so
// the copies of two components never share names, whatever their order.
SimpleName CopyMainName(SimpleName main, const std::wstring& key)
{
    std::uint32_t hash = 2166136261u ^ main;
    for (const wchar_t c : key)
        hash = (hash ^ static_cast<std::uint32_t>(c)) * 16777619u;
    return hash;
}

// The copy of one component in the part: read, placed and, for the cavity, scaled.
unsigned PlacedCopy(const PartObject& object, const Parameters& parameters,
                    const ComponentCopy& copy, SPtr<MbSolid>& placed)
{
    if (std::any_of(copy.body.begin(), copy.body.end(), [](wchar_t c) { return c > 0x7F; }))
        return builderr::BadRecord;
    const SimpleName main = CopyMainName(object.GetId().GetMainName(), copy.key);
    if (!Math::IsPlacement(copy.placement))
        return builderr::BadSize;
    const MbResultType made = geomix::exchange::ReadSolidText(
        std::string(copy.body.begin(), copy.body.end()), copy.placement, MbNameMaker(main),
        placed);
    if (made != rt_Success)
        return made == rt_ParameterError ? builderr::BadRecord : builderr::FromKernel(made);
    const MbSNameMaker names(main);
    std::vector<MbPieceOrigin> origins;
    if (!IsCavity(object) || parameters.scale == std::array<double, 3>{100.0, 100.0, 100.0})
        return builderr::None;
    MbPlacement3D centre;
    if (!parameters.scaleCentre.empty())
        centre.SetOrigin({parameters.scaleCentre[0], parameters.scaleCentre[1],
                          parameters.scaleCentre[2]});
    const std::array<double, 3> factors = {parameters.scale[0] / 100.0,
                                           parameters.scale[1] / 100.0,
                                           parameters.scale[2] / 100.0};
    SPtr<MbSolid> scaled;
    if (const MbResultType done = ScaleSolid(*placed, centre, factors, names, scaled, origins);
        done != rt_Success)
        return builderr::FromKernel(done);
    placed = scaled;
    return builderr::None;
}

bool ScalesInRange(const Parameters& parameters)
{
    return std::all_of(parameters.scale.begin(), parameters.scale.end(),
                       [](double s) { return s >= minScale && s <= maxScale; }) &&
           std::all_of(parameters.scaleCentre.begin(), parameters.scaleCentre.end(),
                       [](double x) { return Math::IsInExtent(x); });
}

// The piece of the body before the operation that lives on the thread; none when no piece does.
std::optional<std::size_t> TargetPiece(const PartObject& object, const PartRebuildResult& part,
                                       unsigned thread)
{
    const rebuild::BodyMakers& makers = part.GetBodyMakers();
    const DetailSolid& solid = part.GetDetailSolid();
    for (std::size_t number = makers.CountBefore(part.GetIndex(object)); number-- > 0;) {
        const PartObject& maker = makers.At(number);
        if (!maker.GetEnabled() || maker.IsExcluded() || !maker.MadeBody())
            continue;
        const DetailSolid::OperationThreads* threads =
            solid.GetOperationThreads(maker.GetObjectId());
        for (std::size_t i = 0; threads && i < threads->pieces.size(); ++i)
            if (solid.GetFinalId(threads->pieces[i]) == solid.GetFinalId(thread))
                return i;
        break;
    }
    return std::nullopt;
}

// The tool cut from, or united with, the target body alone.
unsigned JoinToTarget(const PartObject& object, const PartRebuildResult& part, unsigned thread,
                      SPtr<MbSolid> tool, bool cut, rebuild::BuildResult& result)
{
    SPtr<const MbSolid> body;
    if (const unsigned found = operation::BodyBefore(object, part, body); found != builderr::None)
        return found;
    std::vector<SPtr<const MbSolid>> pieces;
    if (DetachPieces(body, pieces) != rt_Success)
        return builderr::KernelFailure;
    const std::optional<std::size_t> target = TargetPiece(object, part, thread);
    if (!target || *target >= pieces.size())
        return builderr::MissingReference;
    const MbSNameMaker names(object.GetId().GetMainName());
    const unsigned code = operation::ChangeBody(
        builderr::KernelFailure, result,
        [&](SPtr<MbSolid>& changed, std::vector<MbPieceOrigin>& origins) {
            return operation::ChangeChosen(
                pieces, {*target}, names,
                [&](SPtr<MbSolid>& made, std::vector<MbPieceOrigin>& madeOrigins) {
                    const MbResultType done = BooleanSolid(
                        *pieces[*target], *tool,
                        cut ? MbBooleanKind::subtract : MbBooleanKind::unite, names, made,
                        madeOrigins);
                    // A cut's tool brings no body of its own.
                    if (cut)
                        for (MbPieceOrigin& origin : madeOrigins)
                            origin.second.clear();
                    return done;
                },
                changed, origins);
        });
    if (code == builderr::None)
        result.item = std::move(tool);
    return code;
}

rebuild::BuildOutcome BuildComponents(PartObject& object, PartRebuildResult& part)
{
    rebuild::BuildOutcome outcome;
    const bool cavity = IsCavity(object);
    const std::optional<Parameters> parameters = ReadRecord(object.GetRecord(), cavity);
    if (!parameters || parameters->components.size() < (cavity ? 1u : 2u)) {
        outcome.errorCode = builderr::BadRecord;
        return outcome;
    }
    if (!ScalesInRange(*parameters)) {
        outcome.errorCode = builderr::BadSize;
        return outcome;
    }
    const auto* facet = dynamic_cast<const ComponentsFacet*>(
        QueryInterface<IfBaseOperRefComponent>(static_cast<IfFeature*>(&object)));
    // The components' copies united into one tool.
    SPtr<MbSolid> tool;
    const MbSNameMaker names(object.GetId().GetMainName());
    for (const ComponentCopy& copy : parameters->components) {
        SPtr<MbSolid> placed;
        outcome.errorCode = PlacedCopy(object, *parameters, copy, placed);
        if (outcome.errorCode != builderr::None)
            return outcome;
        if (tool) {
            SPtr<MbSolid> united;
            outcome.errorCode =
                builderr::FromKernel(BooleanSolid(*tool, *placed, MbBooleanKind::unite, names, united));
            if (outcome.errorCode != builderr::None)
                return outcome;
            tool = united;
        } else {
            tool = placed;
        }
        if ((!facet || !facet->IsOpen(copy.key)) &&
            std::find(outcome.warnings.begin(), outcome.warnings.end(),
                      builderr::KeptComponentCopy) == outcome.warnings.end())
            outcome.warnings.push_back(builderr::KeptComponentCopy);
    }
    outcome.errorCode =
        parameters->targetBody != 0
            ? JoinToTarget(object, part, static_cast<unsigned>(parameters->targetBody), tool,
                           cavity, outcome.result)
            : operation::JoinToPart(object, part, tool, cavity, outcome.result);
    return outcome;
}

InterfaceRow ComponentsRow()
{
    return {iid::IfBaseOperRefComponent,
            [](PartObject& o) { return std::make_unique<ComponentsFacet>(o); }};
}

InterfaceRow TargetBodyRow()
{
    return {iid::IfTargetBodyOperation,
            [](PartObject& o) { return std::make_unique<TargetBodyFacet>(o); }};
}

const builder::impl::PartObjectRegistrar::Registration unionRegistration =
    builder::impl::PartObjectRegistrar::Get().Register(
        operation::MakeKind({unionKind,
                             "UnionComponentsOperation",
                             unionObjectType,
                             L"Union of components",
                             MakeRecord(Parameters(), false),
                             BuildComponents,
                             {},
                             {},
                             true,
                             {},
                             {ComponentsRow(), TargetBodyRow()}}));

const builder::impl::PartObjectRegistrar::Registration cavityRegistration =
    builder::impl::PartObjectRegistrar::Get().Register(operation::MakeKind(
        {cavityKind,
         "MoldCavityOperation",
         cavityObjectType,
         L"Mold cavity",
         MakeRecord(Parameters(), true),
         BuildComponents,
         {},
         {},
         true,
         {},
         {ComponentsRow(),
          TargetBodyRow(),
          {iid::IfMoldCavityOperation,
           [](PartObject& o) { return std::make_unique<MoldCavityFacet>(o); }}}}));

} // namespace

} // namespace model::components
