#include "SampleDocument.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "geomix/Writer.h"
#include "modelstore3d/Crc32.h"
#include "modelstore3d/AssemblyExtrasTape.h"
#include "modelstore3d/DocInfoTape.h"
#include "modelstore3d/DocumentExtrasTape.h"
#include "modelstore3d/DocumentFile.h"
#include "modelstore3d/EmbodimentTops.h"
#include "modelstore3d/NestedMixDataTape.h"
#include "modelstore3d/VariableTolerancesTape.h"
#include "modelstore3d/IfVexlorRWModel.h"
#include "modelstore3d/ParamRecordTape.h"
#include "modelstore3d/PersistentPartObject.h"
#include "partmodel3d/BuildErrors.h"
#include "partmodel3d/PartDump.h"
#include "partmodel3d/PartObjectRegistrar.h"
#include "partmodel3d/PartRebuildResult.h"

namespace {

using d3doc::file::Error;

std::wstring Dump(const D3Document& document)
{
    return model::DumpPart(document.GetModel().GetPart());
}

std::vector<std::byte> Bytes(const D3Document& document)
{
    std::vector<std::byte> bytes;
    EXPECT_TRUE(d3doc::file::Serialise(document, bytes));
    return bytes;
}

// A copy with a recomputed checksum: what a faulty writer, not the disk, would produce.
std::vector<std::byte> Resealed(std::vector<std::byte> bytes)
{
    const std::uint32_t crc = Crc32(std::span(bytes).first(bytes.size() - 4));
    for (std::size_t i = 0; i < 4; ++i)
        bytes[bytes.size() - 4 + i] = static_cast<std::byte>(crc >> (8 * i));
    return bytes;
}

constexpr std::size_t headerSize = 20;

// The file cut to its first `length` bytes of content, with the header's length and the
// checksum made to match.
std::vector<std::byte> WithContentCut(const std::vector<std::byte>& bytes, std::size_t length)
{
    std::vector<std::byte> shorter(
        bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(headerSize + length));
    for (std::size_t i = 0; i < 8; ++i)
        shorter[12 + i] = static_cast<std::byte>(std::uint64_t{length} >> (8 * i));
    shorter.resize(shorter.size() + 4);
    return Resealed(std::move(shorter));
}

TEST(DocumentFile, ReopenedDocumentHasTheSameObjectsRecordsNamesAndOrder)
{
    for (SysDocumentType type : {SysDocumentType::dt_3DPart, SysDocumentType::dt_3DAssembly,
                                 SysDocumentType::dt_3DAssemblyTech}) {
        const auto saved = sample::MakeDocument(type);
        const auto opened = d3doc::file::Deserialise(Bytes(*saved));
        ASSERT_TRUE(opened.result) << opened.result.text;
        EXPECT_EQ(opened.document->GetDocumentType(), type);
        EXPECT_EQ(Dump(*opened.document), Dump(*saved));
        EXPECT_FALSE(opened.document->IsChanged());
    }
}

TEST(DocumentFile, ReopenedModelGoesOnNamingWhereTheSavedOneWas)
{
    const auto saved = sample::MakeDocument();
    const auto opened = d3doc::file::Deserialise(Bytes(*saved));
    ASSERT_TRUE(opened.result);
    const PartObject& before = sample::AddExtrusion(*saved, 1);
    const PartObject& after = sample::AddExtrusion(*opened.document, 1);
    EXPECT_EQ(after.GetObjectId(), before.GetObjectId()) << "the removed object's id stays used";
    EXPECT_EQ(after.GetFeatureName(), before.GetFeatureName());
}

TEST(DocumentFile, OpeningRebuildsUpToTheRollBack)
{
    const auto saved = sample::MakeDocument();
    PartObject& failing = *saved->GetModel().GetPart().GetObject(10);
    ASSERT_EQ(failing.GetObjectError(), builderr::BadSize);
    failing.SetBuildResult(builderr::None, {});

    const auto opened = d3doc::file::Deserialise(Bytes(*saved));
    ASSERT_TRUE(opened.result);
    EXPECT_EQ(opened.document->GetModel().GetPart().GetObject(10)->GetObjectError(),
              builderr::BadSize);
}

TEST(DocumentFile, EveryTruncationIsAnErrorAndNoDocument)
{
    const std::vector<std::byte> bytes = Bytes(*sample::MakeDocument());
    ASSERT_GT(bytes.size(), 640u);
    std::vector<std::size_t> cuts;
    for (std::size_t cut = 0; cut < bytes.size(); cut += 64)
        cuts.push_back(cut);
    cuts.push_back(bytes.size() - 1);
    for (std::size_t cut : cuts) {
        const auto opened = d3doc::file::Deserialise(std::span(bytes).first(cut), L"cut.vxp");
        EXPECT_FALSE(opened.document) << cut;
        EXPECT_EQ(opened.result.error, Error::truncated) << cut;
        EXPECT_NE(opened.result.text.find(L"\"cut.vxp\""), std::wstring::npos);
    }
}

TEST(DocumentFile, SeededByteFlipsAreErrorsAndNoDocument)
{
    const std::vector<std::byte> bytes = Bytes(*sample::MakeDocument());
    std::mt19937 random(20261217);
    std::uniform_int_distribution<std::size_t> position(0, bytes.size() - 1);
    std::uniform_int_distribution<int> flip(1, 255), flips(1, 3);
    for (int trial = 0; trial < 300; ++trial) {
        std::vector<std::byte> damaged = bytes;
        for (int n = flips(random); n > 0; --n)
            damaged[position(random)] ^= static_cast<std::byte>(flip(random));
        if (damaged == bytes)
            continue;
        const auto opened = d3doc::file::Deserialise(damaged);
        EXPECT_FALSE(opened.document) << trial;
        EXPECT_NE(opened.result.error, Error::none) << trial;
    }
}

// Behind a good checksum the content reader still checks every length, count and reference:
// damage there gives an error or, where it only changed a value, a whole document.
TEST(DocumentFile, ContentReaderSurvivesDamageBehindAGoodChecksum)
{
    const std::vector<std::byte> bytes = Bytes(*sample::MakeDocument());
    const std::size_t contentSize = bytes.size() - headerSize - 4;
    for (std::size_t cut = 0; cut < contentSize; cut += 16) {
        const auto opened = d3doc::file::Deserialise(WithContentCut(bytes, cut));
        EXPECT_FALSE(opened.document) << cut;
        EXPECT_TRUE(opened.result.error == Error::truncated ||
                    opened.result.error == Error::damaged)
            << cut;
    }
    std::mt19937 random(17);
    std::uniform_int_distribution<std::size_t> position(headerSize, headerSize + contentSize - 1);
    std::uniform_int_distribution<int> flip(1, 255);
    int refused = 0;
    for (int trial = 0; trial < 500; ++trial) {
        std::vector<std::byte> damaged = bytes;
        damaged[position(random)] ^= static_cast<std::byte>(flip(random));
        const auto opened = d3doc::file::Deserialise(Resealed(damaged));
        EXPECT_EQ(static_cast<bool>(opened.document), static_cast<bool>(opened.result)) << trial;
        refused += opened.document ? 0 : 1;
    }
    EXPECT_GT(refused, 100);
}

TEST(DocumentFile, ForeignAndNewerFilesAreRefused)
{
    const std::string text = "solid cube\nendsolid cube\n";
    const auto foreign = d3doc::file::Deserialise(std::as_bytes(std::span(text)));
    EXPECT_EQ(foreign.result.error, Error::notDocument);

    std::vector<std::byte> newer = Bytes(*sample::MakeDocument());
    newer[8] = static_cast<std::byte>(d3doc::file::formatVersion + 1);
    const auto opened = d3doc::file::Deserialise(Resealed(newer));
    EXPECT_EQ(opened.result.error, Error::newerFormat);
    EXPECT_FALSE(opened.document);

    std::vector<std::byte> longer = Bytes(*sample::MakeDocument());
    longer.push_back(std::byte{0});
    EXPECT_EQ(d3doc::file::Deserialise(longer).result.error, Error::damaged);
}

// Content that passes its checksum but breaks the part's invariants, as a faulty writer could
// produce it: each is refused as a whole.
TEST(DocumentFile, BrokenStructureIsRefusedEvenWithAGoodChecksum)
{
    const struct
    {
        const char* what;
        void (*breakIt)(PartRebuildResult& part);
    } cases[] = {
        {"owner is not a folder",
         [](PartRebuildResult& part) {
             part.GetObject(11)->SetOwnerId(part.GetObject(10)->GetObjectId());
         }},
        {"folders own each other",
         [](PartRebuildResult& part) {
             part.GetObject(7)->SetOwnerId(part.GetObject(8)->GetObjectId());
         }},
        {"owner is not listed",
         [](PartRebuildResult& part) { part.GetObject(9)->SetOwnerId(999); }},
        {"repeated id",
         [](PartRebuildResult& part) {
             part.GetObject(10)->SetObjectIdForPart(part.GetObject(9)->GetObjectId(), {});
         }},
        {"system object missing", [](PartRebuildResult& part) { part.Remove(*part.GetObject(3)); }},
    };
    for (const auto& c : cases) {
        auto document = sample::MakeDocument();
        c.breakIt(document->GetModel().GetPart());
        const auto opened = d3doc::file::Deserialise(Bytes(*document));
        EXPECT_EQ(opened.result.error, Error::damaged) << c.what;
        EXPECT_FALSE(opened.document) << c.what;
    }
}

TEST(DocumentFile, KindOfAnUnloadedLibraryIsNamed)
{
    auto document = sample::MakePart(1);
    std::vector<std::byte> bytes;
    {
        auto kind = std::make_shared<model::KindInfo>();
        kind->kind = testkit::TestKind(1);
        kind->className = "UnloadedSample";
        auto registration =
            model::builder::impl::PartObjectRegistrar::Get().Register(std::move(kind));
        PartRebuildResult& part = document->GetModel().GetPart();
        part.Insert(model::builder::impl::PartObjectRegistrar::Get().Create(
                        testkit::TestKind(1), document->GetModel().GetUniqueName()),
                    part.GetCountObject());
        bytes = Bytes(*document);
    }
    const auto opened = d3doc::file::Deserialise(bytes);
    EXPECT_EQ(opened.result.error, Error::unknownKind);
    EXPECT_NE(opened.result.text.find(L"\"UnloadedSample\""), std::wstring::npos)
        << opened.result.text;
    EXPECT_FALSE(opened.document);
}

std::wstring DumpEmbodiments(const D3Document& document)
{
    const EmbodimentsTree& tree = document.GetEmbodiments();
    std::wstring out = L"next " + std::to_wstring(tree.PeekNextId()) + L" current " +
                       std::to_wstring(tree.GetCurrent().id) + L"\n";
    std::vector<const EmbodimentsTree::Node*> pending{&tree.GetRoot()};
    while (!pending.empty()) {
        const EmbodimentsTree::Node* node = pending.back();
        pending.pop_back();
        out += L"node " + std::to_wstring(node->id) + L" " + node->marking + L" in " +
               std::to_wstring(node->parent ? node->parent->id : 0) + L"\n" +
               model::DumpPart(node->component->GetPart());
        for (auto child = node->children.rbegin(); child != node->children.rend(); ++child)
            pending.push_back(child->get());
    }
    return out;
}

TEST(DocumentFile, EmbodimentsComeBackWithTheirIdsPartsAndCurrentOne)
{
    auto saved = sample::MakeDocument();
    const MbPath first = *saved->AddEmbodiment({}, L"-01");
    const MbPath nested = *saved->AddEmbodiment(first, L"-01.1");
    const MbPath removed = *saved->AddEmbodiment({}, L"-02");
    saved->AddEmbodiment({}, L"-03");
    saved->AddEmbodiment(first, L"-01.2");
    const MbPath last = *saved->AddEmbodiment({}, L"-04");
    EmbodimentsTree& tree = saved->GetEmbodiments();
    ASSERT_TRUE(tree.Remove(removed) && tree.Remove(last) && tree.SetCurrent(nested));
    PartRebuildResult& nestedPart =
        *saved->GetTopComponent(false, nested)->ReturnPartRebuildResult();
    ParamRecord record;
    record.Set("depth", 7.0);
    nestedPart.Insert(model::builder::impl::PartObjectRegistrar::Get().Create(
                          sample::extrusionKind, saved->GetModel().GetUniqueName(), &record),
                      nestedPart.GetCountObject());
    nestedPart.GetEquParVar().Add(L"D", 3);

    const auto opened = d3doc::file::Deserialise(Bytes(*saved));
    ASSERT_TRUE(opened.result) << opened.result.text;
    const std::wstring dump = DumpEmbodiments(*opened.document);
    EXPECT_EQ(dump, DumpEmbodiments(*saved));
    EXPECT_NE(dump.find(L"next 7 current 2\n"), std::wstring::npos) << dump;
    EXPECT_NE(dump.find(L"node 5 -01.2 in 1\n"), std::wstring::npos) << dump;
    EXPECT_EQ(opened.document->GetModel().GetUniqueName().PeekNextObjectId(),
              saved->GetModel().GetUniqueName().PeekNextObjectId());
}

// The keys of the main part's component and of an embodiment's, in that order.
std::vector<std::wstring> ComponentKeys(const D3Document& document, const MbPath& embodiment)
{
    return {document.GetTopComponent(false)->GetComponentKey(),
            document.GetTopComponent(false, embodiment)->GetComponentKey()};
}

TEST(DocumentFile, ComponentsComeBackWithTheKeysTheyWereSavedWith)
{
    auto saved = sample::MakeDocument();
    const MbPath embodiment = *saved->AddEmbodiment(*saved->AddEmbodiment({}, L"-01"), L"-01.1");
    const std::vector<std::byte> bytes = Bytes(*saved);
    for (int reading = 0; reading < 2; ++reading) {
        const auto opened = d3doc::file::Deserialise(bytes);
        ASSERT_TRUE(opened.result) << opened.result.text;
        EXPECT_EQ(ComponentKeys(*opened.document, embodiment), ComponentKeys(*saved, embodiment));
    }
}

// The file with the text of the embodiment's key (the second key written) changed.
std::vector<std::byte> WithEmbodimentKey(const D3Document& document, const MbPath& embodiment,
                                         const std::wstring& key)
{
    const auto textOf = [](const std::wstring& text) {
        writer out;
        out << std::wstring_view(text);
        return out.Bytes();
    };
    const auto old = textOf(document.GetTopComponent(false, embodiment)->GetComponentKey());
    const auto replacement = textOf(key);
    std::vector<std::byte> bytes = Bytes(document);
    const auto at = std::search(bytes.begin(), bytes.end(), old.begin(), old.end());
    EXPECT_NE(at, bytes.end());
    const auto offset = at - bytes.begin();
    bytes.erase(at, at + static_cast<std::ptrdiff_t>(old.size()));
    bytes.insert(bytes.begin() + offset, replacement.begin(), replacement.end());
    const std::uint64_t length = bytes.size() - 24;
    for (std::size_t i = 0; i < 8; ++i)
        bytes[12 + i] = static_cast<std::byte>(length >> (8 * i));
    return Resealed(std::move(bytes));
}

TEST(DocumentFile, AMalformedOrRepeatedComponentKeyIsRefused)
{
    auto document = sample::MakePart(1);
    const MbPath embodiment = *document->AddEmbodiment({}, L"-01");
    const std::wstring good = document->GetTopComponent(false, embodiment)->GetComponentKey();
    ASSERT_TRUE(d3doc::file::Deserialise(WithEmbodimentKey(*document, embodiment, good)).result);

    std::wstring notHex = good, upperCase = good, noHyphen = good;
    notHex[0] = L'g';
    upperCase[0] = L'A';
    noHyphen[8] = L'0';
    for (const std::wstring& key :
         {std::wstring(), good.substr(1), good + L"0", notHex, upperCase, noHyphen,
          document->GetTopComponent(false)->GetComponentKey()}) {
        const auto opened = d3doc::file::Deserialise(WithEmbodimentKey(*document, embodiment, key));
        EXPECT_EQ(opened.result.error, Error::damaged) << key;
        EXPECT_FALSE(opened.document) << key;
    }
}

TEST(DocumentFile, EmbodimentsDeeperThanTheReaderTakesAreRefused)
{
    auto document = sample::MakePart(0);
    MbPath path;
    for (int level = 0; level < 1025; ++level)
        path = *document->AddEmbodiment(path, L"-" + std::to_wstring(level));
    const auto opened = d3doc::file::Deserialise(Bytes(*document));
    EXPECT_EQ(opened.result.error, Error::damaged);
    EXPECT_FALSE(opened.document);
}

const TeBaseText* TextOfDemands(const D3Document& document)
{
    const BaseTechnicalDemand* demand = document.GetTechnicalDemand();
    return demand ? &demand->GetText() : nullptr;
}

TEST(DocumentFile, TechnicalDemandsComeBackWithTheirLines)
{
    const auto saved = sample::MakeDocument();
    ASSERT_TRUE(TextOfDemands(*saved));
    const auto opened = d3doc::file::Deserialise(Bytes(*saved));
    ASSERT_TRUE(opened.result) << opened.result.text;
    ASSERT_TRUE(TextOfDemands(*opened.document));
    EXPECT_EQ(*TextOfDemands(*opened.document), *TextOfDemands(*saved));
}

// Empty demands are still demands: the document keeps them, and their lines, until deleted.
TEST(DocumentFile, EmptyTechnicalDemandsStayApartFromNone)
{
    for (const std::size_t lines : {0u, 2u}) {
        auto saved = sample::MakePart(1);
        auto demand = std::make_unique<BaseTechnicalDemand>();
        demand->SetText(TeBaseText(std::vector<std::wstring>(lines)));
        saved->SetTechnicalDemand(std::move(demand));
        const auto opened = d3doc::file::Deserialise(Bytes(*saved));
        ASSERT_TRUE(opened.result) << opened.result.text;
        ASSERT_TRUE(TextOfDemands(*opened.document)) << lines;
        EXPECT_EQ(*TextOfDemands(*opened.document), *TextOfDemands(*saved)) << lines;
    }
    const auto opened = d3doc::file::Deserialise(Bytes(*sample::MakePart(1)));
    ASSERT_TRUE(opened.result) << opened.result.text;
    EXPECT_FALSE(opened.document->GetTechnicalDemand());
}

// The sections after the document's extras (format 8 on): what components inside assemblies
// were given, the variables' tolerances, the document information and the assemblies' extras.
std::size_t LastSectionsSize(const D3Document& document)
{
    writer out;
    d3doc::file::WriteNestedMixData(out, document);
    const std::vector<model::Component*> tops = d3doc::file::EmbodimentTops(document);
    d3doc::file::WriteVariableTolerances(out, {tops.begin(), tops.end()});
    d3doc::file::WriteDocInfo(out, *document.GetDocInfo());
    EXPECT_TRUE(d3doc::file::WriteAssemblyExtras(out, {tops.begin(), tops.end()},
                                                 d3doc::file::Instances(document),
                                                 d3doc::file::formatVersion, {}));
    return out.Bytes().size();
}

TEST(DocumentFile, DamagedTechnicalDemandsAreRefusedBehindAGoodChecksum)
{
    auto document = sample::MakeDocument();
    auto demand = std::make_unique<BaseTechnicalDemand>(*document->GetTechnicalDemand());
    document->SetTechnicalDemand(nullptr);
    // Without them, the content ends with their flag, the instance sources' count (none), the
    // document's extras and the sections after them.
    const std::size_t sourcesCount = 8;
    writer extras;
    d3doc::file::WriteDocumentExtras(extras, *document);
    const std::size_t tail = sourcesCount + extras.Bytes().size() + LastSectionsSize(*document);
    const std::size_t flag = Bytes(*document).size() - 4 - tail - 1;
    document->SetTechnicalDemand(std::move(demand));
    const std::vector<std::byte> bytes = Bytes(*document);
    ASSERT_EQ(bytes[flag], std::byte{1});

    for (std::size_t cut = flag; cut < bytes.size() - 4 - tail; ++cut) {
        const auto opened = d3doc::file::Deserialise(WithContentCut(bytes, cut - headerSize));
        EXPECT_FALSE(opened.document) << cut;
        EXPECT_TRUE(opened.result.error == Error::truncated ||
                    opened.result.error == Error::damaged)
            << cut;
    }
    const struct
    {
        std::size_t offset;
        std::byte value;
    } changes[] = {{flag, std::byte{0}},
                   {flag, std::byte{2}},
                   {flag + 1, std::byte{2}},
                   {flag + 1, std::byte{4}},
                   {flag + 1, std::byte{0xFF}}};
    for (const auto& change : changes) {
        std::vector<std::byte> damaged = bytes;
        damaged[change.offset] = change.value;
        const auto opened = d3doc::file::Deserialise(Resealed(damaged));
        EXPECT_FALSE(opened.document) << change.offset << " " << int(change.value);
        EXPECT_NE(opened.result.error, Error::none);
    }
}

TEST(DocumentFile, RecordWithARepeatedKeyIsRefused)
{
    writer out;
    out.writeCount(2);
    for (int i = 0; i < 2; ++i) {
        out.__writeChar("depth");
        out << std::uint8_t{0} << 1.0;
    }
    reader in(out.Bytes());
    ParamRecord record;
    in >> record;
    EXPECT_TRUE(in.state() & io::fail);
    EXPECT_TRUE(record.Empty());
}

// Undo keeps part objects in read/write models: what is read is a copy outside any part.
TEST(DocumentFile, PartObjectReadsBackFromAReadWriteModelAsACopy)
{
    const auto document = sample::MakeDocument();
    const PartObject& original = *document->GetModel().GetPart().GetObject(10);
    auto model = CreateVexlorRWModel();
    const PersistentPartObject persistent{SPtr<PartObject>(const_cast<PartObject*>(&original))};
    model->GetWritingCatalog().CreateEntry(L"addParamsBase")->writeObjectPointer(&persistent);

    auto in = model->GetReadingCatalog().OpenEntry(L"addParamsBase");
    std::unique_ptr<TapeBase> read(in->readObjectPointer());
    const auto* copy = dynamic_cast<const PersistentPartObject*>(read.get());
    ASSERT_TRUE(copy && copy->GetObject());
    EXPECT_NE(copy->GetObject().get(), &original);
    EXPECT_EQ(copy->GetObject()->GetPart(), nullptr);
    EXPECT_EQ(copy->GetObject()->GetId(), original.GetId());
    EXPECT_EQ(copy->GetObject()->GetRecord(), original.GetRecord());
    EXPECT_EQ(copy->GetObject()->GetOwnerId(), original.GetOwnerId());
}

TEST(Crc32, MatchesTheCheckValueWholeOrInPieces)
{
    const std::string text = "123456789";
    const auto bytes = std::as_bytes(std::span(text));
    EXPECT_EQ(Crc32(bytes), 0xCBF43926u);
    EXPECT_EQ(Crc32(bytes.subspan(4), Crc32(bytes.first(4))), 0xCBF43926u);
    EXPECT_EQ(Crc32({}), 0u);
}

} // namespace

namespace {

// A part with a vision embodiment that mixes its parent's data, a collection of its main
// embodiment and a user data storage.
std::unique_ptr<D3Document> DocumentWithExtras()
{
    std::unique_ptr<D3Document> document = D3Document::Create(SysDocumentType::dt_3DPart);
    const MbPath vision = *document->AddEmbodiment({}, L"-01");
    EmbodimentsTree::Node& node = *document->GetEmbodiments().FindMutable(vision);
    node.vision = true;
    node.visionName = L"View";
    node.mixDataFromParent = true;

    IfComponent& top = document->GetModel().GetTopComponent();
    const SPtr<CollectionCopyGeometry> collection = CollectionCopyGeometry::Create();
    collection->SetName(L"Sources");
    collection->SetNumber(document->GetCollectionsContainerManager().NewNumber());
    collection->AddObject(CompTrObject<IfSomething>(
        static_cast<IfFeature*>(document->GetModel().GetPart().GetObjects()[1].get()), &top));
    document->GetCollectionsContainerManager().GetCollectionsContainer(top)->Add(collection);

    const SPtr<IfUserLibDataStorages> storages = UserLibDataStoragesMng::CreateCollection();
    storages->SetKey(3.5);
    document->GetUserLibDataStoragesMng()->AddCollection(*storages);
    return document;
}

TEST(DocumentFile, EmbodimentStatesCollectionsAndStoragesAreKept)
{
    const std::unique_ptr<D3Document> document = DocumentWithExtras();
    const auto opened = d3doc::file::Deserialise(Bytes(*document));
    ASSERT_TRUE(opened.document) << opened.result.text;
    const EmbodimentsTree::Node& node = *opened.document->GetEmbodiments().Find({1});
    EXPECT_TRUE(node.vision && node.mixDataFromParent);
    EXPECT_EQ(node.visionName, L"View");
    const CollectionCopyGeometry* collection =
        opened.document->GetCollectionsContainerManager().GetCollection(1);
    ASSERT_NE(collection, nullptr);
    EXPECT_TRUE(collection->IsEqual(*document->GetCollectionsContainerManager().GetCollection(1)));
    EXPECT_NE(opened.document->GetUserLibDataStoragesMng()->FindCollection(3.5), nullptr);
}

TEST(DocumentFile, AFileOfTheFormerFormatReadsWithoutThem)
{
    const std::unique_ptr<D3Document> document = DocumentWithExtras();
    const std::vector<std::byte> bytes = Bytes(*document);
    writer extras;
    d3doc::file::WriteDocumentExtras(extras, *document);
    std::vector<std::byte> former =
        WithContentCut(bytes, bytes.size() - headerSize - 4 - extras.Bytes().size() -
                                  LastSectionsSize(*document));
    former[8] = static_cast<std::byte>(d3doc::file::extrasFormatVersion - 1);
    const auto opened = d3doc::file::Deserialise(Resealed(former));
    ASSERT_TRUE(opened.document) << opened.result.text;
    EXPECT_FALSE(opened.document->GetEmbodiments().Find({1})->vision);
    EXPECT_EQ(opened.document->GetCollectionsContainerManager().GetCollection(1), nullptr);
    EXPECT_TRUE(opened.document->GetUserLibDataStoragesMng()->GetCollections().empty());
}

} // namespace

namespace {

TEST(DocumentFile, EarlierFormatsRefuseEmbodimentStatesCollectionsAndStorages)
{
    const std::unique_ptr<D3Document> document = DocumentWithExtras();
    std::vector<std::byte> bytes;
    const d3doc::file::Result refused =
        d3doc::file::Serialise(*document, bytes, d3doc::file::extrasFormatVersion - 1);
    EXPECT_EQ(refused.error, Error::notSavable);
    EXPECT_TRUE(bytes.empty());
    EXPECT_TRUE(d3doc::file::Serialise(*document, bytes, d3doc::file::extrasFormatVersion));

    const std::unique_ptr<D3Document> plain = D3Document::Create(SysDocumentType::dt_3DPart);
    EXPECT_TRUE(d3doc::file::Serialise(*plain, bytes, d3doc::file::extrasFormatVersion - 1));
}

TEST(DocumentFile, AnEmbodimentCopiedAsADocumentReadsBack)
{
    const std::unique_ptr<D3Document> document = DocumentWithExtras();
    const MbPath vision = document->GetEmbodiments().GetPath(
        *document->GetEmbodiments().GetRoot().children.front());
    const d3doc::file::Opened copy =
        d3doc::file::Copy(*document, SysDocumentType::dt_3DPart, &vision);
    ASSERT_TRUE(copy.document) << std::string(copy.result.text.begin(), copy.result.text.end());
    EXPECT_TRUE(copy.document->GetEmbodiments().GetRoot().children.empty());
    EXPECT_EQ(copy.document->GetUserLibDataStoragesMng()->GetCollections().size(), 1u);
}

} // namespace
