#pragma once
// A variable's value as shown and stored: the value text, the nominal, a tolerance (upper and
// lower deviation) with its qualification (a fit designation) and the display settings (limits
// instead of deviations, qualification shown, tolerance shown), and whether it is an angle.
// A self-contained copy taken once from the model; Make turns it into a display text, and
// GetPropValue / SetPropValue into a property tree and back.
#include <map>
#include <string>
#include <variant>

#include "basekit/OldString.h"
#include "partmodel3d/EquParVar.h"
#include "partmodel3d/IfVariableParametersOwner.h"
#include "partmodel3d/VarDouble.h"

// Bits of the display text: 1 the nominal, 2 the qualification (not of angles, only when shown),
// 4 the tolerance (only when shown), 8 the precision given and the markup form of deviations.
using ValueFormat = unsigned;

class VariableValue
{
public:
    // A property tree: one simple value per key.
    using PropValue = std::map<std::string, std::variant<std::wstring, double, bool>>;

    // The precision of the host's parameter options, taken when Make is given -1 or no bit 8.
    static constexpr int DefaultPrecision = 2;

    old::string Make(ValueFormat format, int precision) const;
    bool IsEmpty() const { return m_valueText.empty(); }

    std::wstring m_valueText;
    double m_nominal = 0.0;
    std::wstring m_qualification;
    double m_lowerDeviation = 0.0;
    double m_upperDeviation = 0.0;
    bool m_limits = false;
    bool m_showQualification = false;
    bool m_showDeviations = false;
    bool m_angular = false;
};

// A model variable's value: its text and nominal and, when it has a tolerance, the deviations,
// the qualification (not of an angle) and the display settings the tolerance carries.
VariableValue GetFullValue(const EquParVar::Variable& variable, bool angular);
// A number of an object's record that may follow a variable: the variable's name as the text
// while it follows one, else the number; the record keeps no tolerance.
VariableValue GetFullValue(const VarDouble& variable, bool angular);
// The owner's parameter of that id; empty (no value text) when the owner has none.
VariableValue GetFullValue(const IfVariableParametersOwner& owner, unsigned id, bool angular);

VariableValue::PropValue GetPropValue(const VariableValue& value);
// Replaces every field when the tree holds all nine keys with their types; else false and
// nothing changed.
bool SetPropValue(VariableValue& value, const VariableValue::PropValue& tree);
