#include "geomix/exchange/MbStepData.h"

#include "geomix/Reader.h"
#include "geomix/Writer.h"

bool MbStepData::IsEmpty(double eps) const
{
    const bool sagSet = (stepType & (ist_SpaceStep | ist_ParamStep)) != 0;
    const bool angleSet = (stepType & (ist_DeviationStep | ist_CollisionStep)) != 0;
    const bool lengthSet = (stepType & ist_MetricStep) != 0;
    if (!sagSet && !angleSet && !lengthSet)
        return true;
    return (!sagSet || sag <= eps) && (!angleSet || angle <= eps) && (!lengthSet || length <= eps);
}

writer& operator<<(writer& out, const MbStepData& data)
{
    out << data.stepType;
    out << data.sag << data.angle << data.length;
    out.writeUInt64(data.maxCount);
    out << data.dualSeams;
    return out;
}

reader& operator>>(reader& in, MbStepData& data)
{
    MbStepData read;
    in >> read.stepType >> read.sag >> read.angle >> read.length;
    read.maxCount = static_cast<std::size_t>(in.readUInt64());
    in >> read.dualSeams;
    if (in.good())
        data = read;
    return in;
}
