#pragma once
// The application's reference book of materials: name, density (g/cm3) and hatch of each,
// read from the book's data file, materials.txt beside the program (GetSystemFirstLibsPath),
// when first asked for. The file holds one material a line: name; density; hatch style id;
// hatch angle in degrees; hatch step. A line that does not read so is left out and counted.
//
// The choices a person makes from the book go through the host journal: the kind
// "materialBook" for the book, "materialFromFile" for a material file's list. The scripted
// answer is the name chosen; an empty answer removes the material (book only); no answer, or a
// name the book does not hold, is a cancel.
#include <optional>
#include <string>
#include <vector>

namespace materials {

struct MaterialRecord
{
    std::wstring name;
    double density = 0.0; // g/cm3
    int hatchStyle = 0;
    double hatchAngle = 45.0;
    double hatchStep = 2.0;

    bool operator==(const MaterialRecord&) const = default;
};

class Book
{
public:
    // The book read from the file; empty when the file cannot be read.
    static Book Load(const std::wstring& path);
    // The application's book, read once from materials.txt beside the program.
    static const Book& Get();

    const std::vector<MaterialRecord>& GetRecords() const { return m_records; }
    const MaterialRecord* Find(const std::wstring& name) const;
    // Lines of the file that did not read as a material.
    std::size_t GetBadLines() const { return m_badLines; }
    const std::wstring& GetPath() const { return m_path; }

private:
    std::vector<MaterialRecord> m_records;
    std::size_t m_badLines = 0;
    std::wstring m_path;
};

// The person chooses from the book, starting from the current material's name.
struct BookChoice
{
    bool clear = false;                  // the material is to be removed
    std::optional<MaterialRecord> chosen; // the material chosen
};
std::optional<BookChoice> ChooseMaterialFromBook(const std::wstring& current);

// The host's dialog of the materials of a file: answers whether the person chose one, and then
// its density, name, the file it comes from and its index there.
bool ShowMatPropertyFromFileDlg(double& density, void* parent, std::wstring& name,
                                std::wstring& file, int& index);

} // namespace materials
