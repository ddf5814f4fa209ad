#pragma once
// Small services a converter asks its options for: the user's answers on scaling and stitching,
// the progress of a run, mesh repair parameters and the converter's debug settings.
#include "geomix/MbRefItem.h"
#include "geomix/exchange/ProgressStages.h"

// Asked when an imported model needs scaling; made by the user interface, counted.
class IScaleRequestor : public MbRefItem
{
public:
    // The factor to apply to a model of the given size; 1 keeps it.
    virtual double RequestScale(double modelSize) = 0;
};

// Asked whether surfaces are to be stitched; counted.
class IStitchRequestor : public MbRefItem
{
public:
    // True to stitch; precision may be changed.
    virtual bool RequestStitch(double& precision) = 0;
};

// The progress of one run.
class IProgressIndicator
{
public:
    virtual ~IProgressIndicator() = default;
    virtual bool IsCancel() = 0;
    virtual void Stop() = 0;
    // The stage the converter enters (ProgressStages.h); an indicator without captions lets it
    // pass.
    virtual void SetStage(const IStrData&) {}
};

struct MbRepairInconsistentMeshParams
{
    bool repair = false;
    double tolerance = 0.0;
};

struct ConverterDebugSettings
{
    bool dumpIntermediate = false;
    bool showPPFConverterType = false;

    friend bool operator==(const ConverterDebugSettings&, const ConverterDebugSettings&) = default;
};

namespace geomix::converter::settings {
// The debug settings of the process' converters; all off at start.
ConverterDebugSettings GetDebugSettings();
void SetDebugSettings(const ConverterDebugSettings& settings);
// Whether a partner read first shows which converter reads the file.
bool GetShowPPFConverterType();
} // namespace geomix::converter::settings
