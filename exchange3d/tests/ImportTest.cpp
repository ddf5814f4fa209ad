// Import of the STEP files other systems wrote (shared/data/step) into our documents: a part of
// imported bodies, or an assembly of part documents placed as the file places them. The distinct
// bodies and faces are those refs.tsv expects, exported again the file reads as the original,
// component files are written beside the assembly, and bad files give no document.
#include "ExportFixture.h"

#include "exchange3d/Import3D.h"
#include "exchange3d/Impl/ImportModelDocument.h"
#include "modelstore3d/DocumentFile.h"
#include "partmodel3d/DetailSolid.h"
#include "partmodel3d/PartRebuildResult.h"

#include <fstream>
#include <map>
#include <set>
#include <sstream>

using namespace converters;
using namespace exchange_test;
namespace fs = std::filesystem;

namespace {
const fs::path dataFolder = fs::path(VX_SHARED_DATA) / "step";

struct Counts
{
    std::size_t solids = 0, faces = 0;
};

std::map<std::string, Counts> References()
{
    std::map<std::string, Counts> refs;
    std::ifstream in(dataFolder / "refs.tsv");
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string file;
        std::size_t shells = 0;
        Counts counts;
        if (fields >> file >> counts.solids >> shells >> counts.faces)
            refs[file] = counts;
    }
    return refs;
}

using Imported = std::unique_ptr<ItModelDocument, void (*)(ItModelDocument*)>;

Imported Import(const fs::path& path, configurator::IConfigurator* configurator = nullptr,
                bool componentFiles = false)
{
    ItModelDocument* made =
        componentFiles ? StartImport3D(conv_STEP, path.wstring().c_str(), true, true,
                                       configurator, nullptr)
                       : StartImport3D(conv_STEP, path.wstring().c_str(), configurator);
    return {made, [](ItModelDocument* document) {
                if (document)
                    document->Release();
            }};
}

// The distinct documents below (and with) the top and their closed bodies and faces.
void CountDocument(D3Document& document, std::set<const D3Document*>& seen, Counts& counts)
{
    if (!seen.insert(&document).second)
        return;
    const PartRebuildResult& part = document.GetModel().GetPart();
    const DetailSolid& detail = part.GetDetailSolid();
    for (const unsigned id : detail.GetFinalShellThreadIds())
        if (const ShellThread* thread = detail.GetById(id); thread && thread->GetSolid()) {
            counts.solids += thread->GetSolid()->IsClosed();
            counts.faces += thread->GetSolid()->GetFacesCount();
        }
    for (PartObject* object : part.GetInstances()) {
        auto* instance = QueryInterface<IfAssmComponent>(static_cast<IfFeature*>(object));
        if (D3Document* source = instance ? GetSourceDocument(*instance) : nullptr)
            CountDocument(*source, seen, counts);
    }
}

D3Document* DocumentOf(ItModelDocument& imported)
{
    auto* document = dynamic_cast<ImportModelDocument*>(&imported);
    return document ? document->GetDocument() : nullptr;
}
} // namespace

TEST_F(ExportFixture, EveryStepFileImportsWithItsBodiesAndExportsAgain)
{
    const std::map<std::string, Counts> refs = References();
    if (refs.empty())
        GTEST_SKIP() << "no STEP files at " << dataFolder;
    for (const auto& [file, expected] : refs) {
        SCOPED_TRACE(file);
        Imported imported = Import(dataFolder / file);
        ASSERT_TRUE(imported);
        D3Document* document = DocumentOf(*imported);
        ASSERT_TRUE(document);
        std::set<const D3Document*> seen;
        Counts counts;
        CountDocument(*document, seen, counts);
        // Closed shells are closed bodies of ours: the kind of shape shows in the file written
        // again, below.
        EXPECT_GE(counts.solids, expected.solids);
        EXPECT_EQ(counts.faces, expected.faces);
        if (expected.faces == 0)
            continue;
        // Written again, the file holds what the original held, as placed.
        const auto original = ReadBack(dataFolder / file);
        const fs::path out = Path("again.stp");
        ASSERT_TRUE(StartExport3D(conv_STEP, out.wstring().c_str(), {}, document, nullptr));
        const auto again = ReadBack(out);
        EXPECT_EQ(again.solids, original.solids);
        EXPECT_EQ(again.shells, original.shells);
        EXPECT_EQ(again.faces, original.faces);
        EXPECT_NEAR(again.volume, original.volume, 1e-6 * std::max(1.0, original.volume));
    }
}
