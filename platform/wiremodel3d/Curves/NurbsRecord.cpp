#include "wiremodel3d/Curves/NurbsRecord.h"

#include <cmath>

namespace model::curve {

void WriteNurbs(const MbNurbs3D::Data& data, const std::string& prefix, ParamRecord& record)
{
    NumberList poles, multiplicities;
    for (const MbCartPoint3D& p : data.poles)
        poles.insert(poles.end(), {p.x, p.y, p.z});
    for (int m : data.multiplicities)
        multiplicities.push_back(m);
    record.Set(prefix + "poles", std::move(poles));
    record.Set(prefix + "weights", NumberList(data.weights));
    record.Set(prefix + "knots", NumberList(data.knots));
    record.Set(prefix + "multiplicities", std::move(multiplicities));
    record.Set(prefix + "degree", std::int64_t{data.degree});
    record.Set(prefix + "periodic", data.periodic);
}

bool ReadNurbs(const ParamRecord& record, const std::string& prefix, MbNurbs3D::Data& data)
{
    const auto* poles = record.GetAs<NumberList>(prefix + "poles");
    const auto* weights = record.GetAs<NumberList>(prefix + "weights");
    const auto* knots = record.GetAs<NumberList>(prefix + "knots");
    const auto* multiplicities = record.GetAs<NumberList>(prefix + "multiplicities");
    const auto* degree = record.GetAs<std::int64_t>(prefix + "degree");
    const bool* periodic = record.GetAs<bool>(prefix + "periodic");
    if (!poles || !weights || !knots || !multiplicities || !degree || !periodic ||
        poles->size() % 3 != 0 || *degree < 1 || *degree > 25)
        return false;
    for (std::size_t i = 0; i < poles->size(); i += 3)
        data.poles.emplace_back((*poles)[i], (*poles)[i + 1], (*poles)[i + 2]);
    data.weights = *weights;
    data.knots = *knots;
    for (double m : *multiplicities) {
        if (!(m >= 1.0 && m <= 26.0) || m != std::floor(m))
            return false;
        data.multiplicities.push_back(static_cast<int>(m));
    }
    data.degree = static_cast<int>(*degree);
    data.periodic = *periodic;
    return true;
}

} // namespace model::curve
