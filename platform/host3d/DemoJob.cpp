#include "host3d/DemoJob.h"

#include "host3d/Bracket.h"
#include "host3d/PartFigures.h"
#include "basekit/Utf8.h"
#include "modelstore3d/D3Document.h"
#include "modelstore3d/DocumentFile.h"

#include <ostream>

namespace host3d {

int RunDemo(const std::wstring& fileName, std::ostream& out, std::ostream& err)
{
    const std::unique_ptr<D3Document> built = D3Document::Create(SysDocumentType::dt_3DPart);
    if (!built || !BuildBracket(*built)) {
        err << "host3d: the bracket could not be made\n";
        return 2;
    }
    const PartFigures before = Measure(built->GetModel().GetPart());
    out << "built:\n";
    Print(out, before);
    if (!before.body) {
        err << "host3d: the bracket has no body\n";
        return 2;
    }

    if (const d3doc::file::Result saved = d3doc::file::Write(*built, fileName); !saved) {
        err << "host3d: " << strings::ToUtf8(saved.text) << '\n';
        return 2;
    }
    out << "saved: " << strings::ToUtf8(fileName) << '\n';

    const d3doc::file::Opened opened = d3doc::file::Read(fileName);
    if (!opened.document) {
        err << "host3d: " << strings::ToUtf8(opened.result.text) << '\n';
        return 2;
    }
    const PartFigures after = Measure(opened.document->GetModel().GetPart());
    out << "opened and rebuilt:\n";
    Print(out, after);

    if (!Same(before, after)) {
        err << "host3d: the opened bracket differs from the saved one\n";
        return 1;
    }
    out << "same figures after reopening\n";
    return 0;
}

} // namespace host3d
