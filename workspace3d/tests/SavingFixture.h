#pragma once
// Documents with real bodies for the saving and conversion tests: a boss extruded from a
// rectangle sketch on the XY plane, and the figures of a document's body.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>

#include <filesystem>
#include <vector>

#include "featuremodel3d/ExtrusionRecord.h"
#include "geomix/mass/MassInertiaProperties.h"
#include "modelctl3d/Feature.h"
#include "modelstore3d/D3Document.h"
#include "partmodel3d/PartDump.h"
#include "partmodel3d/PartObjectRegistrar.h"
#include "partmodel3d/Rebuild.h"
#include "profilemodel3d/SketchRecord.h"
#include "uishell/HostJournal.h"

namespace saving {

// Adds a w x h rectangle extruded `depth` up from the XY plane to the component's part.
inline void AddBoss(D3Document& document, IfComponent& component, double w, double h,
                    double depth)
{
    const auto add = [&](unsigned kind, const ParamRecord& record) {
        SPtr<PartObject> object = model::builder::impl::PartObjectRegistrar::Get().Create(
            kind, *document.GetUniqueName(), &record);
        EXPECT_EQ(controller::RunLocked(controller::feature::Add(
                      component, {object.get()}, nullptr, true,
                      controller::feature::AfterAdd::rebuild)),
                  1);
        return object;
    };
    ParamRecord sketch;
    model::sketch::SetPlacement(sketch, MbPlacement3D());
    model::sketch::SetSegment(sketch, SketchSegment::Line(1, {0, 0}, {w, 0}));
    model::sketch::SetSegment(sketch, SketchSegment::Line(2, {w, 0}, {w, h}));
    model::sketch::SetSegment(sketch, SketchSegment::Line(3, {w, h}, {0, h}));
    model::sketch::SetSegment(sketch, SketchSegment::Line(4, {0, h}, {0, 0}));
    const SPtr<PartObject> profile = add(model::sketch::kind, sketch);
    model::extrusion::Parameters boss;
    boss.profiles = {{profile->GetId(), profile->GetObjType(), {}}};
    boss.sides[0].depth = depth;
    add(model::extrusion::kind, model::extrusion::MakeRecord(boss));
}

struct Figures
{
    double volume = 0;
    double area = 0;
    std::wstring dump;
    std::vector<MbName> faceNames;
};

// The volume and area of the body of the document's current embodiment, and its part's dump.
inline Figures FiguresOf(const D3Document& document)
{
    IfComponent* top =
        document.GetTopComponent(false, document.GetEmbodiments().GetCurrentPath());
    Figures figures;
    PartRebuildResult& part = *top->ReturnPartRebuildResult();
    figures.dump = model::DumpPart(part);
    if (const SPtr<const MbSolid> body = model::rebuild::GetBodyBefore(part, nullptr)) {
        InertiaProperties properties;
        EXPECT_TRUE(MassInertiaProperties(*body, 1.0, properties));
        figures.volume = properties.volume;
        figures.area = properties.area;
        for (std::size_t i = 0; i < body->GetFacesCount(); ++i)
            figures.faceNames.push_back(body->GetFace(i)->GetName());
    }
    return figures;
}

inline std::filesystem::path TempFile(const std::string& name)
{
    // One name per test and program run: CTest runs the tests of a fixture side by side, and
    // other runs of the program may share the folder.
    std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(test.begin(), test.end(), '/', '_'); // parameterised tests
    return std::filesystem::temp_directory_path() /
           ("workspace3d_saving_" + test + "_" + std::to_string(::getpid()) + "_" + name);
}

inline std::size_t JournalCount(const std::string& kind)
{
    std::size_t count = 0;
    for (const hostjournal::Entry& entry : hostjournal::Entries())
        count += entry.kind == kind ? 1 : 0;
    return count;
}

} // namespace saving
