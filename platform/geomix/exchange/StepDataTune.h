#pragma once
// Fits a triangulation accuracy to the size of a model: the linear deviation is raised so that a
// triangulation of a model of that size needs no more than maxCount triangles. A curved face of
// the box's size, cut into n segments per turn, deviates by about r * pi^2 / (2 n^2); with n^2
// about maxCount that is the smallest deviation worth asking. Only the sag is changed; an empty
// box or a zero count changes nothing (false).
#include "geomix/MbCube.h"
#include "geomix/exchange/MbStepData.h"

#include <cstddef>

bool StepDataTune(const MbCube& box, std::size_t maxCount, MbStepData& data);
