// Throughput of the checked tapes on a document-like object graph: many small counted objects,
// each with a text, numbers and references to shared neighbours.
#include "basekit/RcBase.h"
#include "basekit/SPtr.h"
#include "geomix/Reader.h"
#include "geomix/TapeBase.h"
#include "geomix/TapeClass.h"
#include "geomix/Writer.h"

#include <benchmark/benchmark.h>

#include <string>
#include <typeinfo>
#include <vector>

namespace {

class BenchObject : public TapeBase, public RcBaseUnsafe
{
public:
    std::wstring name;
    double values[6] = {};
    std::vector<SPtr<BenchObject>> links;

    static BenchObject* Create() { return new BenchObject; }
    static BenchObject* Cast(TapeBase* object) { return dynamic_cast<BenchObject*>(object); }
    static void Read(reader& in, BenchObject* object)
    {
        in >> object->name;
        for (double& value : object->values)
            in >> value;
        const std::size_t count = in.readCount(1);
        for (std::size_t i = 0; i < count && in.good(); ++i)
            object->links.emplace_back(in.readObject<BenchObject>());
    }
    static void Write(writer& out, const BenchObject* object)
    {
        out << std::wstring_view(object->name);
        for (double value : object->values)
            out << value;
        out.writeCount(object->links.size());
        for (const SPtr<BenchObject>& link : object->links)
            out.writeObjectPointer(link.get());
    }
};

const TapeClass benchClass(typeid(BenchObject).name(), MbUuid{}, &BenchObject::Create,
                           &BenchObject::Cast, &BenchObject::Read, &BenchObject::Write);

// A chain of objects, each also linked to the one two steps back (already written).
std::vector<SPtr<BenchObject>> MakeObjects(std::size_t count)
{
    std::vector<SPtr<BenchObject>> objects;
    for (std::size_t i = 0; i < count; ++i) {
        SPtr<BenchObject> object(new BenchObject);
        object->name = L"Extrusion:" + std::to_wstring(i);
        for (double& value : object->values)
            value = static_cast<double>(i) * 0.5;
        if (i >= 2)
            object->links.push_back(objects[i - 2]);
        objects.push_back(object);
    }
    return objects;
}

std::vector<std::byte> WriteAll(const std::vector<SPtr<BenchObject>>& objects)
{
    writer out;
    out.writeCount(objects.size());
    for (const SPtr<BenchObject>& object : objects)
        out.writeObjectPointer(object.get());
    return out.Bytes();
}

void WriteGraph(benchmark::State& state)
{
    const auto objects = MakeObjects(static_cast<std::size_t>(state.range(0)));
    std::size_t bytes = 0;
    for (auto _ : state)
        bytes = WriteAll(objects).size();
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes * state.iterations()));
}
BENCHMARK(WriteGraph)->Arg(10000);

void ReadGraph(benchmark::State& state)
{
    const std::vector<std::byte> bytes =
        WriteAll(MakeObjects(static_cast<std::size_t>(state.range(0))));
    for (auto _ : state) {
        reader in(bytes);
        const std::size_t count = in.readCount(1);
        std::vector<SPtr<BenchObject>> objects;
        objects.reserve(count);
        for (std::size_t i = 0; i < count; ++i)
            objects.emplace_back(in.readObject<BenchObject>());
        benchmark::DoNotOptimize(objects.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes.size() * state.iterations()));
}
BENCHMARK(ReadGraph)->Arg(10000);

} // namespace
