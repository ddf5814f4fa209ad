#include "cmdframe3d/Generals/BaseMainProc/BaseMainRegistratorImpl.h"

#include "cmdengine/ProcessesTableRegister.h"
#include "diagkit/Assert.h"

namespace dst {

namespace {

ObjectPredicates& Predicates()
{
    static ObjectPredicates predicates;
    return predicates;
}

// Jump ids {id, event} of a paired process; {id} when the event is the id (or with `always`,
// {id, event} whenever it is paired).
std::vector<unsigned> PairedJumps(const PairedProcessRegister& reg, unsigned id, bool always)
{
    const unsigned event = reg.GetEvent(id);
    if (event != noId && (always || event != id))
        return {id, event};
    return {id};
}

} // namespace

bool AbstractProcessRegister::Register(SubProcessType type, unsigned id, std::any factory)
{
    VX_ASSERT(type == SubProcessType::eNonMain || type == SubProcessType::eMain);
    const bool wasntAlreadyRegistred =
        m_registrations.emplace(id, std::make_pair(type, std::move(factory))).second;
    return VX_ASSERT(wasntAlreadyRegistred);
}

void AbstractProcessRegister::Unregister(unsigned id)
{
    const bool unregistred = m_registrations.erase(id) != 0;
    VX_ASSERT(unregistred);
}

void AbstractProcessRegister::AddRegistredProcesses(unsigned mainId, ProcessBuilder& builder)
{
    const std::vector<unsigned> list = GetSubProcesses(mainId);
    if (list.empty()) {
        VX_ASSERT(0);
        return;
    }
    for (unsigned id : list) {
        const auto found = m_registrations.find(id);
        if (found == m_registrations.end()) {
            VX_ASSERT(0);
            continue;
        }
        const auto& [type, factory] = found->second;
        if (type == SubProcessType::eNonMain)
            AddNonMainProcess(builder, id, factory);
        else if (type == SubProcessType::eMain)
            AddMainProcess(builder, id, factory);
        else
            VX_ASSERT(0);
    }
}

void AbstractProcessRegister::AddNonMainProcess(ProcessBuilder& builder, unsigned id,
                                                const std::any& factory)
{
    builder.Add(SubProcessType::eNonMain, {factory, {id}, {id}});
}

void AbstractProcessRegister::AddMainProcess(ProcessBuilder& builder, unsigned id,
                                             const std::any& factory)
{
    builder.Add(SubProcessType::eMain, {factory, {id}, {id}});
}

std::vector<unsigned> BaseProcessesRegister::GetSubProcesses(unsigned mainId) const
{
    const auto found = m_mainsSubProcesses.find(mainId);
    return found == m_mainsSubProcesses.end() ? std::vector<unsigned>() : found->second;
}

void BaseProcessesRegister::AddMainProcess(ProcessBuilder& builder, unsigned id,
                                           const std::any& factory)
{
    // A nested main process is selected by its own id and by its first sub-process's.
    const std::vector<unsigned> subs = GetSubProcesses(id);
    std::vector<unsigned> jumps{id};
    if (!subs.empty())
        jumps.push_back(subs.front());
    builder.Add(SubProcessType::eMain, {factory, jumps, {id}});
}

void BaseProcessesRegister::ImportMainsSubProcesses(const ResourceModuleHandle& module)
{
    VX_ASSERT(m_mainsSubProcesses.empty());
    const ProcessesTable::MainsSubProcesses* lists =
        ProcessesTableRegister::Get().GetMainsSubProcesses(module);
    if (!lists) {
        VX_ASSERT(0);
        return;
    }
    m_mainsSubProcesses = *lists;
    VX_ASSERT(!m_mainsSubProcesses.empty());
}

bool PairedProcessRegister::Pair(unsigned id, unsigned eventId)
{
    const bool wasntAlreadyRegistred =
        !m_eventOfProcess.count(id) && !m_processOfEvent.count(eventId);
    if (!VX_ASSERT(wasntAlreadyRegistred))
        return false;
    m_eventOfProcess[id] = eventId;
    m_processOfEvent[eventId] = id;
    return true;
}

unsigned PairedProcessRegister::GetEvent(unsigned id) const
{
    const auto found = m_eventOfProcess.find(id);
    return found == m_eventOfProcess.end() ? noId : found->second;
}

unsigned PairedProcessRegister::GetProcess(unsigned eventId) const
{
    const auto found = m_processOfEvent.find(eventId);
    return found == m_processOfEvent.end() ? noId : found->second;
}

std::vector<unsigned> BaseTakePrRegister::GetSubProcesses(unsigned) const
{
    std::vector<unsigned> ids;
    for (const auto& registration : m_registrations)
        ids.push_back(registration.first);
    return ids;
}

void BaseTakePrRegister::AddNonMainProcess(ProcessBuilder& builder, unsigned id,
                                           const std::any& factory)
{
    VX_ASSERT(GetEvent(id) != noId);
    const std::vector<unsigned> jumps = PairedJumps(*this, id, false);
    builder.Add(SubProcessType::eNonMain, {factory, jumps, jumps});
}

void BaseTakePrRegister::AddMainProcess(ProcessBuilder& builder, unsigned id,
                                        const std::any& factory)
{
    VX_ASSERT(GetEvent(id) != noId);
    const std::vector<unsigned> jumps = PairedJumps(*this, id, false);
    builder.Add(SubProcessType::eMain, {factory, jumps, jumps});
}

std::vector<unsigned> BaseTabbedTakePrRegister::GetSubProcesses(unsigned mainId) const
{
    return GetProcessesRegister().GetSubProcesses(mainId);
}

void BaseTabbedTakePrRegister::AddNonMainProcess(ProcessBuilder& builder, unsigned id,
                                                 const std::any& factory)
{
    const std::vector<unsigned> jumps = PairedJumps(*this, id, true);
    builder.Add(SubProcessType::eNonMain, {factory, jumps, jumps});
}

void BaseTabbedTakePrRegister::AddMainProcess(ProcessBuilder&, unsigned, const std::any&)
{
    VX_ASSERT(0);
}

BaseProcessesRegister& GetProcessesRegister()
{
    static BaseProcessesRegister reg;
    return reg;
}

BaseTakePrRegister& GetTakePrRegister()
{
    static BaseTakePrRegister reg;
    return reg;
}

BaseTabbedTakePrRegister& GetTabbedTakePrRegister()
{
    static BaseTabbedTakePrRegister reg;
    return reg;
}

RegistrationToken::~RegistrationToken()
{
    if (m_register)
        m_register->Unregister(m_id);
}

BaseProcessRegistrator::BaseProcessRegistrator(unsigned id, CommandFactory factory)
    : m_id(id),
      m_token(GetProcessesRegister(), id,
              GetProcessesRegister().Register(SubProcessType::eNonMain, id, std::move(factory)))
{
}

BaseProcessRegistrator::BaseProcessRegistrator(unsigned id, MainFactory factory)
    : m_id(id),
      m_token(GetProcessesRegister(), id,
              GetProcessesRegister().Register(SubProcessType::eMain, id, std::move(factory)))
{
}

void BaseProcessRegistrator::AddRegistredProcesses(unsigned mainId, ProcessBuilder& builder)
{
    GetProcessesRegister().AddRegistredProcesses(mainId, builder);
}

namespace {
template <class Factory>
bool RegisterTake(unsigned id, unsigned eventId, SubProcessType type, Factory factory)
{
    GetTakePrRegister().Pair(id, eventId);
    return GetTakePrRegister().Register(type, id, std::move(factory));
}
} // namespace

BaseTakePrRegistrator::BaseTakePrRegistrator(unsigned id, TakeFactory factory)
    : BaseTakePrRegistrator(id, id, std::move(factory))
{
}

BaseTakePrRegistrator::BaseTakePrRegistrator(unsigned id, unsigned eventId, TakeFactory factory)
    : m_id(id), m_token(GetTakePrRegister(), id,
                        RegisterTake(id, eventId, SubProcessType::eNonMain, std::move(factory)))
{
}

BaseTakePrRegistrator::BaseTakePrRegistrator(unsigned id, TakeMainFactory factory)
    : BaseTakePrRegistrator(id, id, std::move(factory))
{
}

BaseTakePrRegistrator::BaseTakePrRegistrator(unsigned id, unsigned eventId, TakeMainFactory factory)
    : m_id(id), m_token(GetTakePrRegister(), id,
                        RegisterTake(id, eventId, SubProcessType::eMain, std::move(factory)))
{
}

void BaseTakePrRegistrator::AddRegistredProcesses(ProcessBuilder& builder)
{
    GetTakePrRegister().AddRegistredProcesses(noId, builder);
}

unsigned BaseTakePrRegistrator::GetTakeProcessIdByEvent(unsigned eventId)
{
    return GetTakePrRegister().GetProcess(eventId);
}

unsigned BaseTakePrRegistrator::GetEventByProcessId(unsigned id)
{
    return GetTakePrRegister().GetEvent(id);
}

PredicateToken::PredicateToken(unsigned id, ObjectPredicate predicate) : m_id(id)
{
    const bool wasntAlreadyRegistred = Predicates().emplace(id, std::move(predicate)).second;
    m_inserted = VX_ASSERT(wasntAlreadyRegistred);
}

PredicateToken::~PredicateToken()
{
    if (m_inserted)
        Predicates().erase(m_id);
}

BaseTabbedPrRegistrator::BaseTabbedPrRegistrator(unsigned id, TabbedFactory factory,
                                                 ObjectPredicate predicate)
    : m_id(id),
      m_token(GetProcessesRegister(), id,
              GetProcessesRegister().Register(SubProcessType::eNonMain, id, std::move(factory))),
      m_predicate(id, std::move(predicate))
{
}

ObjectPredicate BaseTabbedPrRegistrator::GetIsPrForObject(unsigned id)
{
    const auto found = Predicates().find(id);
    if (found == Predicates().end()) {
        VX_ASSERT(0);
        return {};
    }
    return found->second;
}

ObjectPredicates BaseTabbedPrRegistrator::GetPrByObjectsForMain(unsigned mainId)
{
    ObjectPredicates predicates;
    for (unsigned id : GetProcessesRegister().GetSubProcesses(mainId))
        if (ObjectPredicate predicate = GetIsPrForObject(id))
            predicates.emplace(id, std::move(predicate));
    return predicates;
}

namespace {
bool RegisterTabbedTake(unsigned id, unsigned eventId, TabbedTakeFactory factory)
{
    GetTabbedTakePrRegister().Pair(id, eventId);
    return GetTabbedTakePrRegister().Register(SubProcessType::eNonMain, id, std::move(factory));
}
} // namespace

BaseTabbedTakePrRegistrator::BaseTabbedTakePrRegistrator(unsigned id, TabbedTakeFactory factory,
                                                         ObjectPredicate predicate)
    : m_id(id),
      m_token(GetTabbedTakePrRegister(), id, RegisterTabbedTake(id, id, std::move(factory))),
      m_predicate(std::make_unique<PredicateToken>(id, std::move(predicate)))
{
}

BaseTabbedTakePrRegistrator::BaseTabbedTakePrRegistrator(unsigned id, unsigned eventId,
                                                         TabbedTakeFactory factory)
    : m_id(id),
      m_token(GetTabbedTakePrRegister(), id, RegisterTabbedTake(id, eventId, std::move(factory)))
{
}

void BaseTabbedTakePrRegistrator::AddRegistredProcesses(unsigned mainId, ProcessBuilder& builder)
{
    const unsigned event = GetTabbedTakePrRegister().GetEvent(mainId);
    GetTabbedTakePrRegister().AddRegistredProcesses(event != noId ? event : mainId, builder);
}

ObjectPredicates BaseTabbedTakePrRegistrator::GetPrByObjectsForMain(unsigned mainId)
{
    const unsigned process = GetTabbedTakePrRegister().GetProcess(mainId);
    return BaseTabbedPrRegistrator::GetPrByObjectsForMain(process != noId ? process : mainId);
}

void RegisterMainsSubProcesses(const ResourceModuleHandle& module)
{
    GetProcessesRegister().ImportMainsSubProcesses(module);
}

} // namespace dst
