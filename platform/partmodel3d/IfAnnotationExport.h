#pragma once
// What annotation objects of a part answer for the exchange: a legend object makes the kernel
// legend it shows for a component, a designation its annotation in the kernel's form. No kind
// of the model core answers them yet; the designation and legend kinds will.
#include "basekit/IfSomething.h"
#include "basekit/SPtr.h"
#include "geomix/exchange/ExchangeEnums.h"
#include "geomix/exchange/MbAnnotation.h"

class IfComponent;

// Object types of legend objects (graphic designations).
inline constexpr unsigned legendObjectTypes[] = {55, 91};

class IfLegendMaker : public IfSomething
{
public:
    static constexpr unsigned InterfaceId = 2101;

    // In the component's coordinates; null when it shows nothing.
    virtual SPtr<const MbPMI> MakeLegend(const IfComponent& component) const = 0;
};

class IfImportedDesignation : public IfSomething
{
public:
    static constexpr unsigned InterfaceId = 2366;

    // Its text as literals (tf_TextOnly) or drawn as curves (tf_GeometryOnly); null when it
    // shows nothing.
    virtual SPtr<const MbPMI> ExportDesignation(eTextForm form) const = 0;
};
