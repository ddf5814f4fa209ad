#include "modelstore3d/IfVexlorRWModel.h"

#include <algorithm>
#include <map>
#include <string>
#include <variant>

namespace {

using EntryKey = std::variant<std::wstring, std::uint32_t>;

class MemoryRWModel final : public IfVexlorRWModel, public IfCatalog_W, public IfCatalog_R
{
public:
    IfCatalog_W& GetWritingCatalog() override { return *this; }
    const IfCatalog_R& GetReadingCatalog() const override { return *this; }

    writer* CreateEntry(std::wstring_view name, const VersionContainer& versions) override
    {
        if (name.empty()) {
            m_refused = true;
            return nullptr;
        }
        return Create(EntryKey(std::wstring(name)), versions);
    }
    writer* CreateEntry(std::uint32_t number, const VersionContainer& versions) override
    {
        return Create(EntryKey(number), versions);
    }

    std::unique_ptr<reader> OpenEntry(std::wstring_view name) const override
    {
        return Open(EntryKey(std::wstring(name)));
    }
    std::unique_ptr<reader> OpenEntry(std::uint32_t number) const override
    {
        return Open(EntryKey(number));
    }

    bool good() const override
    {
        return !m_refused && std::all_of(m_entries.begin(), m_entries.end(),
                                         [](const auto& entry) { return entry.second->good(); });
    }

private:
    writer* Create(EntryKey key, const VersionContainer& versions)
    {
        auto& slot = m_entries[std::move(key)];
        slot = std::make_unique<writer>(versions);
        return slot.get();
    }

    std::unique_ptr<reader> Open(const EntryKey& key) const
    {
        const auto found = m_entries.find(key);
        if (found == m_entries.end())
            return nullptr;
        const writer& written = *found->second;
        return std::make_unique<reader>(written.Bytes(), written.GetVersionsContainer());
    }

    std::map<EntryKey, std::unique_ptr<writer>> m_entries;
    bool m_refused = false;
};

} // namespace

std::unique_ptr<IfVexlorRWModel> CreateVexlorRWModel()
{
    return std::make_unique<MemoryRWModel>();
}
