#include "AssemblyFixture.h"

#include <filesystem>
#include <functional>
#include <limits>
#include <unistd.h>

#include "geomix/MbAxis3D.h"
#include "geomix/TapeValues.h"
#include "geomix/Writer.h"
#include "modelctl3d/Component.h"
#include "modelctl3d/Feature.h"
#include "modelctl3d/InstanceBindings.h"
#include "modelctl3d/InstanceStates.h"
#include "modelctl3d/Mate.h"
#include "modelctl3d/ModelAction.h"
#include "modelctl3d/Placement.h"
#include "modelctl3d/Properties.h"
#include "modelstore3d/AssemblyExtrasTape.h"
#include "modelstore3d/Crc32.h"
#include "modelstore3d/D3DocRegistrar.h"
#include "modelstore3d/DocumentFile.h"
#include "modelstore3d/EmbodimentTops.h"
#include "partmodel3d/Component.h"
#include "partmodel3d/ComponentArray.h"
#include "partmodel3d/InstanceObject.h"
#include "partmodel3d/ComponentLookups.h"
#include "partmodel3d/MtMateConstraint.h"
#include "partmodel3d/MtMateGroup.h"
#include "partmodel3d/PartDump.h"
#include "partmodel3d/PartObjectRegistrar.h"
#include "partmodel3d/PartRebuildResult.h"
#include "partmodel3d/Rebuild.h"
#include "partmodel3d/mass/MixDataStore.h"
#include "partmodel3d/props/ObjectProperties.h"
#include "testkit/BodyKinds.h"
#include "testkit/SampleBodies.h"

namespace testing_model {
namespace {

namespace fs = std::filesystem;
using controller::RunLocked;
using model::builder::impl::PartObjectRegistrar;

IfAssmComponent* InstanceOf(PartObject& object)
{
    return QueryInterface<IfAssmComponent>(static_cast<IfFeature*>(&object));
}

MbName BottomFace(IfComponent& part)
{
    const SPtr<const MbSolid> solid =
        model::rebuild::GetBodyBefore(*part.ReturnPartRebuildResult(), nullptr);
    return solid ? testkit::FaceFacing(*solid, MbVector3D(0, 0, -1)) : MbName();
}

// The placements of the instances of a part, in list order.
std::vector<MbPlacement3D> Placements(const IfComponent& component)
{
    std::vector<MbPlacement3D> placements;
    for (PartObject* object : component.ReturnPartRebuildResult()->GetInstances())
        placements.push_back(InstanceOf(*object)->GetPlacement());
    return placements;
}

// A box part in a folder, a sub-assembly of two boxes in a folder below it, and an assembly of
// a fixed box and the sub-assembly whose first box stands on it by a mate; each saved.
class AssemblyFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path() /
                 ("vx3d-assembly-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder / "sub");
        Save();
    }
    void TearDown() override { fs::remove_all(folder); }

    static bool Write(D3Document& document, const fs::path& name)
    {
        const d3doc::file::Result written = d3doc::file::Write(document, name.wstring());
        document.SetFileName(name.wstring());
        return bool(written);
    }

    static SPtr<PartObject> Insert(IfComponent& assembly, D3Document& source,
                                   const MbPlacement3D& placement)
    {
        SPtr<PartObject> instance = controller::instance::Create(assembly, source, {}, placement);
        EXPECT_TRUE(instance);
        EXPECT_EQ(RunLocked(controller::instance::Add(assembly, *InstanceOf(*instance))), 1);
        return instance;
    }

    void Save()
    {
        testkit::HeldDocument part{SysDocumentType::dt_3DPart};
        SPtr<PartObject> body =
            PartObjectRegistrar::Get().CreateByClassName("FileTestBox", *part->GetUniqueName());
        ASSERT_EQ(RunLocked(controller::feature::Add(part.Top(), {body.get()}, nullptr, false,
                                                     controller::feature::AfterAdd::rebuild)),
                  1);
        ASSERT_TRUE(Write(*part, folder / "box.vxp"));

        testkit::HeldDocument sub{SysDocumentType::dt_3DAssembly};
        SPtr<PartObject> inner = Insert(sub.Top(), *part, MbPlacement3D());
        Insert(sub.Top(), *part, MbPlacement3D(MbCartPoint3D(0, 0, 30)));
        ASSERT_TRUE(Write(*sub, folder / "sub" / "sub.vxa"));

        testkit::HeldDocument top{SysDocumentType::dt_3DAssembly};
        SPtr<PartObject> base = Insert(top.Top(), *part, MbPlacement3D());
        SPtr<PartObject> upper = Insert(top.Top(), *sub, MbPlacement3D(MbCartPoint3D(5, 5, 50)));
        ASSERT_EQ(RunLocked(controller::instance::Fix(top.Top(), {InstanceOf(*base)}, true)), 1);
        ASSERT_EQ(RunLocked(controller::instance::SetAddNum(*InstanceOf(*upper), L"7")), 1);
        // The sub-assembly's first box stands 30 above the fixed box's bottom, on its top.
        ParamRecord values;
        values.Set("mateType", std::int64_t{mate_solver::GCM_DISTANCE});
        values.Set("first", ObjectRef{BottomFace(part.Top()), model::mate::primitiveRef,
                                      ComponentPath{base->GetObjectId()}});
        values.Set("second", ObjectRef{BottomFace(part.Top()), model::mate::primitiveRef,
                                       ComponentPath{upper->GetObjectId(), inner->GetObjectId()}});
        values.Set("value", 30.0);
        SPtr<PartObject> mate = model::mate::Make(top->GetModel().GetUniqueName(), values);
        ASSERT_EQ(RunLocked(controller::mate::Prepare(&top.Top(), *mate, nullptr, false)), 1);
        ASSERT_NEAR(InstanceOf(*upper)->GetPlacement().GetOrigin().z, 30, 1e-7);
        ASSERT_EQ(RunLocked(controller::mate::Confirm(&top.Top())), 1);
        ASSERT_TRUE(Write(*top, folder / "top.vxa"));
        dump = model::DumpPart(*top.Top().ReturnPartRebuildResult());
        placements = Placements(top.Top());
    }

    PartObjectRegistrar::Registration registration =
        PartObjectRegistrar::Get().Register(testkit::BodyKind("FileTestBox", testkit::BoxBody));
    fs::path folder;
    std::wstring dump;
    std::vector<MbPlacement3D> placements;
};

TEST_F(AssemblyFile, ThreeLevelsWithMatesReopenAsSavedWithoutSolvingAgain)
{
    d3doc::file::Opened opened = d3doc::file::Read((folder / "top.vxa").wstring());
    ASSERT_TRUE(opened.result) << opened.result.text;
    EXPECT_TRUE(opened.warnings.empty());
    D3Document& top = *opened.document;
    IfComponent& assembly = top.GetModel().GetTopComponent();
    EXPECT_EQ(model::DumpPart(*assembly.ReturnPartRebuildResult()), dump);
    EXPECT_EQ(Placements(assembly), placements);
    EXPECT_EQ(MtMateGroup(assembly).GetMates().size(), 1u);
    ASSERT_EQ(assembly.GetSubComponentCount(), 2u);
    // The instance of the sub-assembly is of the assembly instances' class and type.
    const auto& instances = assembly.ReturnPartRebuildResult()->GetInstances();
    EXPECT_EQ(instances[0]->GetObjType(), otype::Component);
    EXPECT_EQ(instances[1]->GetObjType(), otype::AssemblyInstance);
    EXPECT_EQ(instances[1]->GetKind().classNameOf(instances[1]->GetRecord()), "AssemblyInstance");
    EXPECT_EQ(assembly.FindObject(instances[1]->GetId(), otype::AssemblyInstance, true, false),
              static_cast<IfFeature*>(instances[1]));
    IfComponent* sub = assembly.GetSubComponent(1);
    ASSERT_EQ(sub->GetSubComponentCount(), 2u) << "the sub-assembly's own instances";
    EXPECT_TRUE(sub->GetSubComponent(1)->ReturnPartRebuildResult()->GetObjects().size() > 7)
        << "the box's part, read once for both levels";
    EXPECT_EQ(sub->GetSubComponent(1)->ReturnPartRebuildResult(),
              assembly.GetSubComponent(0)->ReturnPartRebuildResult());
    std::vector<std::pair<IfAssmComponent*, MbPlacement3D>> moves;
    EXPECT_EQ(MtMateGroup(assembly).Solve(moves), mate_solver::GCM_RESULT_Satisfied);

    // Saved again to another folder, its sources are named from there.
    fs::create_directories(folder / "copy");
    ASSERT_TRUE(d3doc::file::Write(top, (folder / "copy" / "top.vxa").wstring()));
    opened.document.reset();
    d3doc::file::Opened again = d3doc::file::Read((folder / "copy" / "top.vxa").wstring());
    ASSERT_TRUE(again.result) << again.result.text;
    EXPECT_TRUE(again.warnings.empty());
    EXPECT_EQ(Placements(again.document->GetModel().GetTopComponent()), placements);
}

TEST_F(AssemblyFile, AnArrayReopensWithItsCopiesWhichItsNextEditKeeps)
{
    std::wstring withArray;
    std::vector<std::uint32_t> copyIds;
    {
        d3doc::file::Opened opened = d3doc::file::Read((folder / "top.vxa").wstring());
        ASSERT_TRUE(opened.result) << opened.result.text;
        IfComponent& assembly = opened.document->GetModel().GetTopComponent();
        PartObject& base = *assembly.ReturnPartRebuildResult()->GetInstances()[0];
        ParamRecord values;
        values.Set("source", ObjectRef{base.GetId(), otype::Component, {}});
        values.Set("axis", MbPlacement3D(MbCartPoint3D(100, 0, 0)));
        values.Set("count", std::int64_t{4});
        values.Set("angle", 90.0);
        SPtr<PartObject> array =
            model::array::MakeCircular(opened.document->GetModel().GetUniqueName(), values);
        ASSERT_EQ(RunLocked(controller::feature::Add(assembly, {array.get()}, nullptr, false,
                                                     controller::feature::AfterAdd::rebuild)),
                  1);
        ASSERT_TRUE(d3doc::file::Write(*opened.document, (folder / "arrayed.vxa").wstring()));
        withArray = model::DumpPart(*assembly.ReturnPartRebuildResult());
    }
    d3doc::file::Opened opened = d3doc::file::Read((folder / "arrayed.vxa").wstring());
    ASSERT_TRUE(opened.result) << opened.result.text;
    EXPECT_TRUE(opened.warnings.empty());
    IfComponent& assembly = opened.document->GetModel().GetTopComponent();
    PartRebuildResult& part = *assembly.ReturnPartRebuildResult();
    EXPECT_EQ(model::DumpPart(part), withArray);
    PartObject* array = nullptr;
    for (const SPtr<PartObject>& object : part.GetObjects())
        if (model::array::IsArray(*object))
            array = object.get();
    ASSERT_TRUE(array);
    const auto copies =
        QueryInterface<IfComponentArray>(static_cast<IfFeature*>(array))->GetGeneratedInstances();
    ASSERT_EQ(copies.size(), 3u);
    for (IfAssmComponent* copy : copies)
        EXPECT_NE(copy->GetSourceComponent(), nullptr) << "the copies show the box again";

    // Two elements fewer: the first copy stays the object it was.
    const std::uint32_t firstId =
        GetPartObject(QueryInterface<IfFeature>(copies[0]))->GetObjectId();
    SPtr<PartObject> edited = array->Duplicate();
    ParamRecord record = edited->GetRecord();
    record.Set("count", std::int64_t{2});
    edited->SetRecord(record);
    ASSERT_EQ(RunLocked(controller::feature::Update(
                  assembly, *array, *edited, controller::feature::AfterUpdate::rebuild, true)),
              1);
    const auto left =
        QueryInterface<IfComponentArray>(static_cast<IfFeature*>(array))->GetGeneratedInstances();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(GetPartObject(QueryInterface<IfFeature>(left[0]))->GetObjectId(), firstId);
}

TEST_F(AssemblyFile, AMissingSourceIsReportedAndTheRestOpens)
{
    fs::rename(folder / "box.vxp", folder / "moved.vxp");
    d3doc::file::Opened opened = d3doc::file::Read((folder / "top.vxa").wstring());
    ASSERT_TRUE(opened.result) << opened.result.text;
    ASSERT_EQ(opened.warnings.size(), 3u) << "the box, and both boxes of the sub-assembly";
    for (const std::wstring& warning : opened.warnings)
        EXPECT_NE(warning.find(L"box.vxp"), std::wstring::npos);
    IfComponent& assembly = opened.document->GetModel().GetTopComponent();
    EXPECT_EQ(Placements(assembly), placements);
    const auto& instances = assembly.ReturnPartRebuildResult()->GetInstances();
    EXPECT_EQ(InstanceOf(*instances[0])->GetSourceComponent(), nullptr) << "source not found";
    EXPECT_NE(InstanceOf(*instances[1])->GetSourceComponent(), nullptr);

    // Saved as it is, the missing source is kept by name and found once it is back.
    ASSERT_TRUE(d3doc::file::Write(*opened.document, (folder / "top.vxa").wstring()));
    opened.document.reset();
    fs::rename(folder / "moved.vxp", folder / "box.vxp");
    d3doc::file::Opened back = d3doc::file::Read((folder / "top.vxa").wstring());
    ASSERT_TRUE(back.result) << back.result.text;
    EXPECT_TRUE(back.warnings.empty());
}

// What a component inside the assembly was given (its own name, an instance's hatch), at each
// level, is kept by the assembly's file and not by its sources'; an earlier format refuses it.
TEST_F(AssemblyFile, WhatComponentsInsideWereGivenIsKeptByTheAssembly)
{
    {
        d3doc::file::Opened opened = d3doc::file::Read((folder / "top.vxa").wstring());
        ASSERT_TRUE(opened.result) << opened.result.text;
        IfComponent& assembly = opened.document->GetModel().GetTopComponent();
        IfComponent& nested = *assembly.GetSubComponent(1)->GetSubComponent(0);
        std::vector<std::byte> bytes;
        EXPECT_TRUE(d3doc::file::Serialise(*opened.document, bytes, 6)) << "nothing given yet";
        PropertiesContainer container;
        ASSERT_TRUE(FillProperties(nested, &nested, container));
        container.Set(props::name, std::wstring(L"Lower box"));
        ASSERT_EQ(
            RunLocked(controller::properties::Set(assembly, nested, &nested, std::move(container))),
            1);
        GrHatchNumbData hatch;
        hatch.angle = 15.0f;
        model::MixDataStore::Of(*assembly.GetSubComponent(0))->SetOwnHatch(hatch);
        const IfComponent& inSource =
            *GetSourceDocument(*InstanceOf(*assembly.ReturnPartRebuildResult()->GetInstances()[1]))
                 ->GetModel()
                 .GetTopComponent()
                 .GetSubComponent(0);
        EXPECT_EQ(model::MixDataStore::Of(inSource)->GetOwnProperties(false), nullptr)
            << "the sub-assembly's own component is another";

        const d3doc::file::Result refused = d3doc::file::Serialise(*opened.document, bytes, 6);
        EXPECT_EQ(refused.error, d3doc::file::Error::notSavable);
        EXPECT_NE(refused.text.find(L"assembly components"), std::wstring::npos);
        ASSERT_TRUE(d3doc::file::Write(*opened.document, (folder / "given.vxa").wstring()));
    }
    d3doc::file::Opened opened = d3doc::file::Read((folder / "given.vxa").wstring());
    ASSERT_TRUE(opened.result) << opened.result.text;
    IfComponent& assembly = opened.document->GetModel().GetTopComponent();
    const BodyProperties* own =
        model::MixDataStore::Of(*assembly.GetSubComponent(1)->GetSubComponent(0))
            ->GetOwnProperties(false);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->name, L"Lower box");
    EXPECT_EQ(model::MixDataStore::Of(*assembly.GetSubComponent(1)->GetSubComponent(1))
                  ->GetOwnProperties(false),
              nullptr);
    ASSERT_TRUE(model::MixDataStore::Of(*assembly.GetSubComponent(0))->GetOwnHatch());
    EXPECT_EQ(model::MixDataStore::Of(*assembly.GetSubComponent(0))->GetOwnHatch()->angle, 15.0f);
    EXPECT_FALSE(opened.document->IsChanged());
}

TEST_F(AssemblyFile, ASourceIsChangedByFileNameOrNothingChanges)
{
    d3doc::file::Opened opened = d3doc::file::Read((folder / "top.vxa").wstring());
    ASSERT_TRUE(opened.result) << opened.result.text;
    D3Document& top = *opened.document.release();
    D3DocRegistrar::Get().Hold(top);
    IfComponent& assembly = top.GetModel().GetTopComponent();
    IfAssmComponent& instance = *InstanceOf(*assembly.ReturnPartRebuildResult()->GetInstances()[0]);
    IfComponent* before = instance.GetSourceComponent();
    const std::pair<const char*, fs::path> refused[] = {
        {"a file that is not there", folder / "none.vxp"},
        {"a file that is no document", folder / "sub"},
        {"the assembly's own file", folder / "top.vxa"},
    };
    for (const auto& [what, file] : refused) {
        EXPECT_EQ(RunLocked(controller::instance::ChangeSourceDoc(instance, file.wstring(), {})), 0)
            << what;
        EXPECT_EQ(instance.GetSourceComponent(), before) << what;
    }
    ASSERT_EQ(RunLocked(controller::instance::ChangeSourceDoc(
                  instance, (folder / "sub" / "sub.vxa").wstring(), {})),
              1);
    ASSERT_NE(instance.GetSourceComponent(), nullptr);
    EXPECT_EQ(instance.GetSourceComponent()->GetSubComponentCount(), 2u) << "the sub-assembly";
    D3DocRegistrar::Get().Release(top, true);
}

TEST_F(AssemblyFile, AFileThatWouldShowItselfIsReportedNotFollowed)
{
    // The sub-assembly's file replaced by one that shows the top assembly's file.
    d3doc::file::Opened opened = d3doc::file::Read((folder / "top.vxa").wstring());
    ASSERT_TRUE(opened.result) << opened.result.text;
    D3Document& top = *opened.document.release();
    D3DocRegistrar::Get().Hold(top);
    {
        testkit::HeldDocument loop{SysDocumentType::dt_3DAssembly};
        Insert(loop.Top(), top, MbPlacement3D());
        ASSERT_TRUE(Write(*loop, folder / "sub" / "sub.vxa"));
    }
    D3DocRegistrar::Get().Release(top, true);

    d3doc::file::Opened looped = d3doc::file::Read((folder / "top.vxa").wstring());
    ASSERT_TRUE(looped.result) << looped.result.text;
    ASSERT_EQ(looped.warnings.size(), 1u);
    EXPECT_NE(looped.warnings[0].find(L"would show itself"), std::wstring::npos)
        << looped.warnings[0];
}


// A component's placement matrix, the dismantle parameters, a local source with instances of
// its own and a deleted binding, kept by the current format and refused by the one before.
class AssemblyExtrasFile : public AssemblyFile
{
protected:
    void SetUp() override
    {
        AssemblyFile::SetUp();
        opened = d3doc::file::Read((folder / "top.vxa").wstring());
        ASSERT_TRUE(opened.document) << opened.result.text;
        IfComponent& top = Top(*opened.document);
        const std::vector<PartObject*>& listed = top.ReturnPartRebuildResult()->GetInstances();
        ASSERT_EQ(listed.size(), 2u);
        base = listed[0];
        upper = listed[1];
        turned.Rotate(MbAxis3D(MbCartPoint3D(), MbVector3D(0, 0, 1)), 0.5).Move({1, 2, 3});
        ASSERT_EQ(RunLocked(controller::component::SetPlacement(top, turned)), 1);
        params.shifts.push_back({base->GetId(), MbVector3D(0, 0, -40)});
        ASSERT_EQ(RunLocked(controller::component::SetDismantleParams(top, params)), 1);
        ASSERT_EQ(RunLocked(controller::instance::MakeInstancesLocal(top, {InstanceOf(*upper)})),
                  1);
        ASSERT_EQ(RunLocked(controller::instance::DeleteBind(top, {InstanceOf(*base)})), 1);
        saved = folder / "extras.vxa";
        ASSERT_EQ(d3doc::file::WhatFormatCannotKeep(*opened.document, 9),
                  std::vector{d3doc::file::Unkept::assemblyExtras});
        EXPECT_EQ(d3doc::file::Write(*opened.document, saved.wstring(), {}, 9).error,
                  d3doc::file::Error::notSavable);
        ASSERT_TRUE(d3doc::file::Write(*opened.document, saved.wstring()));
    }

    static IfComponent& Top(D3Document& document) { return document.GetModel().GetTopComponent(); }

    d3doc::file::Opened opened;
    PartObject* base = nullptr;
    PartObject* upper = nullptr;
    MbMatrix3D turned;
    DismantleComponentsParameters params;
    fs::path saved;
};

TEST_F(AssemblyExtrasFile, PlacementDismantleLocalSourceAndDeletedBindingReopen)
{
    const d3doc::file::Opened read = d3doc::file::Read(saved.wstring());
    ASSERT_TRUE(read.document) << read.result.text;
    EXPECT_TRUE(read.warnings.empty());
    auto* top = dynamic_cast<model::Component*>(&Top(*read.document));
    ASSERT_TRUE(top);
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 3; ++column)
            EXPECT_EQ(top->GetPlacementMatrix().El(row, column), turned.El(row, column));
    EXPECT_EQ(top->GetDismantleParams(), params);

    const std::vector<PartObject*>& listed = top->GetPart().GetInstances();
    ASSERT_EQ(listed.size(), 2u);
    const model::instance::Source& unbound = *model::instance::GetSource(*listed[0]);
    EXPECT_FALSE(unbound.top || unbound.local);
    EXPECT_TRUE(unbound.fileName.empty());
    const model::instance::Source& local = *model::instance::GetSource(*listed[1]);
    ASSERT_TRUE(local.top && local.local);
    const D3Document* copy = GetDocument(*local.top);
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->GetFileName().empty());
    const D3Document* before = GetDocument(*model::instance::GetSource(*upper)->top);
    EXPECT_EQ(model::DumpPart(copy->GetModel().GetPart()),
              model::DumpPart(before->GetModel().GetPart()));
    // The local source's own instances found their box by the name relative to the folder.
    for (const PartObject* inner : copy->GetModel().GetPart().GetInstances())
        EXPECT_TRUE(model::instance::GetSource(*inner)->top);
    EXPECT_EQ(Placements(*top), Placements(Top(*opened.document)));

    std::vector<std::byte> again, first;
    ASSERT_TRUE(d3doc::file::Serialise(*read.document, again, d3doc::file::formatVersion, folder));
    ASSERT_TRUE(d3doc::file::Serialise(*opened.document, first, d3doc::file::formatVersion, folder));
    EXPECT_EQ(again, first) << "a reopened assembly writes the same file";
}

// The file with its last section (the assemblies' extras) replaced, length and checksum made to
// match.
std::vector<std::byte> WithLastSection(std::vector<std::byte> bytes, std::size_t sectionSize,
                                       const std::vector<std::byte>& section)
{
    bytes.resize(bytes.size() - 4 - sectionSize);
    bytes.insert(bytes.end(), section.begin(), section.end());
    const std::uint64_t length = bytes.size() - d3doc::file::headerSize;
    for (std::size_t i = 0; i < 8; ++i)
        bytes[12 + i] = static_cast<std::byte>(length >> (8 * i));
    const std::uint32_t crc = Crc32(bytes);
    for (std::size_t i = 0; i < 4; ++i)
        bytes.push_back(static_cast<std::byte>(crc >> (8 * i)));
    return bytes;
}

TEST_F(AssemblyExtrasFile, DamagedSectionsAreRefusedWithNoDocument)
{
    std::vector<std::byte> bytes;
    ASSERT_TRUE(d3doc::file::Serialise(*opened.document, bytes, d3doc::file::formatVersion, folder));
    writer own;
    const std::vector<model::Component*> tops = d3doc::file::EmbodimentTops(*opened.document);
    ASSERT_EQ(tops.size(), 1u);
    ASSERT_TRUE(d3doc::file::WriteAssemblyExtras(own, {tops.begin(), tops.end()},
                                                 d3doc::file::Instances(*opened.document),
                                                 d3doc::file::formatVersion, folder));
    const std::vector<std::byte>& section = own.Bytes();
    const auto open = [&](const std::vector<std::byte>& replaced) {
        return d3doc::file::Deserialise(WithLastSection(bytes, section.size(), replaced), {},
                                        d3doc::file::formatVersion, folder);
    };
    ASSERT_TRUE(open(section).document) << "the section as written reads";

    // The section cut anywhere.
    for (std::size_t cut = 0; cut < section.size(); cut += cut < 200 ? 1 : 97)
        EXPECT_FALSE(open({section.begin(), section.begin() + std::ptrdiff_t(cut)}).document)
            << cut;

    // The local source as written, and the sections around it.
    std::vector<std::byte> local;
    ASSERT_TRUE(d3doc::file::Serialise(*GetDocument(*model::instance::GetSource(*upper)->top),
                                       local, d3doc::file::formatVersion, folder));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const auto matrix = [](writer& out, std::initializer_list<double> values) {
        for (double value : values)
            out << value;
    };
    const auto identity = [&](writer& out) {
        matrix(out, {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0});
        out.writeCount(0);
    };
    const auto oneLocal = [&](writer& out) {
        out.writeCount(1);
        out.writeCount(local.size());
        out.writeBytes(local.data(), local.size());
    };
    const auto entries = [](writer& out,
                            std::initializer_list<std::pair<std::uint32_t, std::uint32_t>> list) {
        out.writeCount(list.size());
        for (const auto& [id, number] : list)
            out << id << number;
    };
    const std::uint32_t baseId = base->GetObjectId(), upperId = upper->GetObjectId();
    const std::uint32_t none = d3doc::file::unbound;
    struct Case
    {
        const char* what;
        std::function<void(writer&)> write;
    };
    const std::vector<Case> cases = {
        {"a matrix not finite",
         [&](writer& out) {
             matrix(out, {1, 0, 0, 0, 1, 0, 0, 0, 1, nan, 0, 0});
             out.writeCount(0);
             oneLocal(out);
             entries(out, {{baseId, none}, {upperId, 0}});
         }},
        {"a singular matrix",
         [&](writer& out) {
             matrix(out, {1, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0});
             out.writeCount(0);
             oneLocal(out);
             entries(out, {{baseId, none}, {upperId, 0}});
         }},
        {"more shifts than bytes",
         [&](writer& out) {
             matrix(out, {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0});
             out.writeCount(0x7FFFFFFF);
         }},
        {"a shift of no instance",
         [&](writer& out) {
             matrix(out, {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0});
             out.writeCount(1);
             out << MbName() << 0.0 << 0.0 << 1.0;
             oneLocal(out);
             entries(out, {{baseId, none}, {upperId, 0}});
         }},
        {"a shift not finite",
         [&](writer& out) {
             matrix(out, {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0});
             out.writeCount(1);
             out << base->GetId() << 0.0 << nan << 1.0;
             oneLocal(out);
             entries(out, {{baseId, none}, {upperId, 0}});
         }},
        {"more local sources than bytes",
         [&](writer& out) {
             identity(out);
             out.writeCount(0x7FFFFFFF);
         }},
        {"a local source that is no document",
         [&](writer& out) {
             identity(out);
             out.writeCount(1);
             const std::vector<std::byte> junk(local.size(), std::byte{0x5A});
             out.writeCount(junk.size());
             out.writeBytes(junk.data(), junk.size());
             entries(out, {{baseId, none}, {upperId, 0}});
         }},
        {"no such local source",
         [&](writer& out) {
             identity(out);
             oneLocal(out);
             entries(out, {{baseId, none}, {upperId, 1}});
         }},
        {"an unbound instance not given",
         [&](writer& out) {
             identity(out);
             oneLocal(out);
             entries(out, {{upperId, 0}});
         }},
        {"an instance given twice",
         [&](writer& out) {
             identity(out);
             oneLocal(out);
             entries(out, {{baseId, none}, {baseId, none}, {upperId, 0}});
         }},
        {"no such instance",
         [&](writer& out) {
             identity(out);
             oneLocal(out);
             entries(out, {{baseId, none}, {upperId, 0}, {upperId + 1000, none}});
         }},
        {"more entries than bytes",
         [&](writer& out) {
             identity(out);
             oneLocal(out);
             out.writeCount(0x7FFFFFFF);
         }},
    };
    for (const Case& c : cases) {
        writer out;
        c.write(out);
        const d3doc::file::Opened refused = open(out.Bytes());
        EXPECT_FALSE(refused.document) << c.what;
        EXPECT_NE(refused.result.error, d3doc::file::Error::none) << c.what;
    }
    writer good;
    identity(good);
    oneLocal(good);
    entries(good, {{baseId, none}, {upperId, 0}});
    EXPECT_TRUE(open(good.Bytes()).document) << "the table's sections differ from a good one "
                                                "only where they say";
}

} // namespace
} // namespace testing_model
