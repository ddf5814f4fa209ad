#include "PartUndoFixture.h"

#include "partmodel3d/PartDump.h"

#include <string_view>

namespace undoredo::tests {

namespace {

using model::builder::impl::PartObjectRegistrar;

std::shared_ptr<model::KindInfo> Kind(const char* className, const wchar_t* baseName)
{
    auto kind = std::make_shared<model::KindInfo>();
    kind->className = className;
    kind->objectType = 239;
    kind->baseName = baseName;
    kind->defaults.Set("value", 0.0);
    return kind;
}

} // namespace

PartSession::PartSession()
    : top(document->GetModel().GetTopComponent()), part(document->GetModel().GetPart())
{
    auto& registrar = PartObjectRegistrar::Get();
    if (!registrar.FindClass("UndoProbe"))
        m_kinds.push_back(registrar.Register(Kind("UndoProbe", L"Probe")));
    if (!registrar.FindClass("UndoProbeCS")) {
        auto system = Kind("UndoProbeCS", L"System");
        system->objectType = 233;
        system->coordinateSystem = true;
        m_kinds.push_back(registrar.Register(system));
    }
}

SPtr<PartObject> PartSession::NewProbe(double value)
{
    ParamRecord record;
    record.Set("value", value);
    return PartObjectRegistrar::Get().CreateByClassName("UndoProbe", *document->GetUniqueName(),
                                                        &record);
}

SPtr<PartObject> PartSession::NewSystem()
{
    return PartObjectRegistrar::Get().CreateByClassName("UndoProbeCS", *document->GetUniqueName());
}

SPtr<PartObject> PartSession::NewFolder()
{
    return PartObjectRegistrar::Get().CreateByClassName("PartMacro", *document->GetUniqueName());
}

void PartSession::Step(const std::function<void()>& work)
{
    const std::unique_ptr<ISequencingOfActions> transaction = manager->BeginTransaction();
    work();
}

int PartSession::Change(controller::ModelActionPtr action)
{
    int result = 0;
    Step([&] { result = controller::RunLocked(std::move(action)); });
    return result;
}

void PartSession::Add(const std::vector<SPtr<PartObject>>& objects)
{
    std::vector<IfFeature*> features;
    for (const SPtr<PartObject>& object : objects)
        features.push_back(object.get());
    EXPECT_EQ(Change(controller::feature::Add(top, features, nullptr, true,
                                              controller::feature::AfterAdd::rebuild)),
              1);
}

std::vector<SPtr<PartObject>> PartSession::AddProbes(int count)
{
    std::vector<SPtr<PartObject>> probes;
    for (int i = 0; i < count; ++i)
        probes.push_back(NewProbe(i));
    Add(probes);
    return probes;
}

std::vector<PartObject*> PartSession::UserObjects() const
{
    std::vector<PartObject*> objects;
    for (std::size_t i = PartRebuildResult::systemObjectCount; i < part.GetCountObject(); ++i)
        objects.push_back(part.GetObject(i));
    return objects;
}

std::wstring PartSession::State() const
{
    // Drops each " error=<n>" with the " warning=<n>" after it (a regular expression would cost
    // most of the property test's time).
    const std::wstring dump = model::DumpPart(part);
    std::wstring state;
    state.reserve(dump.size());
    const auto skipField = [&dump](std::size_t at, std::wstring_view field) {
        if (dump.compare(at, field.size(), field) != 0)
            return at;
        std::size_t end = at + field.size();
        const std::size_t digits = dump.find_first_not_of(L"0123456789", end);
        end = digits == std::wstring::npos ? dump.size() : digits;
        return end > at + field.size() ? end : at;
    };
    for (std::size_t at = 0; at < dump.size();) {
        std::size_t next = skipField(at, L" error=");
        if (next != at)
            while (true) {
                const std::size_t warning = skipField(next, L" warning=");
                if (warning == next)
                    break;
                next = warning;
            }
        if (next == at)
            state += dump[at++];
        else
            at = next;
    }
    return state;
}

std::wstring PartSession::Order() const
{
    std::wstring out;
    for (std::size_t i = PartRebuildResult::systemObjectCount; i < part.GetCountObject(); ++i)
        out += (out.empty() ? L"" : L",") + std::wstring(part.GetObject(i)->GetFeatureName());
    return out;
}

double PartSession::Value(const PartObject& probe) const
{
    const double* value = probe.GetRecord().GetAs<double>("value");
    return value ? *value : -1;
}

} // namespace undoredo::tests
