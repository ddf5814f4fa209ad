// The converter's reads: every STEP file other systems wrote (shared/data/step) is handed to an
// adapter as parts and assemblies with the distinct solids, shells and faces refs.tsv expects;
// shared definitions are made once; bad files give their result and hand the adapter nothing.
#include "geomix/exchange/ConvConvertorProperty3D.h"
#include "geomix/exchange/ConverterRead.h"
#include "geomix/exchange/ModelImport.h"
#include "geomix/occt/ShellAssembly.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <BRep_Builder.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS_Compound.hxx>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace fs = std::filesystem;

namespace {
const fs::path dataFolder = fs::path(VX_SHARED_DATA) / "step";

struct Made : ItImportProduct
{
    bool assembly = false;
    std::vector<SPtr<MbAttribute>> attributes;
    std::vector<SPtr<MbItem>> items;
    std::size_t instances = 0;
};

// Records what the reader makes.
class Recorder : public ItModelImport
{
public:
    SPtr<ItImportProduct> CreatePart(std::vector<SPtr<MbAttribute>> attributes) override
    {
        return Make(false, std::move(attributes));
    }
    SPtr<ItImportProduct> CreateAssembly(std::vector<SPtr<MbAttribute>> attributes) override
    {
        return Make(true, std::move(attributes));
    }
    bool SetPart(ItImportProduct& part, std::vector<SPtr<MbItem>> items) override
    {
        auto& made = static_cast<Made&>(part);
        EXPECT_FALSE(made.assembly);
        EXPECT_TRUE(made.items.empty());
        made.items = std::move(items);
        return true;
    }
    bool CreateInstance(ItImportProduct& assembly, ItImportProduct& source, const MbPlacement3D&,
                        std::vector<SPtr<MbAttribute>>) override
    {
        EXPECT_TRUE(static_cast<Made&>(assembly).assembly);
        EXPECT_NE(&assembly, &source);
        ++static_cast<Made&>(assembly).instances;
        return true;
    }
    bool FinishImport(ItImportProduct& top) override
    {
        this->top = &static_cast<Made&>(top);
        return true;
    }

    std::vector<SPtr<Made>> products;
    Made* top = nullptr;

private:
    SPtr<ItImportProduct> Make(bool assembly, std::vector<SPtr<MbAttribute>> attributes)
    {
        SPtr<Made> made(new Made);
        made->assembly = assembly;
        made->attributes = std::move(attributes);
        products.push_back(made);
        return SPtr<ItImportProduct>(made.get());
    }
};

struct Counts
{
    std::size_t solids = 0, shells = 0, faces = 0;
    std::size_t wireFrame = 0; // curves and points
};

// Distinct shapes of every part's bodies, each once.
Counts CountOf(const Recorder& recorder)
{
    BRep_Builder builder;
    TopoDS_Compound all;
    builder.MakeCompound(all);
    std::size_t wireFrame = 0;
    for (const SPtr<Made>& product : recorder.products)
        for (const SPtr<MbItem>& item : product->items) {
            if (item->GetSolid())
                builder.Add(all, geomix::occt::ShellAssembly::DataOf(*item->GetSolid()).shape);
            wireFrame += item->GetCurve() || item->GetPoint();
        }
    TopTools_IndexedMapOfShape solids, shells, faces;
    TopExp::MapShapes(all, TopAbs_SOLID, solids);
    TopExp::MapShapes(all, TopAbs_SHELL, shells);
    TopExp::MapShapes(all, TopAbs_FACE, faces);
    return {std::size_t(solids.Extent()), std::size_t(shells.Extent()),
            std::size_t(faces.Extent()), wireFrame};
}

std::map<std::string, Counts> References()
{
    std::map<std::string, Counts> refs;
    std::ifstream in(dataFolder / "refs.tsv");
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string file;
        Counts counts;
        if (fields >> file >> counts.solids >> counts.shells >> counts.faces)
            refs[file] = counts;
    }
    return refs;
}

int Read(const fs::path& file, Recorder& recorder)
{
    ConvConvertorProperty3D options(file.string());
    return geomix::exchange::ReadModelFile(file.string(), options, recorder, nullptr);
}
} // namespace

TEST(ConverterRead, EveryStepFileComesInWithItsDistinctBodies)
{
    const std::map<std::string, Counts> refs = References();
    if (refs.empty())
        GTEST_SKIP() << "no STEP files at " << dataFolder;
    for (const auto& [file, expected] : refs) {
        SCOPED_TRACE(file);
        Recorder recorder;
        ASSERT_EQ(Read(dataFolder / file, recorder), 0);
        ASSERT_TRUE(recorder.top);
        const Counts counts = CountOf(recorder);
        EXPECT_EQ(counts.solids, expected.solids);
        EXPECT_EQ(counts.shells, expected.shells);
        EXPECT_EQ(counts.faces, expected.faces);
        // A file of curves (or points) alone brings them.
        if (expected.faces == 0)
            EXPECT_GT(counts.wireFrame, 0u);
    }
}

TEST(ConverterRead, BadFilesGiveTheirResultAndNothing)
{
    const fs::path folder =
        fs::temp_directory_path() / ("vx_converter_read_" + std::to_string(getpid()));
    fs::create_directories(folder);
    std::string step;
    {
        std::ifstream in(dataFolder / "screw.step", std::ios::binary);
        step.assign(std::istreambuf_iterator<char>(in), {});
    }
    auto write = [&](const std::string& name, const std::string& bytes) {
        std::ofstream(folder / name, std::ios::binary) << bytes;
        return folder / name;
    };
    std::string random(4096, '\0');
    for (std::size_t i = 0; i < random.size(); ++i)
        random[i] = static_cast<char>((i * 2654435761u) >> 13);
    struct Case
    {
        fs::path path;
        int result;
    };
    std::vector<Case> cases = {
        {folder / "missing.stp", 6},
        {folder, 6},
        {write("empty.stp", ""), 7},
        {write("random.stp", random), 7},
        {write("random.igs", random), 7},
        {write("random.brep", random), 7},
        {write("other.stp", "solid a\nendsolid a\n"), 7},
        {write("unknown.xyz", step), 7},
    };
    if (!step.empty())
        for (const double cut : {0.1, 0.5, 0.9})
            cases.push_back({write("cut" + std::to_string(int(cut * 10)) + ".stp",
                                   step.substr(0, std::size_t(step.size() * cut))),
                             -1});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.filename().string());
        Recorder recorder;
        const int result = Read(c.path, recorder);
        if (c.result >= 0)
            EXPECT_EQ(result, c.result);
        else
            // A truncated file may still hold whole bodies before the cut; never a crash.
            EXPECT_TRUE(result == 0 || result == 4 || result == 7) << result;
        if (result != 0)
            EXPECT_FALSE(recorder.top);
    }
    fs::remove_all(folder);
}

namespace {
// A closed tetrahedron: the corner at the origin and the three unit points on the axes.
const double tetrahedron[4][3][3] = {
    {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}},
    {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}},
    {{0, 0, 0}, {0, 0, 1}, {0, 1, 0}},
    {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
};

std::string AsciiStl()
{
    std::ostringstream out;
    out << "solid t\n";
    for (const auto& triangle : tetrahedron) {
        out << " facet normal 0 0 0\n  outer loop\n";
        for (const auto& p : triangle)
            out << "   vertex " << p[0] << ' ' << p[1] << ' ' << p[2] << '\n';
        out << "  endloop\n endfacet\n";
    }
    out << "endsolid t\n";
    return out.str();
}

std::string BinaryStl()
{
    std::string bytes(80, ' ');
    auto put = [&](const void* data, std::size_t size) {
        bytes.append(static_cast<const char*>(data), size);
    };
    const std::uint32_t count = 4;
    put(&count, 4);
    for (const auto& triangle : tetrahedron) {
        const float normal[3] = {0, 0, 0};
        put(normal, sizeof normal);
        for (const auto& p : triangle) {
            const float v[3] = {float(p[0]), float(p[1]), float(p[2])};
            put(v, sizeof v);
        }
        const std::uint16_t attribute = 0;
        put(&attribute, 2);
    }
    return bytes;
}

// Two groups: a closed tetrahedron and a lone square of two triangles.
const char* objWithGroups = "v 0 0 0\nv 1 0 0\nv 0 1 0\nv 0 0 1\n"
                            "v 5 0 0\nv 6 0 0\nv 6 1 0\nv 5 1 0\n"
                            "g tetra\nf 1 3 2\nf 1 2 4\nf 1 4 3\nf 2 3 4\n"
                            "g square\nf 5 6 7\nf 5 7 8\n";
} // namespace

TEST(ConverterRead, MeshesComeInAsBodiesOfTheirTriangles)
{
    const fs::path folder =
        fs::temp_directory_path() / ("vx_converter_mesh_" + std::to_string(getpid()));
    fs::create_directories(folder);
    const struct
    {
        const char* name;
        std::string bytes;
        std::vector<std::pair<std::size_t, bool>> bodies; // triangles, closed
    } cases[] = {
        {"ascii.stl", AsciiStl(), {{4, true}}},
        {"binary.stl", BinaryStl(), {{4, true}}},
        {"groups.obj", objWithGroups, {{4, true}, {2, false}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(folder / c.name, std::ios::binary) << c.bytes;
        Recorder recorder;
        ASSERT_EQ(Read(folder / c.name, recorder), 0);
        std::vector<std::pair<std::size_t, bool>> bodies;
        std::vector<std::wstring> names;
        for (const SPtr<Made>& product : recorder.products)
            for (const SPtr<MbItem>& item : product->items)
                if (const MbSolid* solid = item->GetSolid())
                    bodies.emplace_back(solid->GetFacesCount(), solid->IsClosed());
        for (const SPtr<Made>& product : recorder.products)
            if (const auto* name = FindAttribute<MbNameAttribute>(product->attributes,
                                                                  MbeAttributeType::at_Name))
                names.push_back(name->GetName());
        std::sort(bodies.begin(), bodies.end(), std::greater<>());
        EXPECT_EQ(bodies, c.bodies);
        // OBJ groups keep their names.
        if (c.bodies.size() == 2)
            EXPECT_THAT(names, testing::IsSupersetOf({L"tetra", L"square"}));
    }
    fs::remove_all(folder);
}

TEST(ConverterRead, CancelHandsNothingOver)
{
    // Cancelled after the given number of questions: at once, and late in the read.
    class CancelAfter : public IProgressIndicator
    {
    public:
        explicit CancelAfter(int questions) : m_left(questions) {}
        bool IsCancel() override { return m_left-- <= 0; }
        void Stop() override {}

    private:
        int m_left;
    };
    const fs::path file = dataFolder / "trj2_as1-ac-214.stp";
    if (!fs::exists(file))
        GTEST_SKIP() << "no " << file;
    for (const int questions : {0, 20}) {
        SCOPED_TRACE(questions);
        Recorder recorder;
        CancelAfter indicator(questions);
        ConvConvertorProperty3D options(file.string());
        EXPECT_EQ(geomix::exchange::ReadModelFile(file.string(), options, recorder, &indicator), 3);
        EXPECT_FALSE(recorder.top);
    }
}
