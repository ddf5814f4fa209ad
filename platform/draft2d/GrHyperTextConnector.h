#pragma once
// The hypertext connector of a 2D document (HyperTextConnector). No document here has a
// hypertext connector yet, so nothing makes one.
#include "filemodel/HyperTextConnector.h"

class GrHyperTextConnector : public HyperTextConnector
{
protected:
    GrHyperTextConnector() = default;
};
