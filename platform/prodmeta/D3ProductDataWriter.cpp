#include "prodmeta/D3ProductDataWriter.h"

#include <cstdint>
#include <istream>
#include <optional>
#include <ostream>
#include <string_view>

namespace {

std::wstring Quoted(std::wstring_view text)
{
    std::wstring out = L"\"";
    for (wchar_t c : text) {
        if (c == L'\n') {
            out += L"\\n";
            continue;
        }
        if (c == L'"' || c == L'\\')
            out += L'\\';
        out += c;
    }
    return out + L"\"";
}

// One line of the text, consumed from the front as it is parsed.
class Line
{
public:
    explicit Line(std::wstring_view text) : m_rest(text) {}

    bool Word(std::wstring_view word)
    {
        SkipSpaces();
        if (m_rest.substr(0, word.size()) != word)
            return false;
        m_rest.remove_prefix(word.size());
        return true;
    }
    std::optional<std::wstring> QuotedText()
    {
        SkipSpaces();
        if (m_rest.empty() || m_rest.front() != L'"')
            return std::nullopt;
        std::wstring text;
        for (std::size_t i = 1; i < m_rest.size(); ++i) {
            wchar_t c = m_rest[i];
            if (c == L'"') {
                m_rest.remove_prefix(i + 1);
                return text;
            }
            if (c == L'\\') {
                if (++i == m_rest.size())
                    return std::nullopt;
                c = m_rest[i] == L'n' ? L'\n' : m_rest[i];
            }
            text += c;
        }
        return std::nullopt;
    }
    std::optional<UniqueMetaObjectKey> Key()
    {
        SkipSpaces();
        UniqueMetaObjectKey key = 0;
        std::size_t digits = 0;
        for (; digits < m_rest.size() && m_rest[digits] >= L'0' && m_rest[digits] <= L'9';
             ++digits) {
            const UniqueMetaObjectKey next = key * 10 + (m_rest[digits] - L'0');
            if (next / 10 != key)
                return std::nullopt;
            key = next;
        }
        if (digits == 0)
            return std::nullopt;
        m_rest.remove_prefix(digits);
        return key;
    }
    bool AtEnd()
    {
        SkipSpaces();
        return m_rest.empty();
    }

private:
    void SkipSpaces()
    {
        while (!m_rest.empty() && m_rest.front() == L' ')
            m_rest.remove_prefix(1);
    }

    std::wstring_view m_rest;
};

} // namespace

void D3ProductDataWriter::Write(const IfMetaProductData& data, const std::wstring& name,
                                std::wostream& out) const
{
    out << L"metadata " << Quoted(name) << L"\n";
    const auto properties = [&out](const PropertyTree& tree, const wchar_t* indent) {
        for (const auto& [property, value] : tree)
            out << indent << Quoted(property) << L" = " << Quoted(value) << L"\n";
    };
    for (const auto& [key, object] : data.GetObjects()) {
        out << L"object " << key << L"\n";
        if (object.kind != 0)
            out << L"  kind " << object.kind << L"\n";
        if (object.materialAsName)
            out << L"  material-as-name\n";
        for (std::uint32_t style : object.spUsed)
            out << L"  sp-used " << style << L"\n";
        if (object.part) {
            out << L"  part " << (object.part->counted ? 1 : 0);
            if (object.part->revealedFrom)
                out << L" " << Quoted(*object.part->revealedFrom);
            out << L"\n";
        }
        properties(object.properties, L"  ");
        for (const ProductInfItem& item : object.items) {
            out << L"  item " << Quoted(item.name) << L"\n";
            properties(item.value, L"    ");
        }
        out << L"end\n";
    }
}

bool ReadMetaProductData(IfMetaProductData& data, std::wistream& in, std::wstring& messages)
{
    IfMetaProductData read;
    std::optional<ProductInfObj> open;
    bool headerRead = false;
    std::wstring text;
    for (std::size_t number = 1; std::getline(in, text); ++number) {
        Line line(text);
        const auto fail = [&](const wchar_t* what) {
            messages = L"line " + std::to_wstring(number) + L": " + what;
            return false;
        };
        if (!headerRead) {
            if (!line.Word(L"metadata") || !line.QuotedText() || !line.AtEnd())
                return fail(L"not product metadata");
            headerRead = true;
        } else if (open) {
            if (line.Word(L"end")) {
                if (!line.AtEnd() || !read.Add(std::move(*open)))
                    return fail(L"bad or repeated object");
                open.reset();
                continue;
            }
            if (line.Word(L"kind")) {
                const std::optional<UniqueMetaObjectKey> kind = line.Key();
                if (!kind || *kind > 0x7FFFFFFF || !line.AtEnd())
                    return fail(L"bad kind");
                open->kind = static_cast<int>(*kind);
                continue;
            }
            if (line.Word(L"material-as-name")) {
                if (!line.AtEnd())
                    return fail(L"bad material flag");
                open->materialAsName = true;
                continue;
            }
            if (line.Word(L"sp-used")) {
                const std::optional<UniqueMetaObjectKey> style = line.Key();
                if (!style || *style > 0xFFFFFFFF || !line.AtEnd())
                    return fail(L"bad style");
                open->spUsed.insert(static_cast<std::uint32_t>(*style));
                continue;
            }
            if (line.Word(L"part")) {
                const std::optional<UniqueMetaObjectKey> counted = line.Key();
                ProductPart part;
                if (!line.AtEnd())
                    part.revealedFrom = line.QuotedText();
                if (!counted || *counted > 1 || open->part || !line.AtEnd())
                    return fail(L"bad product part");
                part.counted = *counted == 1;
                open->part = std::move(part);
                continue;
            }
            if (line.Word(L"item")) {
                const std::optional<std::wstring> name = line.QuotedText();
                if (!name || !line.AtEnd())
                    return fail(L"bad item");
                for (const ProductInfItem& item : open->items)
                    if (item.name == *name)
                        return fail(L"repeated item");
                open->items.push_back({*name, {}});
                continue;
            }
            // Properties after an item line are the item's.
            PropertyTree& tree = open->items.empty() ? open->properties : open->items.back().value;
            const auto property = line.QuotedText();
            std::optional<std::wstring> value;
            if (property && line.Word(L"="))
                value = line.QuotedText();
            if (!value || !line.AtEnd() || !tree.emplace(*property, *value).second)
                return fail(L"bad or repeated property");
        } else {
            const std::optional<UniqueMetaObjectKey> key =
                line.Word(L"object") ? line.Key() : std::nullopt;
            if (!key || !line.AtEnd())
                return fail(L"an object expected");
            open = ProductInfObj{};
            open->key = *key;
        }
    }
    if (!headerRead || open) {
        messages = L"the text ends too early";
        return false;
    }
    data.Swap(read);
    return true;
}
