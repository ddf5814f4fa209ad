#pragma once
// The marking (designation) of a document or of one of its embodiments. It is kept as the text
// it was given; the fields the host's designation rules split it into (base, embodiment number,
// delimiters) are not made here.
#include <string>

namespace VariantMarkingData {
enum MakeType : int {
    mtFull = -1, // the whole marking
};
} // namespace VariantMarkingData

class VariantMarking
{
public:
    VariantMarking() = default;
    explicit VariantMarking(std::wstring text) : m_text(std::move(text)) {}

    // The text of the marking. Only the whole marking without the two formatting flags is made:
    // any other form is reported ("(type == VariantMarkingData::mtFull && !first && !second)")
    // and answered with an empty text.
    std::wstring Make(VariantMarkingData::MakeType type, bool first, bool second) const;

    bool operator==(const VariantMarking& other) const = default;

private:
    std::wstring m_text;
};
