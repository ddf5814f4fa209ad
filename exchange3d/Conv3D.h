#pragma once
// One converter run: the run object of the options' format over a model document, one read or
// one write, the kernel converter released with the run. A format without the direction, or
// without a run object, answers 2.
#include "exchange3d/Conv3DImp.h"

#include <memory>

class IProgressIndicator;
class ItModelDocument;

namespace converters {
class ConvData;

class Conv3D
{
public:
    // Chooses the run object of the options' type; the configurator's stitch requester goes to
    // the options of STEP, IGES and JT, its scale requester to those of SAT.
    Conv3D(ConvData& options, ItModelDocument& document, IProgressIndicator* indicator);
    ~Conv3D();
    Conv3D(const Conv3D&) = delete;
    Conv3D& operator=(const Conv3D&) = delete;

    int Read(IProgressIndicator* indicator);
    int Write(IProgressIndicator* indicator);

    // The run object chosen (null for none), for callers that tell the kinds apart.
    const Conv3DImp* GetRunObject() const { return m_run.get(); }

private:
    std::unique_ptr<Conv3DImp> m_run;
};

// The run object of a format for the kernel's own converter (types 1-9); null for any other.
std::unique_ptr<Conv3DImp> MakeFormatRunObject(unsigned type, ItModelDocument* document,
                                               ConvData& options);
} // namespace converters
