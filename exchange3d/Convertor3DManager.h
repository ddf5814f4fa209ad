#pragma once
// Partner converters: kernel converters set up with a partner plug-in of one of three kinds,
// looked for in the host's first library directory. Kind 0 is set up once per process and
// shared; kinds 1 and 2 are set up anew for every request. The manager also owns the shared
// configuration selector.
#include "basekit/SPtr.h"
#include "geomix/exchange/Converter3D.h"

#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace converters {
class ConfigurationSelectorImpl;
class IExtConfigurationSelector;

using ConverterHolder = std::unique_ptr<IConverter3D, std::function<void(IConverter3D*)>>;

// A kernel converter whose deleter calls the hook (when given) and releases the converter.
ConverterHolder GetGeomixConverter(std::function<void(IConverter3D*)> hook);

class Convertor3DManager
{
public:
    enum ConvertorType : int { Movane = 0, GeomixPlugin = 1, CadEx = 2 };

    static Convertor3DManager& Instance();
    ~Convertor3DManager();

    std::shared_ptr<IConverter3D> Get(ConvertorType kind);
    IExtConfigurationSelector* GetConfigurationSelector() const;
    // The host's registry lets the kind-0 converter go: no kind-0 converter from now on.
    void UnRegister();
    // Forgets the kind-0 converter and its result and empties the selector (tests start again).
    void Reset();

private:
    Convertor3DManager() = default;
    std::optional<std::pair<std::shared_ptr<IConverter3D>, int>> m_movane;
};

// Sets a converter up with the plug-in of the kind: 2 for an unknown kind or no library folder,
// else the converter's set-up result.
int InitPartnerConverter(IConverter3D& converter, int kind, IConfigurationSelector* selector);
void ReleaseWithPartnerHook(IConverter3D* converter);
} // namespace converters
