#pragma once
// Import into an open document: what a file holds is added to the document's top component of
// its current embodiment, in one change of the model (one step to undo), through a model
// document made for it. Each answers whether anything was read and added; a failure is reported
// through the configurator when one is given. Files of point coordinates are not read here.
#include "exchange3d/D3DocumentConvType.h"

#include <string>

class D3Document;
class ItModelDocument;

namespace converters {
class ConvData;
namespace configurator {
class IConfigurator;
}

// The file's surfaces and solids as bodies, sewn when `stitchSurfaces` says so; `filter` gets
// the filter number of the file's extension first.
bool ImportSurfaces(const wchar_t* path, D3Document* document, bool stitchSurfaces,
                    configurator::IConfigurator* configurator, int& filter);
// The file's curves as curve objects; false, with the message of a file without curves (through
// a configurator), when no curve was added.
bool ImportCurves(const wchar_t* path, D3Document* document,
                  configurator::IConfigurator* configurator, int& filter);
// Everything the file holds that the format's stored options let through.
bool ImportObjects(const std::wstring& path, D3Document* document,
                   configurator::IConfigurator* configurator, D3DocumentConvType type);

// Reads the file into a model document the caller made: true when read (failures reported
// through the options' configurator, a cancel silently).
bool StartImport3D(const wchar_t* fileName, ConvData& options, ItModelDocument* modelDocument);

} // namespace converters
