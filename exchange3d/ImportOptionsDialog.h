#pragma once
// The import options dialog: what the person changes of an import's options before it runs. The
// host runs it (journal kind "importOptionsDialog", caption the file's name); its controls are
// the read permissions by their names ("rSolid", "rCurve"...), "stitch" and "stitchPrecision",
// "componentFiles" and "saveResult", each taking "1"/"0" or a number. Values are taken only
// when the person confirms; a value a control cannot take is refused and changes nothing.
#include <string>

namespace converters {
class ConvData;

// Whether the person confirmed (the options then hold the values given).
bool ShowImportOptionsDialog(ConvData& options, const std::wstring& fileName);

// The menu commands that open a format's import with its options dialog: 40013 STEP, 40017
// IGES, 40028 JT, 40034 the partner formats (100-105); 0 for the others.
unsigned ImportOptionsMenuCommand(unsigned type);

// Whether the open action under way was started from the format's import-with-options command.
bool IsImportWithOptions(int type);

} // namespace converters
