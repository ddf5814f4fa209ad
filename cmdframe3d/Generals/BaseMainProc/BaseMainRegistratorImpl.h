#pragma once
// The process registry: every command, take sub-process and main process is known by its id.
// A library constructs one static registrator per id at load; the registrator hands its factory
// to one of three registers (function-local statics of this library):
// - the processes register: commands and main processes, selected under a main process by the
//   main process's list of sub-processes (imported once from the host's path table);
// - the take register: take processes, each paired one-to-one with its event (command) id;
//   every registered take process is a sub-process of every take main process;
// - the tabbed-take register: tabbed take processes, with a pairing of their own.
// Tabbed processes also give a predicate: whether they apply to an object under a main process.
//
// A register is keyed by id: a second registration of an id is refused and reported, and the
// first stays. A registrator unregisters, when its library unloads, only what its own
// registration inserted, so a refused registrator never removes another library's factory.
// Pairings last as long as this library. Failures are reported and skipped, never thrown.
#include "basekit/IfSomething.h"
#include "basekit/SPtr.h"
#include "cmdframe3d/Generals/BaseMainProc/BaseMainBuilder.h"
#include "textbank/ResourceModuleHandle.h"

#include <any>
#include <functional>
#include <map>
#include <utility>
#include <vector>

class DataTakeProcess;
class LcLocData;
class PrMainProcess;
class PrProcess;
class ProcessTabData;

namespace dst {

using CommandFactory = std::function<PrProcess*(PrProcess*, LcLocData*)>;
using MainFactory = std::function<PrMainProcess&(PrProcess*)>;
using TakeFactory = std::function<PrProcess*(PrProcess*, PrProcess*, DataTakeProcess&)>;
using TakeMainFactory = std::function<PrMainProcess*(PrProcess*, PrProcess*, DataTakeProcess&)>;
using TabbedFactory =
    std::function<PrProcess*(PrProcess*, ProcessTabData&, LcLocData*, SPtr<IfSomething>)>;
using TabbedTakeFactory = std::function<PrProcess*(PrProcess*, PrProcess*, ProcessTabData&,
                                                   DataTakeProcess*, SPtr<IfSomething>)>;
using ObjectPredicate = std::function<bool(const IfSomething*, const PrMainProcess&)>;
using ObjectPredicates = std::map<unsigned, ObjectPredicate>;

inline constexpr unsigned noId = 0xFFFFFFFF;

class AbstractProcessRegister
{
public:
    virtual ~AbstractProcessRegister() = default;

    // Whether the registration was inserted (false: the id was registered already).
    virtual bool Register(SubProcessType type, unsigned id, std::any factory);
    virtual void Unregister(unsigned id);
    // Feeds the builder with the registered sub-processes of the main id, in list order.
    virtual void AddRegistredProcesses(unsigned mainId, ProcessBuilder& builder);
    virtual std::vector<unsigned> GetSubProcesses(unsigned mainId) const = 0;
    virtual void AddNonMainProcess(ProcessBuilder& builder, unsigned id, const std::any& factory);
    virtual void AddMainProcess(ProcessBuilder& builder, unsigned id, const std::any& factory);

    bool IsRegistered(unsigned id) const { return m_registrations.count(id) != 0; }

protected:
    std::map<unsigned, std::pair<SubProcessType, std::any>> m_registrations;
};

class BaseProcessesRegister final : public AbstractProcessRegister
{
public:
    std::vector<unsigned> GetSubProcesses(unsigned mainId) const override;
    void AddMainProcess(ProcessBuilder& builder, unsigned id, const std::any& factory) override;
    // Replaces the lists of sub-processes by the module's from the host's path tables; reported
    // when it runs twice, when the host has none for the module, and when they are empty.
    void ImportMainsSubProcesses(const ResourceModuleHandle& module);

private:
    std::map<unsigned, std::vector<unsigned>> m_mainsSubProcesses;
};

// A register whose processes are paired one-to-one with event ids.
class PairedProcessRegister : public AbstractProcessRegister
{
public:
    // False, with the pairing unchanged, when the process or the event is paired already.
    bool Pair(unsigned id, unsigned eventId);
    unsigned GetEvent(unsigned id) const;
    unsigned GetProcess(unsigned eventId) const;

private:
    std::map<unsigned, unsigned> m_eventOfProcess;
    std::map<unsigned, unsigned> m_processOfEvent;
};

class BaseTakePrRegister final : public PairedProcessRegister
{
public:
    std::vector<unsigned> GetSubProcesses(unsigned mainId) const override;
    void AddNonMainProcess(ProcessBuilder& builder, unsigned id, const std::any& factory) override;
    void AddMainProcess(ProcessBuilder& builder, unsigned id, const std::any& factory) override;
};

class BaseTabbedTakePrRegister final : public PairedProcessRegister
{
public:
    std::vector<unsigned> GetSubProcesses(unsigned mainId) const override;
    void AddNonMainProcess(ProcessBuilder& builder, unsigned id, const std::any& factory) override;
    void AddMainProcess(ProcessBuilder& builder, unsigned id, const std::any& factory) override;
};

BaseProcessesRegister& GetProcessesRegister();
BaseTakePrRegister& GetTakePrRegister();
BaseTabbedTakePrRegister& GetTabbedTakePrRegister();

// Unregisters on destruction what its registration inserted.
class RegistrationToken
{
public:
    RegistrationToken() = default;
    RegistrationToken(AbstractProcessRegister& reg, unsigned id, bool inserted)
        : m_register(inserted ? &reg : nullptr), m_id(id)
    {
    }
    RegistrationToken(const RegistrationToken&) = delete;
    RegistrationToken& operator=(const RegistrationToken&) = delete;
    ~RegistrationToken();
    bool IsInserted() const { return m_register != nullptr; }

private:
    AbstractProcessRegister* m_register = nullptr;
    unsigned m_id = noId;
};

class BaseProcessRegistrator
{
public:
    BaseProcessRegistrator(unsigned id, CommandFactory factory);
    BaseProcessRegistrator(unsigned id, MainFactory factory);
    ~BaseProcessRegistrator() = default;

    unsigned GetId() const { return m_id; }
    bool IsRegistered() const { return m_token.IsInserted(); }
    static void AddRegistredProcesses(unsigned mainId, ProcessBuilder& builder);

private:
    unsigned m_id;
    RegistrationToken m_token;
};

class BaseTakePrRegistrator
{
public:
    BaseTakePrRegistrator(unsigned id, TakeFactory factory);
    BaseTakePrRegistrator(unsigned id, unsigned eventId, TakeFactory factory);
    BaseTakePrRegistrator(unsigned id, TakeMainFactory factory);
    BaseTakePrRegistrator(unsigned id, unsigned eventId, TakeMainFactory factory);

    bool IsRegistered() const { return m_token.IsInserted(); }
    static void AddRegistredProcesses(ProcessBuilder& builder);
    static unsigned GetTakeProcessIdByEvent(unsigned eventId);
    static unsigned GetEventByProcessId(unsigned id);

private:
    unsigned m_id;
    RegistrationToken m_token;
};

// Keeps a predicate of its own in the predicate table while it lives.
class PredicateToken
{
public:
    PredicateToken(unsigned id, ObjectPredicate predicate);
    PredicateToken(const PredicateToken&) = delete;
    PredicateToken& operator=(const PredicateToken&) = delete;
    ~PredicateToken();

private:
    unsigned m_id;
    bool m_inserted = false;
};

class BaseTabbedPrRegistrator
{
public:
    BaseTabbedPrRegistrator(unsigned id, TabbedFactory factory, ObjectPredicate predicate);

    bool IsRegistered() const { return m_token.IsInserted(); }
    // The predicate of the id; reported and empty when it has none.
    static ObjectPredicate GetIsPrForObject(unsigned id);
    // The predicates of the main id's sub-processes; those without one are reported and left out.
    static ObjectPredicates GetPrByObjectsForMain(unsigned mainId);

private:
    unsigned m_id;
    RegistrationToken m_token;
    PredicateToken m_predicate;
};

class BaseTabbedTakePrRegistrator
{
public:
    BaseTabbedTakePrRegistrator(unsigned id, TabbedTakeFactory factory, ObjectPredicate predicate);
    BaseTabbedTakePrRegistrator(unsigned id, unsigned eventId, TabbedTakeFactory factory);

    bool IsRegistered() const { return m_token.IsInserted(); }
    static void AddRegistredProcesses(unsigned mainId, ProcessBuilder& builder);
    static ObjectPredicates GetPrByObjectsForMain(unsigned mainId);

private:
    unsigned m_id;
    RegistrationToken m_token;
    std::unique_ptr<PredicateToken> m_predicate;
};

// Imports the host's lists of sub-processes of the module's path table, once.
void RegisterMainsSubProcesses(const ResourceModuleHandle& module);

} // namespace dst
