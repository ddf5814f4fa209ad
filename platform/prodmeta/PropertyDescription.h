#pragma once
// The host's descriptions of product properties: what a report, a bill of materials or a
// variant table column can read or write of a document. A description has an id, a name, a type
// number (the system type below 1000, a document's own additional property from 1000 on), the
// kind of value it takes (0 real, 1 integer, 2 text) with optional limits, and whether it is a
// model variable's. System descriptions are fixed; a document keeps its additional ones in an
// AdditionalPropertyTypeCache (VexlorDocument::GetAdditionalPropertyTypeCache).
#include <memory>
#include <string>
#include <vector>

#include "prodmeta/SimplePropVal.h"

class IfPropertyDescription
{
public:
    enum ValueKind : int { realValue = 0, integerValue = 1, textValue = 2 };

    struct Data
    {
        unsigned id = 0;
        std::wstring name;
        int type = 0;
        ValueKind valueKind = textValue;
        double lower = 0;
        double upper = 0;
        bool variable = false;
        // A variable property that a person may also give outside the variable (the second
        // flag of the host's descriptions).
        bool alsoByHand = false;
    };

    explicit IfPropertyDescription(Data data) : m_data(std::move(data)) {}

    unsigned GetId() const { return m_data.id; }
    const std::wstring& GetName() const { return m_data.name; }
    int GetTypeNumber() const { return m_data.type; }
    ValueKind GetValueKind() const { return m_data.valueKind; }
    double GetLower() const { return m_data.lower; }
    double GetUpper() const { return m_data.upper; }
    bool IsVariable() const { return m_data.variable; }
    bool IsAlsoByHand() const { return m_data.alsoByHand; }
    // Whether the value can be written to the property: a number kind takes nothing, a number
    // or a text that is one; a text kind takes anything.
    bool CanTake(const SimplePropVal& value) const;

private:
    Data m_data;
};

// The system description of the type (2: name, 4: designation, 10: density, 13: position,
// 27: level, 28: number in the structure, 29: note); null for a type the host does not define.
// `withName` is kept for the callers' form; the descriptions always carry their names.
const IfPropertyDescription* GetSystemPropertyType(int type, bool withName = true);

// A document's additional property types, numbered from 1000 in the order declared.
class AdditionalPropertyTypeCache
{
public:
    static constexpr int firstType = 1000;

    const IfPropertyDescription* FindByName(const std::wstring& name) const;
    const IfPropertyDescription* FindById(unsigned id) const;
    // Declares a type of that name; the one there already when the name is taken.
    const IfPropertyDescription* Insert(IfPropertyDescription::Data data);
    std::size_t Count() const { return m_types.size(); }

private:
    std::vector<std::unique_ptr<IfPropertyDescription>> m_types;
};
