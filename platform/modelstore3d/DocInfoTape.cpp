#include "modelstore3d/DocInfoTape.h"

#include <map>
#include <vector>

#include "filemodel/VexlorDocInfo.h"
#include "geomix/Reader.h"
#include "geomix/Writer.h"

namespace d3doc::file {

namespace {

// The fewest bytes a regime takes (its key and an empty name), and a protection.
constexpr std::size_t minRegimeSize = 12;
constexpr std::size_t minProtectionSize =
    8 + PasswordHolder::saltSize + PasswordHolder::hashSize + 4 + 1;

} // namespace

bool HoldsDocInfo(const VexlorDocInfo& info)
{
    return !info.GetReadingRegimes().IsDefault() ||
           !info.GetPasswordHolder().GetProtections().empty();
}

void WriteDocInfo(writer& out, const VexlorDocInfo& info)
{
    const ReadingRegimes& regimes = info.GetReadingRegimes();
    out.writeCount(regimes.Count());
    for (std::size_t i = 0; i < regimes.Count(); ++i)
        out << regimes.Get(i)->key << std::wstring_view(regimes.Get(i)->name);
    out << static_cast<std::uint32_t>(regimes.Current()) << regimes.GetNextKey();
    const auto& protections = info.GetPasswordHolder().GetProtections();
    out.writeCount(protections.size());
    for (const auto& [key, protection] : protections) {
        out << key;
        out.writeBytes(protection.salt.data(), protection.salt.size());
        out.writeBytes(protection.hash.data(), protection.hash.size());
        out << protection.iterations << protection.standard;
    }
}

Result ReadDocInfo(reader& in, VexlorDocInfo& info)
{
    const Result malformed{Error::damaged, L"its component sets or their passwords are malformed"};
    std::vector<ReadingRegime> regimes(in.readCount(minRegimeSize));
    for (ReadingRegime& regime : regimes)
        in >> regime.key >> regime.name;
    std::uint32_t current = 0;
    double nextKey = 0;
    in >> current >> nextKey;
    std::map<double, PasswordHolder::Protection> protections;
    const std::size_t count = in.readCount(minProtectionSize);
    for (std::size_t i = 0; i < count && in.good(); ++i) {
        double key = 0;
        PasswordHolder::Protection protection;
        in >> key;
        in.readBytes(protection.salt.data(), protection.salt.size());
        in.readBytes(protection.hash.data(), protection.hash.size());
        in >> protection.iterations >> protection.standard;
        if (!in.good())
            break;
        if (protection.iterations == 0 || protection.iterations > PasswordHolder::maxIterations ||
            !protections.emplace(key, protection).second)
            return malformed;
    }
    if (!in.good())
        return {Error::damaged, L"its content ends too early"};
    ReadingRegimes restored;
    if (!restored.Restore(std::move(regimes), current, nextKey))
        return malformed;
    for (const auto& [key, protection] : protections) {
        ReadingRegime probe;
        probe.key = key;
        if (!restored.Find(probe, nullptr))
            return malformed;
    }
    info.GetReadingRegimes() = std::move(restored);
    info.GetPasswordHolder().SetProtections(std::move(protections));
    return {};
}

} // namespace d3doc::file
