// Import of the STEP files other systems wrote (shared/data/step) into our documents: a part of
// imported bodies, or an assembly of part documents placed as the file places them. The distinct
// bodies and faces are those refs.tsv expects, exported again the file reads as the original,
// component files are written beside the assembly, and bad files give no document.
#include "ExportFixture.h"

#include "exchange3d/Import3D.h"
#include "exchange3d/ImportInto3D.h"
#include "modelstore3d/ExternFmtImporter.h"
#include "textbank/ResourceModuleHandle.h"
#include "featuremodel3d/ImportedBodyRecord.h"
#include "exchange3d/Impl/ConvUtils/ComponentFileNames.h"
#include "exchange3d/Impl/ImportModelDocument.h"
#include "modelstore3d/DocumentFile.h"
#include "modelstore3d/InstanceSourcesTape.h"
#include "partmodel3d/DetailSolid.h"
#include "partmodel3d/mass/MaterialProperties.h"
#include "partmodel3d/props/ObjectProperties.h"
#include "partmodel3d/PartRebuildResult.h"

#include <gmock/gmock.h>

#include <fstream>
#include <map>
#include <algorithm>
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
    std::vector<std::uint32_t> colours; // 0xRRGGBB, of bodies with a colour of their own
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
                bool componentFiles = false, unsigned type = conv_STEP)
{
    ItModelDocument* made =
        componentFiles ? StartImport3D(type, path.wstring().c_str(), true, true, configurator,
                                       nullptr)
                       : StartImport3D(type, path.wstring().c_str(), configurator);
    // The reference the import hands over.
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
            const BodyProperties* properties =
                GetBodyProperties(document.GetModel().GetTopComponent(), id, false);
            if (properties && properties->colourOrigin == 3) {
                const auto bgr = static_cast<std::uint32_t>(properties->colour.color);
                counts.colours.push_back(((bgr & 0xFF) << 16) | (bgr & 0xFF00) |
                                         ((bgr >> 16) & 0xFF));
            }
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
    std::size_t coloured = 0, faceColoured = 0;
    for (const auto& [file, expected] : refs) {
        SCOPED_TRACE(file);
        // The import writes the result and its component files beside the file: a copy's.
        const fs::path copy = Path(file);
        fs::copy_file(dataFolder / file, copy);
        Imported imported = Import(copy);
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
        // Body colours are the file's.
        const auto original = ReadBack(dataFolder / file);
        for (const std::uint32_t rgb : counts.colours)
            EXPECT_THAT(original.colors, testing::Contains(rgb));
        coloured += !counts.colours.empty();
        if (expected.faces == 0)
            continue;
        // A part saved and reopened keeps its bodies (assemblies: see the component files).
        if (!document->GetModel().IsAssembly()) {
            std::vector<std::byte> bytes;
            ASSERT_TRUE(d3doc::file::Serialise(*document, bytes));
            const d3doc::file::Opened reopened = d3doc::file::Deserialise(bytes);
            ASSERT_TRUE(reopened.document);
            std::set<const D3Document*> seenAgain;
            Counts again;
            CountDocument(*reopened.document, seenAgain, again);
            EXPECT_EQ(again.faces, counts.faces);
            EXPECT_EQ(again.solids, counts.solids);
            EXPECT_EQ(again.colours, counts.colours);
        }
        // Written again, the file holds what the original held, as placed.
        const fs::path out = Path("again.stp");
        ASSERT_TRUE(StartExport3D(conv_STEP, out.wstring().c_str(), {}, document, nullptr));
        const auto again = ReadBack(out);
        EXPECT_EQ(again.solids, original.solids);
        EXPECT_EQ(again.shells, original.shells);
        EXPECT_EQ(again.faces, original.faces);
        EXPECT_NEAR(again.volume, original.volume, 1e-6 * std::max(1.0, original.volume));
        // The colours of single faces are there again (the model keeps no colour of an edge).
        const std::set<std::uint32_t> before(original.faceColors.begin(), original.faceColors.end());
        const std::set<std::uint32_t> after(again.faceColors.begin(), again.faceColors.end());
        EXPECT_TRUE(std::includes(after.begin(), after.end(), before.begin(), before.end()))
            << before.size() << " face colours, " << after.size() << " written again";
        faceColoured += !before.empty();
    }
    // Files that colour their bodies bring the colours.
    EXPECT_GE(coloured, 20u);
    EXPECT_GE(faceColoured, 5u);
}

TEST_F(ExportFixture, AssemblyImportWritesEachComponentOnceBesideIt)
{
    const fs::path original = dataFolder / "trj2_as1-ac-214.stp";
    if (!fs::exists(original))
        GTEST_SKIP() << "no " << original;
    const fs::path file = Path("as1.stp");
    fs::copy_file(original, file);
    Imported imported = Import(file, &configurator, true);
    ASSERT_TRUE(imported);
    D3Document* document = DocumentOf(*imported);
    ASSERT_TRUE(document);
    ASSERT_TRUE(document->GetModel().IsAssembly());
    std::set<const D3Document*> seen;
    Counts counts;
    CountDocument(*document, seen, counts);
    EXPECT_EQ(counts.faces, 53u);

    // Every document below the top is one file beside it, under a name of its own; the top is
    // saved under the file's name.
    std::set<fs::path> written;
    for (const auto& entry : fs::directory_iterator(folder.path()))
        if (entry.path() != file)
            written.insert(entry.path().filename());
    EXPECT_EQ(written.size(), seen.size());
    EXPECT_TRUE(written.count("as1.vxa"));
    // Component files are named after the file's definitions, made safe and unique.
    const auto fileReport = ReadBack(file);
    for (const auto& definition : fileReport.definitions) {
        if (definition.name.empty())
            continue;
        const std::wstring safe = utils::MakeFileNameSafe(definition.name);
        EXPECT_TRUE(std::any_of(written.begin(), written.end(), [&](const fs::path& name) {
            return name.wstring().rfind(safe, 0) == 0;
        })) << std::string(safe.begin(), safe.end());
    }
    for (const D3Document* component : seen)
        if (component != document)
            EXPECT_TRUE(written.count(d3doc::file::ToPath(component->GetFileName()).filename()))
                << d3doc::file::ToPath(component->GetFileName());

    // Reopened from the files, the assembly shows the same bodies.
    d3doc::file::Opened reopened = d3doc::file::Read((folder.path() / "as1.vxa").wstring());
    ASSERT_TRUE(reopened.document);
    std::set<const D3Document*> seenAgain;
    Counts again;
    CountDocument(*reopened.document, seenAgain, again);
    EXPECT_EQ(again.faces, counts.faces);
    EXPECT_EQ(seenAgain.size(), seen.size());
}

TEST_F(ExportFixture, BadFilesGiveNoDocumentAndLeaveNoFiles)
{
    std::string step;
    {
        std::ifstream in(dataFolder / "screw.step", std::ios::binary);
        step.assign(std::istreambuf_iterator<char>(in), {});
    }
    std::string random(4096, '\0');
    for (std::size_t i = 0; i < random.size(); ++i)
        random[i] = static_cast<char>((i * 2654435761u) >> 13);
    const fs::path inputs = Path("inputs");
    fs::create_directories(inputs);
    auto write = [&](const std::string& name, const std::string& bytes) {
        std::ofstream(inputs / name, std::ios::binary) << bytes;
        return inputs / name;
    };
    std::vector<fs::path> files = {
        inputs / "missing.stp",
        inputs,
        write("empty.stp", ""),
        write("random.stp", random),
        write("other.stp", "solid a\nendsolid a\n"),
        write("broken.stp", "ISO-10303-21;\nHEADER;\nENDSEC;\nDATA;\n#1=CARTESIAN_POINT('',(0.,0.,);\n"
                            "#2=MANIFOLD_SOLID_BREP('',#9);\nENDSEC;\nEND-ISO-10303-21;\n"),
    };
    if (!step.empty())
        files.push_back(write("cut.stp", step.substr(0, step.size() / 3)));
    std::set<fs::path> before;
    for (const auto& entry : fs::directory_iterator(inputs))
        before.insert(entry.path());
    for (const fs::path& path : files) {
        SCOPED_TRACE(path.filename().string());
        configurator.messages.clear();
        Imported imported = Import(path, &configurator, true);
        EXPECT_FALSE(imported);
        // Told why: the failure's message, then the offer of the log.
        EXPECT_FALSE(configurator.messages.empty());
    }
    std::set<fs::path> after;
    for (const auto& entry : fs::directory_iterator(inputs))
        if (entry.path().extension() != ".log")
            after.insert(entry.path());
    EXPECT_EQ(after, before);
}

TEST_F(ExportFixture, MeshFilesImportAsBodiesOfTheirTriangles)
{
    const std::string tetrahedron = "v 0 0 0\nv 1 0 0\nv 0 1 0\nv 0 0 1\n";
    const std::string stl = "solid t\n"
                            " facet normal 0 0 0\n  outer loop\n   vertex 0 0 0\n   vertex 0 1 0\n"
                            "   vertex 1 0 0\n  endloop\n endfacet\n"
                            " facet normal 0 0 0\n  outer loop\n   vertex 0 0 0\n   vertex 1 0 0\n"
                            "   vertex 0 0 1\n  endloop\n endfacet\n"
                            " facet normal 0 0 0\n  outer loop\n   vertex 0 0 0\n   vertex 0 0 1\n"
                            "   vertex 0 1 0\n  endloop\n endfacet\n"
                            " facet normal 0 0 0\n  outer loop\n   vertex 1 0 0\n   vertex 0 1 0\n"
                            "   vertex 0 0 1\n  endloop\n endfacet\n"
                            "endsolid t\n";
    const std::string obj = tetrahedron + "v 5 0 0\nv 6 0 0\nv 6 1 0\nv 5 1 0\n"
                                          "g tetra\nf 1 3 2\nf 1 2 4\nf 1 4 3\nf 2 3 4\n"
                                          "g square\nf 5 6 7\nf 5 7 8\n";
    const struct
    {
        unsigned type;
        const char* file;
        const std::string& bytes;
        std::size_t faces;
        std::size_t closed;
    } cases[] = {{conv_STL, "mesh.stl", stl, 4, 1}, {conv_OBJ, "mesh.obj", obj, 6, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        std::ofstream(Path(c.file), std::ios::binary) << c.bytes;
        Imported imported = Import(Path(c.file), nullptr, false, c.type);
        ASSERT_TRUE(imported);
        D3Document* document = DocumentOf(*imported);
        ASSERT_TRUE(document);
        std::set<const D3Document*> seen;
        Counts counts;
        CountDocument(*document, seen, counts);
        EXPECT_EQ(counts.faces, c.faces);
        EXPECT_EQ(counts.solids, c.closed);
    }
}

namespace {
std::size_t CountOfType(const D3Document& document, unsigned objectType)
{
    std::size_t count = 0;
    for (const SPtr<PartObject>& object : document.GetModel().GetPart().GetObjects())
        count += object->GetObjType() == objectType;
    return count;
}
} // namespace

TEST_F(ExportFixture, ImportIntoAnOpenDocumentAddsWhatTheFileHolds)
{
    const fs::path assembly = dataFolder / "trj2_as1-ac-214.stp";
    const fs::path curves = dataFolder / "tr9_asd-db.stp";
    const fs::path screw = dataFolder / "screw.step";
    if (!fs::exists(assembly) || !fs::exists(curves) || !fs::exists(screw))
        GTEST_SKIP() << "no STEP files at " << dataFolder;
    testkit::HeldDocument part(SysDocumentType::dt_3DPart);
    BuildPart(part);
    const std::size_t objectsBefore = part->GetModel().GetPart().GetObjects().size();

    // The assembly's bodies land in the part where the assembly places them.
    ASSERT_TRUE(ImportObjects(assembly.wstring(), part.get(), &configurator, conv_STEP));
    const auto original = ReadBack(assembly);
    EXPECT_EQ(CountOfType(*part, model::imported::objectType), original.solids);
    const fs::path out = Path("with-import.stp");
    ASSERT_TRUE(StartExport3D(conv_STEP, out.wstring().c_str(), {}, part.get(), nullptr));
    const auto written = ReadBack(out);
    EXPECT_EQ(written.solids, original.solids + 2);
    EXPECT_NEAR(written.volume, original.volume + partVolume, 1e-6 * written.volume);

    // Curves come in as curves; a file without curves says so and adds nothing.
    int filter = 0;
    const std::size_t objectsAfterAssembly = part->GetModel().GetPart().GetObjects().size();
    EXPECT_GT(objectsAfterAssembly, objectsBefore);
    EXPECT_TRUE(ImportCurves(curves.wstring().c_str(), part.get(), &configurator, filter));
    const std::size_t objectsAfterCurves = part->GetModel().GetPart().GetObjects().size();
    EXPECT_GT(objectsAfterCurves, objectsAfterAssembly);
    configurator.messages.clear();
    EXPECT_FALSE(ImportCurves(screw.wstring().c_str(), part.get(), &configurator, filter));
    EXPECT_EQ(configurator.messages.size(), 1u);
    EXPECT_EQ(part->GetModel().GetPart().GetObjects().size(), objectsAfterCurves);

    // Surfaces: the screw's body comes in as one more body.
    EXPECT_TRUE(ImportSurfaces(screw.wstring().c_str(), part.get(), true, nullptr, filter));
    EXPECT_EQ(CountOfType(*part, model::imported::objectType), original.solids + 1);
}

TEST_F(ExportFixture, OurOwnFilesComeBackAsTheParts)
{
    testkit::HeldDocument part(SysDocumentType::dt_3DPart);
    BuildPart(part);
    const struct
    {
        unsigned type;
        const char* file;
    } cases[] = {{conv_STEP, "part.stp"}, {conv_IGES, "part.igs"}, {conv_Geomix, "part.brep"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const fs::path path = Path(c.file);
        ASSERT_TRUE(StartExport3D(c.type, path.wstring().c_str(), {}, part.get(), nullptr));
        Imported imported = Import(path, nullptr, false, c.type);
        ASSERT_TRUE(imported);
        D3Document* document = DocumentOf(*imported);
        ASSERT_TRUE(document);
        // Our STEP writer gives a part of several bodies as a product of one component per
        // body, which comes back as an assembly; the other formats carry a part as a part.
        EXPECT_EQ(document->GetModel().IsAssembly(), c.type == conv_STEP);
        std::set<const D3Document*> seen;
        Counts counts;
        CountDocument(*document, seen, counts);
        // The block and the cylinder.
        EXPECT_EQ(counts.solids, 2u);
        EXPECT_EQ(counts.faces, 9u);
        const fs::path again = Path(std::string("again-") + c.file + ".stp");
        ASSERT_TRUE(StartExport3D(conv_STEP, again.wstring().c_str(), {}, document, nullptr));
        EXPECT_NEAR(ReadBack(again).volume, partVolume, 1e-6 * partVolume);
    }
}

TEST_F(ExportFixture, TheHostsImporterOpensFilesByExtension)
{
    IExternFmtImporter* importer = ExternFmtImporterOwner::GetImporter();
    ASSERT_TRUE(importer);
    const fs::path screw = dataFolder / "screw.step";
    if (!fs::exists(screw))
        GTEST_SKIP() << "no " << screw;
    std::size_t progressMade = 0;
    const IExternFmtImporter::ProgressFactory progress =
        [&](unsigned, const std::wstring&, const std::wstring&, ResourceModuleHandle) {
            ++progressMade;
            return IExternFmtImporter::ProgressHolder();
        };
    SPtr<ItModelDocument> result;
    D3Document* document = importer->ImportFile(result, screw.wstring(), false, false, progress,
                                                nullptr);
    ASSERT_TRUE(document);
    ASSERT_TRUE(result);
    EXPECT_EQ(DocumentOf(*result), document);
    EXPECT_EQ(progressMade, 1u);
    // Empty names and unknown extensions are not imported; the holder keeps what it held.
    EXPECT_FALSE(importer->ImportFile(result, L"", false, false, progress, nullptr));
    EXPECT_FALSE(importer->ImportFile(result, Path("a.xyz").wstring(), false, false, progress,
                                      nullptr));
    EXPECT_EQ(DocumentOf(*result), document);
}
