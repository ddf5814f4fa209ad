#include "exchange3d/Startup.h"

#include "exchange3d/AutoExport3DOptions.h"
#include "exchange3d/ExchangeResources.h"
#include "prefstore/ItOptionContainer.h"
#include "textbank/Exchange3dTexts.h"
#include "textbank/ResourceLoader.h"

#include <cwchar>

namespace converters {
namespace {
using namespace vx3d::tests::timelogger;

// Registers the module at load and releases it at unload, after everything made after it.
struct ResourceModuleRegistration
{
    ResourceModuleRegistration()
    {
        GetResourceLoader().RegisterModule(moduleName, std::wcslen(moduleName),
                                           FillModuleResourceNames, FillExchange3dTexts);
    }
    ~ResourceModuleRegistration()
    {
        GetResourceLoader().ReleaseModule(moduleName, std::wcslen(moduleName));
    }
};

struct TimingPoint
{
    TimingPoint()
    {
        if (GetTestManagerExtern(false))
            RegisterTestPointOfInterest(point);
    }
    TstPOIDefinition<poi::ExportImport3D_POI> point{types::String()};
};

// The container's holder is made before the creator, so that it outlives it.
struct AutoExportCreator
{
    AutoExportCreator() { ResetAutoExport3DOptions(); }
    ~AutoExportCreator() { ResetAutoExport3DOptions(); }
    ContainerCreater creator{[] { GetAutoExport3DOptions(); }};
};

// In the order of start-up; destroyed in the reverse order.
const ResourceModuleRegistration s_module;
const std::set<int> s_excludedKinds{8, 10};
const TimingPoint s_timingPoint;
AutoExportCreator s_autoExport;
} // namespace

const std::set<int>& ExcludedProductDataKinds()
{
    return s_excludedKinds;
}

const TstPOI& ExportImportPoint()
{
    return s_timingPoint.point;
}
} // namespace converters
