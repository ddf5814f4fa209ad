#include "basekit/RcBase.h"
#include "basekit/SPtr.h"
#include "diagkit/Assert.h"
#include "geomix/MbName.h"
#include "geomix/MbPath.h"
#include "geomix/MbPlacement3D.h"
#include "geomix/Reader.h"
#include "geomix/TapeBase.h"
#include "geomix/TapeClass.h"
#include "geomix/TapeValues.h"
#include "geomix/Writer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <typeinfo>

namespace {

int liveObjects = 0; // nodes and leaves alive, to show what a reader leaves behind

// An uncounted persistent object with one owner.
class Leaf : public TapeBase
{
public:
    Leaf() { ++liveObjects; }
    ~Leaf() override { --liveObjects; }
    std::int32_t value = 0;

    static Leaf* Create() { return new Leaf; }
    static Leaf* Cast(TapeBase* object) { return dynamic_cast<Leaf*>(object); }
    static void Read(reader& in, Leaf* leaf) { in >> leaf->value; }
    static void Write(writer& out, const Leaf* leaf) { out << leaf->value; }
};

// A counted persistent object that may be shared by several parents.
class Node : public TapeBase, public RcBaseUnsafe
{
public:
    Node() { ++liveObjects; }
    ~Node() override { --liveObjects; }

    std::wstring label;
    std::int64_t number = 0;
    double ratio = 0.0;
    bool flag = false;
    std::vector<SPtr<Node>> children;
    std::unique_ptr<Leaf> leaf;

    static Node* Create() { return new Node; }
    static Node* Cast(TapeBase* object) { return dynamic_cast<Node*>(object); }
    static void Read(reader& in, Node* node)
    {
        in >> node->label >> node->number >> node->ratio >> node->flag;
        const std::size_t count = in.readCount(1);
        for (std::size_t i = 0; i < count && in.good(); ++i)
            node->children.emplace_back(in.readObject<Node>());
        node->leaf.reset(in.readObject<Leaf>());
    }
    static void Write(writer& out, const Node* node)
    {
        out << std::wstring_view(node->label) << node->number << node->ratio << node->flag;
        out.writeCount(node->children.size());
        for (const SPtr<Node>& child : node->children)
            out.writeObjectPointer(child.get());
        out.writeObjectPointer(node->leaf.get());
    }
};

const TapeClass leafClass(typeid(Leaf).name(), MbUuid{}, &Leaf::Create, &Leaf::Cast, &Leaf::Read,
                          &Leaf::Write);
const TapeClass nodeClass(typeid(Node).name(), MbUuid{{1, 2, 3}}, &Node::Create, &Node::Cast,
                          &Node::Read, &Node::Write);

SPtr<Node> MakeNode(std::wstring label, std::int64_t number)
{
    SPtr<Node> node(new Node);
    node->label = std::move(label);
    node->number = number;
    node->ratio = number / 3.0;
    node->flag = number % 2 != 0;
    return node;
}

// root -> [a, b, a]; a -> [c]; b -> [c, null]; c owns a leaf. a and c are shared.
SPtr<Node> MakeGraph()
{
    SPtr<Node> root = MakeNode(L"root \U0001F600", -5);
    SPtr<Node> a = MakeNode(L"a", 1);
    SPtr<Node> b = MakeNode(L"b", 2);
    SPtr<Node> c = MakeNode(L"c", 3);
    c->leaf = std::make_unique<Leaf>();
    c->leaf->value = 42;
    a->children = {c};
    b->children = {c, nullptr};
    root->children = {a, b, a};
    return root;
}

std::vector<std::byte> WriteRoot(const TapeBase* root)
{
    writer out;
    out.writeObjectPointer(root);
    EXPECT_TRUE(out.good());
    return out.Bytes();
}

// Reads one root node; a good tape gives a node, a bad one null.
SPtr<Node> ReadRoot(std::vector<std::byte> bytes, bool& good)
{
    reader in(std::move(bytes));
    SPtr<Node> root(in.readObject<Node>());
    good = in.good();
    return root;
}

// Visits every node once; the tape guarantees there is no cycle.
std::size_t CountDistinct(const Node* root)
{
    std::set<const Node*> seen;
    std::vector<const Node*> stack{root};
    while (!stack.empty()) {
        const Node* node = stack.back();
        stack.pop_back();
        if (!node || !seen.insert(node).second)
            continue;
        for (const SPtr<Node>& child : node->children)
            stack.push_back(child.get());
    }
    return seen.size();
}

class TapeTest : public ::testing::Test
{
protected:
    void TearDown() override { EXPECT_EQ(liveObjects, 0) << "a tape left objects behind"; }
};

TEST_F(TapeTest, GraphRoundTripKeepsSharedObjectsShared)
{
    const std::vector<std::byte> bytes = WriteRoot(MakeGraph().get());
    bool good = false;
    SPtr<Node> root = ReadRoot(bytes, good);
    ASSERT_TRUE(good);
    ASSERT_TRUE(root);
    EXPECT_EQ(root->label, L"root \U0001F600");
    EXPECT_EQ(root->number, -5);
    ASSERT_EQ(root->children.size(), 3u);
    const SPtr<Node>& a = root->children[0];
    const SPtr<Node>& b = root->children[1];
    EXPECT_EQ(a.get(), root->children[2].get());
    EXPECT_EQ(a->children[0].get(), b->children[0].get());
    EXPECT_EQ(b->children[1].get(), nullptr);
    const Node& c = *a->children[0];
    EXPECT_EQ(c.label, L"c");
    EXPECT_DOUBLE_EQ(c.ratio, 1.0);
    EXPECT_TRUE(c.flag);
    ASSERT_TRUE(c.leaf);
    EXPECT_EQ(c.leaf->value, 42);
    EXPECT_EQ(CountDistinct(root.get()), 4u);
    EXPECT_EQ(a->UseCount(), 2); // root holds it twice; the reader has let its own go
}

TEST_F(TapeTest, TruncatedAtEveryOffsetReadsToAnErrorState)
{
    const std::vector<std::byte> bytes = WriteRoot(MakeGraph().get());
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        bool good = true;
        SPtr<Node> root =
            ReadRoot(std::vector<std::byte>(bytes.begin(), bytes.begin() + size), good);
        EXPECT_FALSE(good) << "cut at " << size;
        EXPECT_FALSE(root) << "cut at " << size;
    }
}

TEST_F(TapeTest, FlippedBytesReadToAnErrorOrAWellFormedGraph)
{
    const std::vector<std::byte> bytes = WriteRoot(MakeGraph().get());
    std::mt19937 random(20240611);
    std::uniform_int_distribution<std::size_t> offset(0, bytes.size() - 1);
    std::uniform_int_distribution<int> flip(1, 255);
    std::uniform_int_distribution<int> flips(1, 3);
    int wellFormed = 0;
    for (int trial = 0; trial < 4000; ++trial) {
        std::vector<std::byte> damaged = bytes;
        for (int i = flips(random); i > 0; --i)
            damaged[offset(random)] ^= static_cast<std::byte>(flip(random));
        bool good = false;
        SPtr<Node> root = ReadRoot(damaged, good);
        if (good && root) {
            ++wellFormed;
            EXPECT_LE(CountDistinct(root.get()), 4u);
        }
    }
    // Flips inside texts and numbers still read; flips in structure mostly do not.
    EXPECT_GT(wellFormed, 0);
    EXPECT_LT(wellFormed, 4000);
}

TEST_F(TapeTest, ReferencesOnlyToFinishedCountedObjects)
{
    // A node that holds itself cannot be written: the tape would hold a cycle.
    SPtr<Node> loop = MakeNode(L"loop", 0);
    loop->children = {loop};
    writer out;
    out.writeObjectPointer(loop.get());
    EXPECT_EQ(out.state(), io::fail);
    loop->children.clear();

    // Reference number 0 inside object 0 while it is still being read.
    writer forged;
    forged.writeBytes("\x01", 1);
    forged.__writeChar(typeid(Node).name());
    forged << std::wstring_view(L"x") << std::int64_t{0} << 0.0 << false;
    forged.writeCount(1);
    forged.writeBytes("\x02\x00\x00\x00\x00", 5);
    bool good = true;
    EXPECT_FALSE(ReadRoot(forged.Bytes(), good));
    EXPECT_FALSE(good);
}

TEST_F(TapeTest, UncountedAndNonRegistrableObjectsAreWrittenInFull)
{
    SPtr<Node> shared = MakeNode(L"shared", 7);
    shared->SetRegistrable(noRegistrable);
    SPtr<Node> root = MakeNode(L"root", 0);
    root->children = {shared, shared};
    bool good = false;
    SPtr<Node> read = ReadRoot(WriteRoot(root.get()), good);
    ASSERT_TRUE(good);
    EXPECT_NE(read->children[0].get(), read->children[1].get());
    EXPECT_EQ(read->children[1]->label, L"shared");

    // A forged reference to an uncounted leaf would give it two owners.
    Leaf leaf;
    writer out;
    out.writeObjectPointer(&leaf);
    out.writeBytes("\x02\x00\x00\x00\x00", 5);
    reader in(out.Bytes());
    std::unique_ptr<Leaf> first(in.readObject<Leaf>());
    EXPECT_TRUE(first);
    EXPECT_EQ(in.readObject<Leaf>(), nullptr);
    EXPECT_EQ(in.state(), io::fail);
}

TEST_F(TapeTest, ObjectOfAnotherClassIsRefusedAndDisposedOf)
{
    Leaf leaf;
    writer out;
    out.writeObjectPointer(&leaf);
    reader in(out.Bytes());
    EXPECT_EQ(in.readObject<Node>(), nullptr);
    EXPECT_EQ(in.state(), io::badClass);
}

TEST_F(TapeTest, UnknownClassNamePutsTheReaderInErrorState)
{
    struct Unregistered : TapeBase
    {
    } object;
    writer out;
    out.writeObjectPointer(&object);
    EXPECT_EQ(out.state(), io::badClass);

    writer forged;
    forged.writeBytes("\x01", 1);
    forged.__writeChar("NoSuchClass");
    reader in(forged.Bytes());
    EXPECT_EQ(in.readObjectPointer(), nullptr);
    EXPECT_EQ(in.state(), io::badClass);
    std::int32_t after = 5;
    in >> after;
    EXPECT_EQ(after, 0); // sticky: neutral values after the error
}

TEST_F(TapeTest, RegistryIsKeyedByNameAndEndsWithTheRegistration)
{
    debug::ClearRecordedAsserts();
    {
        const TapeClass again(typeid(Leaf).name(), MbUuid{}, &Leaf::Create, &Leaf::Cast,
                              &Leaf::Read, &Leaf::Write);
        EXPECT_FALSE(again.IsRegistered());
        ASSERT_EQ(debug::RecordedAsserts().size(), 1u);
        EXPECT_EQ(debug::RecordedAsserts()[0].expression, "(inserted)");
        EXPECT_EQ(TapeClass::Find(typeid(Leaf).name()), &leafClass);

        const TapeClass temporary("Temporary", MbUuid{}, &Leaf::Create, &Leaf::Cast, &Leaf::Read,
                                  &Leaf::Write);
        EXPECT_EQ(TapeClass::Find("Temporary"), &temporary);
    }
    debug::ClearRecordedAsserts();
    EXPECT_EQ(TapeClass::Find("Temporary"), nullptr);
    EXPECT_EQ(TapeClass::Find(typeid(Leaf).name()), &leafClass);
    EXPECT_EQ(MakeNode(L"", 0)->GetClassDescriptor(VersionContainer()).uuid, nodeClass.GetUuid());
}

TEST(TapeValues, RoundTripOfPrimitivesAndKernelValues)
{
    MbPlacement3D place({1, 2, 3}, MbVector3D(0, 1, 1));
    MbName name{1, 2};
    name.AddExtra(3);
    const MbPath path{4, 5, 6};
    const VersionContainer versions(std::vector<std::uint32_t>{0x12000000, 7, 9});

    std::stringstream stream;
    writer out(stream);
    out << std::int8_t{-8} << std::uint16_t{65535} << std::int32_t{-32} << std::uint64_t{1} << 2.5
        << true << L"w\U00010400";
    out.__writeChar("narrow");
    out.writeUInt64(0xFEDCBA9876543210u);
    out << versions << place << name << path;
    ASSERT_TRUE(out.good());

    reader in(stream);
    std::int8_t i8 = 0;
    std::uint16_t u16 = 0;
    std::int32_t i32 = 0;
    std::uint64_t u64 = 0;
    double d = 0;
    bool b = false;
    std::wstring wide;
    std::string narrow;
    in >> i8 >> u16 >> i32 >> u64 >> d >> b >> wide;
    in.readString(narrow);
    EXPECT_EQ(in.readUInt64(), 0xFEDCBA9876543210u);
    VersionContainer readVersions;
    MbPlacement3D readPlace;
    MbName readName;
    MbPath readPath;
    in >> readVersions >> readPlace >> readName >> readPath;
    ASSERT_TRUE(in.good());
    EXPECT_TRUE(in.eof());
    EXPECT_EQ(i8, -8);
    EXPECT_EQ(u16, 65535);
    EXPECT_EQ(i32, -32);
    EXPECT_EQ(u64, 1u);
    EXPECT_EQ(d, 2.5);
    EXPECT_TRUE(b);
    EXPECT_EQ(wide, L"w\U00010400");
    EXPECT_EQ(narrow, "narrow");
    EXPECT_EQ(readVersions, versions);
    EXPECT_EQ(readVersions.GetAppVersion(), 9u);
    EXPECT_EQ(readPlace, place);
    EXPECT_EQ(readName, name);
    EXPECT_EQ(readName.GetBaseCount(), 2u);
    EXPECT_EQ(readPath, path);
}

TEST(TapeValues, FileTapeStartsWithItsVersions)
{
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / "geomix-tape-test.bin";
    const VersionContainer old(std::vector<std::uint32_t>{0x0A000000, 0x15000001});
    {
        std::ofstream stream(file, std::ios::binary);
        writer out(stream, old);
        out << old;
        out.writeCount(2);
        out << std::uint16_t{7} << std::uint16_t{8};
        ASSERT_TRUE(out.good());
    }
    std::unique_ptr<reader> in = CreateReader(file.wstring().c_str());
    std::filesystem::remove(file);
    ASSERT_TRUE(in);
    VersionContainer versions;
    *in >> versions;
    in->SetVersionsContainer(versions);
    EXPECT_EQ(in->AppVersion(), 0x15000001u);
    EXPECT_EQ(in->readCount(2), 2u); // a 32-bit count in that math version
    EXPECT_EQ(in->Remaining(), 4u);

    EXPECT_FALSE(CreateReader((file.wstring() + L"-missing").c_str()));
    EXPECT_FALSE(CreateReader(nullptr));
}

// Counts follow the tape's math version.
TEST(TapeValues, CountsBy16And32And64BitVersions)
{
    struct Case
    {
        std::uint32_t mathVersion;
        std::size_t count;
        io::state state;
        std::size_t bytes;
    };
    for (const Case& c : {Case{0x05000000, 1, io::version, 0}, Case{0x0A000000, 1, io::good, 4},
                          Case{0x0A000000, std::size_t{1} << 32, io::overflow, 0},
                          Case{currentMathVersion, std::size_t{1} << 32, io::good, 8}}) {
        writer out(VersionContainer(std::vector<std::uint32_t>{c.mathVersion}));
        out.writeCount(c.count);
        EXPECT_EQ(out.state(), c.state) << std::hex << c.mathVersion;
        EXPECT_EQ(out.Bytes().size(), c.bytes) << std::hex << c.mathVersion;
    }
}

TEST(TapeValues, LengthsBeyondTheDataAreRefusedBeforeAllocating)
{
    writer out;
    out << std::uint32_t{0xFFFFFFF0}; // a string of four billion units in four bytes
    reader strings(out.Bytes());
    std::wstring text = L"old";
    EXPECT_FALSE(strings.readWString(text));
    EXPECT_TRUE(text.empty());
    EXPECT_EQ(strings.state(), io::badMem);

    writer counts;
    counts.writeCount(1000);
    counts << std::uint32_t{1};
    reader in(counts.Bytes());
    EXPECT_EQ(in.readCount(4), 0u);
    EXPECT_EQ(in.state(), io::badMem);

    writer versions;
    versions << std::uint32_t{0};
    reader empty(versions.Bytes());
    VersionContainer kept(std::vector<std::uint32_t>{1, 2});
    empty >> kept;
    EXPECT_EQ(empty.state(), io::fail);
    EXPECT_EQ(kept.GetMathVersion(), 1u);
}

TEST(TapeValues, UnpairedSurrogatesReadAsReplacement)
{
    writer out;
    out << std::uint32_t{3} << std::uint16_t{0xD800} << std::uint16_t{0x41}
        << std::uint16_t{0xDC00};
    reader in(out.Bytes());
    std::wstring text;
    ASSERT_TRUE(in.readWString(text));
    EXPECT_EQ(text, L"\uFFFDA\uFFFD");
}

} // namespace
