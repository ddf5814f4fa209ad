#pragma once
// The class of every 3D document (part, assembly, technological assembly): the document the
// visual editor is made on.
#include "modelstore3d/D3Document.h"

using D3Assembly = D3Document;
