#include "uishell/MaterialBook.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "basekit/SystemPaths.h"
#include "basekit/Utf8.h"
#include "uishell/HostJournal.h"

namespace materials {

namespace {

std::string Trim(std::string text)
{
    const auto first = text.find_first_not_of(" \t\r");
    const auto last = text.find_last_not_of(" \t\r");
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

template <class T>
bool Number(const std::string& text, T& value)
{
    const std::string t = Trim(text);
    const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), value);
    return error == std::errc() && end == t.data() + t.size();
}

std::optional<MaterialRecord> ReadLine(const std::string& line)
{
    std::vector<std::string> fields;
    std::stringstream in(line);
    for (std::string field; std::getline(in, field, ';');)
        fields.push_back(field);
    MaterialRecord record;
    if (fields.size() != 5 || Trim(fields[0]).empty() || !Number(fields[1], record.density) ||
        record.density <= 0.0 || !Number(fields[2], record.hatchStyle) ||
        !Number(fields[3], record.hatchAngle) || !Number(fields[4], record.hatchStep))
        return std::nullopt;
    record.name = strings::FromUtf8(Trim(fields[0]));
    return record;
}

} // namespace

Book Book::Load(const std::wstring& path)
{
    Book book;
    book.m_path = path;
    std::ifstream file(strings::ToUtf8(path));
    for (std::string line; std::getline(file, line);) {
        const std::string text = Trim(line);
        if (text.empty() || text.front() == '#')
            continue;
        if (auto record = ReadLine(text))
            book.m_records.push_back(std::move(*record));
        else
            ++book.m_badLines;
    }
    return book;
}

const Book& Book::Get()
{
    static const Book book = Load(GetSystemFirstLibsPath() + L"/materials.txt");
    return book;
}

const MaterialRecord* Book::Find(const std::wstring& name) const
{
    for (const MaterialRecord& record : m_records)
        if (record.name == name)
            return &record;
    return nullptr;
}

std::optional<BookChoice> ChooseMaterialFromBook(const std::wstring& current)
{
    hostjournal::Record("materialBook", current);
    const std::optional<std::wstring> answer = hostjournal::NextAnswer("materialBook");
    if (!answer)
        return std::nullopt;
    if (answer->empty())
        return BookChoice{true, std::nullopt};
    const MaterialRecord* record = Book::Get().Find(*answer);
    if (!record)
        return std::nullopt;
    return BookChoice{false, *record};
}

bool ShowMatPropertyFromFileDlg(double& density, void*, std::wstring& name, std::wstring& file,
                                int& index)
{
    hostjournal::Record("materialFromFile", name);
    const std::optional<std::wstring> answer = hostjournal::NextAnswer("materialFromFile");
    const Book& book = Book::Get();
    const MaterialRecord* record = answer ? book.Find(*answer) : nullptr;
    if (!record)
        return false;
    density = record->density;
    name = record->name;
    file = book.GetPath();
    index = static_cast<int>(record - book.GetRecords().data());
    return true;
}

} // namespace materials
