#include "workspace3d/tests/SavingFixture.h"

#include <fstream>

#include "featuremodel3d/ImportedBodyRecord.h"
#include "modelctl3d/Embodiments.h"
#include "modelstore3d/D3DocRegistrar.h"
#include "modelstore3d/DocumentFile.h"
#include "modelstore3d/VarVariantsHolder.h"
#include "partmodel3d/mass/MixDataStore.h"
#include "prefstore/CfgOpt3D.h"
#include "prodmeta/ProductReferences.h"
#include "testkit/HeldDocument.h"
#include "workspace3d/Editor/ConvertD3Document.h"
#include "workspace3d/Editor/CreateD3DocEditor.h"
#include "workspace3d/Editor/D3AssemblyEditor.h"

namespace {

using saving::FiguresOf;
using saving::TempFile;

class DocumentSavingTest : public ::testing::Test
{
protected:
    DocumentSavingTest()
    {
        hostjournal::Clear();
        saving::AddBoss(*part, part.Top(), 10, 20, 5);
    }
    ~DocumentSavingTest() override
    {
        hostjournal::Clear();
        for (const auto& file : files)
            std::filesystem::remove(file);
    }

    std::filesystem::path File(const std::string& name)
    {
        files.push_back(TempFile(name));
        std::filesystem::remove(files.back());
        return files.back();
    }
    static d3doc::file::Opened Reopen(const std::filesystem::path& file)
    {
        return d3doc::file::Read(file.wstring());
    }

    testkit::HeldDocument part{SysDocumentType::dt_3DPart};
    std::vector<std::filesystem::path> files;
};

TEST_F(DocumentSavingTest, APartConvertedToAnAssemblyKeepsItsModel)
{
    const saving::Figures before = FiguresOf(*part);
    ASSERT_NEAR(before.volume, 1000, 1e-6);
    const auto file = File("to_assembly.vxa");
    const SPtr<D3AssemblyEditor> editor = SPtr<D3AssemblyEditor>::Adopt(
        ConvertD3DocumentToOtherType(*part, file.wstring().c_str(),
                                     SysDocumentType::dt_3DAssembly, false, false));
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->GetD3Document()->GetDocumentType(), SysDocumentType::dt_3DAssembly);
    EXPECT_EQ(editor->GetD3Document()->GetFileName(), file.wstring());
    EXPECT_EQ(part->GetDocumentType(), SysDocumentType::dt_3DPart);

    const d3doc::file::Opened reopened = Reopen(file);
    ASSERT_TRUE(reopened.document);
    EXPECT_EQ(reopened.document->GetDocumentType(), SysDocumentType::dt_3DAssembly);
    const saving::Figures after = FiguresOf(*reopened.document);
    EXPECT_NEAR(after.volume, before.volume, 1e-9);
    EXPECT_NEAR(after.area, before.area, 1e-9);
    EXPECT_EQ(after.dump, before.dump);
}

TEST_F(DocumentSavingTest, ConversionsThatAreRefusedWriteNothing)
{
    const auto same = File("same.vxp");
    EXPECT_EQ(ConvertD3DocumentToOtherType(*part, same.wstring().c_str(),
                                           SysDocumentType::dt_3DPart, false, false),
              nullptr);
    EXPECT_FALSE(std::filesystem::exists(same));

    // An assembly to a part: the save-as options are asked, and cancelled.
    testkit::HeldDocument assembly(SysDocumentType::dt_3DAssembly);
    const auto cancelled = File("cancelled.vxp");
    EXPECT_EQ(ConvertD3DocumentToOtherType(*assembly, cancelled.wstring().c_str(),
                                           SysDocumentType::dt_3DPart, false, false),
              nullptr);
    EXPECT_EQ(saving::JournalCount("saveAsOptions"), 1u);
    EXPECT_TRUE(GetCfgOpt3D().saveAsOptions.IsDetail()) << "the settings ask a part's options";
    EXPECT_FALSE(std::filesystem::exists(cancelled));
}

TEST_F(DocumentSavingTest, TheCurrentEmbodimentOfAnAssemblyBecomesAPart)
{
    testkit::HeldDocument assembly(SysDocumentType::dt_3DAssembly);
    saving::AddBoss(*assembly, assembly.Top(), 1, 1, 1);
    const std::optional<MbPath> path = assembly->AddEmbodiment({}, L"-01");
    ASSERT_TRUE(path);
    IfComponent* variant = assembly->GetTopComponent(false, *path);
    saving::AddBoss(*assembly, *variant, 4, 5, 6);
    ASSERT_EQ(controller::RunLocked(controller::embodyment::SetCurrent(*assembly, *path)), 1);

    hostjournal::Script("saveAsOptions", L"1");
    const auto file = File("from_embodiment.vxp");
    ASSERT_TRUE(assembly->GetDocInfo()->IsNew());
    const SPtr<D3AssemblyEditor> editor = SPtr<D3AssemblyEditor>::Adopt(
        ConvertD3DocumentToOtherType(*assembly, file.wstring().c_str(),
                                     SysDocumentType::dt_3DPart, true, false));
    ASSERT_TRUE(editor);
    EXPECT_TRUE(assembly->GetDocInfo()->IsNew()) << "a new source stays new";

    // The history is deleted: the part holds its body as built, with the same figures and face
    // names, and so does the file.
    const saving::Figures source = FiguresOf(*assembly);
    ASSERT_NEAR(source.volume, 120, 1e-6);
    const d3doc::file::Opened reopened = Reopen(file);
    ASSERT_TRUE(reopened.document);
    EXPECT_EQ(reopened.document->GetDocumentType(), SysDocumentType::dt_3DPart);
    EXPECT_EQ(reopened.document->GetEmbodiments().GetRoot().children.size(), 0u);
    for (const D3Document* document : {editor->GetD3Document(), reopened.document.get()}) {
        const saving::Figures converted = FiguresOf(*document);
        EXPECT_NEAR(converted.volume, source.volume, 1e-6);
        EXPECT_NEAR(converted.area, source.area, 1e-6);
        EXPECT_EQ(converted.faceNames, source.faceNames);
        std::vector<unsigned> kinds;
        for (const SPtr<PartObject>& object :
             document->GetTopComponent(false)->ReturnPartRebuildResult()->GetObjects())
            if (!object->IsPredefined())
                kinds.push_back(object->GetKind().kind);
        EXPECT_EQ(kinds, std::vector<unsigned>{model::imported::kind});
    }
}

TEST_F(DocumentSavingTest, AnEarlierVersionIsReadByItsReaderOrRefusedWithAMessage)
{
    const SPtr<D3AssemblyEditor> editor = SPtr<D3AssemblyEditor>::Adopt(CreateD3DocEditor(part.get()));
    const auto file = File("earlier.vxp");
    ASSERT_TRUE(editor->LtSaveDocument(file.wstring().c_str(), 0, 0, SaveDocumentVersion{3}));
    const d3doc::file::Opened earlier = d3doc::file::Read(file.wstring(), 3);
    ASSERT_TRUE(earlier.document);
    EXPECT_NEAR(FiguresOf(*earlier.document).volume, 1000, 1e-6);

    // Mass-inertia units that format 3 cannot keep: refused with a message, the file kept.
    const auto size = std::filesystem::file_size(file);
    SSArray<unsigned> reasons;
    EXPECT_FALSE(editor->IsNeedConvertToSavePrevious(reasons, SaveDocumentVersion{3}));
    model::MixDataStore::Of(part.Top())
        ->SetUnits(meta::measure_units::metre, meta::measure_units::kilogram);
    EXPECT_TRUE(editor->IsNeedConvertToSavePrevious(reasons, SaveDocumentVersion{3}));
    EXPECT_EQ(reasons.Count(), 1u);
    EXPECT_EQ(reasons[0], static_cast<unsigned>(d3doc::file::Unkept::mixData));
    EXPECT_FALSE(editor->IsNeedConvertToSavePrevious(reasons, SaveDocumentVersion{4}));
    EXPECT_FALSE(editor->LtSaveDocument(file.wstring().c_str(), 0, 0, SaveDocumentVersion{3}));
    ASSERT_EQ(saving::JournalCount("messageBox"), 1u);
    EXPECT_NE(hostjournal::Entries().back().text.find(L"format 3"), std::wstring::npos);
    EXPECT_EQ(std::filesystem::file_size(file), size);

    // The current format keeps them; the earlier reader refuses that file clearly.
    ASSERT_TRUE(editor->LtSaveDocument(file.wstring().c_str(), 0, 0, SaveDocumentVersion::current));
    const d3doc::file::Opened refused = d3doc::file::Read(file.wstring(), 3);
    EXPECT_EQ(refused.result.error, d3doc::file::Error::newerFormat);
}

TEST_F(DocumentSavingTest, AnUnwritableTargetLeavesTheOldFile)
{
    const SPtr<D3AssemblyEditor> editor = SPtr<D3AssemblyEditor>::Adopt(CreateD3DocEditor(part.get()));
    const auto missingFolder = TempFile("no_such_folder") / "part.vxp";
    EXPECT_FALSE(editor->LtSaveDocument(missingFolder.wstring().c_str(), 0, 0,
                                        SaveDocumentVersion::current));
    EXPECT_EQ(saving::JournalCount("messageBox"), 1u);
    EXPECT_TRUE(part->GetFileName().empty());
}

TEST_F(DocumentSavingTest, AnEmbodimentIsSavedByTheExtensionOfItsName)
{
    const SPtr<D3AssemblyEditor> editor = SPtr<D3AssemblyEditor>::Adopt(CreateD3DocEditor(part.get()));
    VarVariantsHolder main(*part, VariantMarking(), nullptr, MbPath());
    struct Case
    {
        const char* name;
        bool saved;
        bool written;
        SysDocumentType type;
    };
    for (const Case& c : {Case{"embodiment.vxp", true, true, SysDocumentType::dt_3DPart},
                          Case{"embodiment.vxa", true, true, SysDocumentType::dt_3DAssembly},
                          Case{"embodiment.GEOMIX", false, true, SysDocumentType{0}},
                          Case{"embodiment", false, false, SysDocumentType{0}}}) {
        SCOPED_TRACE(c.name);
        const std::wstring name = File(c.name).wstring();
        D3Document* saved = editor->EmbodymentSave(main, &name);
        EXPECT_EQ(saved != nullptr, c.saved);
        EXPECT_EQ(std::filesystem::exists(name), c.written);
        if (c.written && !saved)
            EXPECT_GT(std::filesystem::file_size(name), 0u) << "exported";
        if (!saved)
            continue;
        EXPECT_EQ(saved->GetDocumentType(), c.type);
        EXPECT_EQ(saved->GetFileName(), name);
        const d3doc::file::Opened reopened = Reopen(name);
        ASSERT_TRUE(reopened.document);
        EXPECT_EQ(reopened.document->GetDocumentType(), c.type);
        EXPECT_NEAR(FiguresOf(*reopened.document).volume, 1000, 1e-6);
        if (!D3DocRegistrar::Get().Release(*saved, false))
            delete saved;
    }
    // The export in the kernel's format had nothing to tell.
    EXPECT_EQ(saving::JournalCount("messageBox"), 0u);
}

TEST_F(DocumentSavingTest, AnEmbodimentSavedWithoutANameTakesTheOneTheUserPicks)
{
    const SPtr<D3AssemblyEditor> editor = SPtr<D3AssemblyEditor>::Adopt(CreateD3DocEditor(part.get()));
    const auto own = File("own.vxp");
    ASSERT_TRUE(editor->LtSaveDocument(own.wstring().c_str(), 0, 0, SaveDocumentVersion::current));
    const auto picked = File("picked.vxp");
    // The document's own file is in work: refused, and the dialog asks again.
    hostjournal::Script("selectFile", own.wstring());
    hostjournal::Script("selectFile", picked.wstring());
    VarVariantsHolder main(*part, VariantMarking(), nullptr, MbPath());
    D3Document* saved = editor->EmbodymentSave(main, nullptr);
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->GetFileName(), picked.wstring());
    EXPECT_EQ(saving::JournalCount("selectFile"), 2u);
    if (!D3DocRegistrar::Get().Release(*saved, false))
        delete saved;

    // A cancelled dialog saves nothing.
    EXPECT_EQ(editor->EmbodymentSave(main, nullptr), nullptr);

    D3Document* direct = editor->LtEmbodymentSave(*part, {}, File("direct.vxp").wstring().c_str(),
                                                  false);
    ASSERT_NE(direct, nullptr);
    EXPECT_TRUE(D3DocRegistrar::Get().IsRegistered(*direct));
    if (!D3DocRegistrar::Get().Release(*direct, false))
        delete direct;
}

} // namespace

TEST_F(DocumentSavingTest, BeforeASaveAsReferencesToTheOwnFileBecomeLocal)
{
    const SPtr<D3AssemblyEditor> editor = SPtr<D3AssemblyEditor>::Adopt(CreateD3DocEditor(part.get()));
    const auto file = File("revised.vxp");
    ASSERT_TRUE(editor->LtSaveDocument(file.wstring().c_str(), 0, 0, SaveDocumentVersion::current));
    IfMetaProductData& data = part->GetProductData();
    ASSERT_TRUE(data.Create(7, ProductInfObj::userKind));
    ASSERT_TRUE(data.SetProperties(7, {{L"mass", L"3"},
                                       {L"copy", L"=[" + file.wstring() + L"]7:mass"}}));

    editor->ReviseDocumentForSaveAs();

    EXPECT_EQ(GetReferenceText(*data.Find(7), L"copy"), L"7:mass");
}
