#include "TestRegistrations.h"

#include "ExtrudeOnFaceCommand.h"
#include "TestMainProcess.h"

namespace cmdframe3d_tests {

ProbeCommand::ProbeCommand(PrProcess* parent, unsigned id, const LcLocData* start)
    : PrProcess(parent, id, nullptr), startObject(start ? start->object : nullptr)
{
    Made().push_back(id);
}

std::vector<unsigned>& ProbeCommand::Made()
{
    static std::vector<unsigned> made;
    return made;
}

namespace {

PrProcess* MakeProbe(unsigned id, PrProcess* parent, LcLocData* start)
{
    return new ProbeCommand(parent, id, start);
}

// The nested main process, made as a group library's factory makes its main process.
PrMainProcess& MakeNestedMain(PrProcess* parent)
{
    dst::ProcessBuilder builder;
    dst::BaseProcessRegistrator::AddRegistredProcesses(nestedMainId, builder);
    return *new BaseMainProcess3D<PrMainProcess>(
        parent, nestedMainId, ResourceModuleHandle(L"cmdframe3d_tests"),
        builder.BuildDynamicStateTable(BaseMainProcess3D<PrMainProcess>::InitOperation()));
}

const dst::BaseProcessRegistrator
    extrude(ExtrudeOnFace::id, dst::CommandFactory([](PrProcess* parent, LcLocData*) -> PrProcess* {
                auto* main = dynamic_cast<TestMain*>(parent);
                return main && main->GetEditor() ? new ExtrudeOnFace(parent, *main->GetEditor())
                                                 : nullptr;
            }));
const dst::BaseProcessRegistrator probe(64992, dst::CommandFactory([](PrProcess* p, LcLocData* d) {
                                            return MakeProbe(64992, p, d);
                                        }));
const dst::BaseProcessRegistrator
    nothing(64993,
            dst::CommandFactory([](PrProcess*, LcLocData*) -> PrProcess* { return nullptr; }));
const dst::BaseTabbedPrRegistrator
    wrongKind(64994,
              dst::TabbedFactory([](PrProcess*, ProcessTabData&, LcLocData*,
                                    SPtr<IfSomething>) -> PrProcess* { return nullptr; }),
              dst::ObjectPredicate([](const IfSomething*, const PrMainProcess&) { return false; }));
const dst::BaseProcessRegistrator nested(nestedMainId, dst::MainFactory(&MakeNestedMain));
const dst::BaseProcessRegistrator nestedProbe(64997,
                                              dst::CommandFactory([](PrProcess* p, LcLocData* d) {
                                                  return MakeProbe(64997, p, d);
                                              }));

} // namespace
} // namespace cmdframe3d_tests
