#pragma once
// The registry of part-object kinds. Model-side libraries register their kinds from static
// initialisers (and unregister them as they unload, through the Registration they hold);
// commands create objects by kind number, the file reader by class name (any of a kind's names:
// KindInfo::aliases).
//
// Creating an object draws its id and user-visible name from the given UniqueName and starts
// its record from the kind's defaults, overwritten key by key by the given record. An
// unregistered kind reports the assertion "(0)" and yields null. Registration and lookups are
// thread-safe; objects keep their kind alive after it is unregistered.
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "basekit/SPtr.h"
#include "partmodel3d/KindInfo.h"
#include "partmodel3d/PartObject.h"

class UniqueName;

namespace model::builder::impl {

class PartObjectRegistrar
{
public:
    static PartObjectRegistrar& Get();

    // Unregisters its kind when destroyed. An empty one (a refused registration) does nothing.
    class Registration
    {
    public:
        Registration() = default;
        Registration(Registration&& other) noexcept;
        Registration& operator=(Registration&& other) noexcept;
        ~Registration();
        explicit operator bool() const { return m_kind != nullptr; }

    private:
        friend class PartObjectRegistrar;
        explicit Registration(const KindInfo* kind) : m_kind(kind) {}
        const KindInfo* m_kind = nullptr;
    };

    // Refuses (assertion, empty registration) a kind number or class name already registered;
    // kind number 0 may be shared by kinds made only by class name.
    [[nodiscard]] Registration Register(std::shared_ptr<const KindInfo> kind);

    std::shared_ptr<const KindInfo> FindKind(unsigned kind) const;
    std::shared_ptr<const KindInfo> FindClass(std::string_view className) const;

    SPtr<PartObject> Create(unsigned kind, UniqueName& names,
                            const ParamRecord* record = nullptr) const;
    SPtr<PartObject> CreateByClassName(std::string_view className, UniqueName& names,
                                       const ParamRecord* record = nullptr) const;

private:
    PartObjectRegistrar() = default;
    void Unregister(const KindInfo* kind);
    SPtr<PartObject> Make(std::shared_ptr<const KindInfo> kind, UniqueName& names,
                          const ParamRecord* record) const;

    mutable std::mutex m_mutex;
    std::vector<std::shared_ptr<const KindInfo>> m_kinds;
};

} // namespace model::builder::impl
