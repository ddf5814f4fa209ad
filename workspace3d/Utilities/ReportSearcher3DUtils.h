#pragma once
// Report variables: a model variable becomes a property that reports, the bill of materials and
// variant tables read when it is declared as an additional property type of the document. Also
// which standard properties may be read from a file and the range check of a property's value.
#include <functional>
#include <string>

#include "partmodel3d/EquParVar.h"

#include "prodmeta/PropertyDescription.h"

class D3Document;

namespace report_seacher {

// The naming outcome of a declaration: 1 also says that the property existed already.
enum class EquVarsErrors : int { none = 0, exists = 1, badName = 2 };

struct InsertVariableResult
{
    EquVarsErrors code = EquVarsErrors::none;
    bool found = false;
    std::wstring name;
    unsigned propertyId = 0;
    // Owned by the property document's type cache.
    const IfPropertyDescription* description = nullptr;
    double value = 0;
    bool changedInDocument = false;
};

// Declares the variable of the document's current top component as a property type of
// propertyDoc. A plain variable is declared as a real number without limits; a variable
// defined by an expression, or a name no variable has, declares nothing. `enable` asks to
// switch the property on in the document's property options, which this host does not keep.
InsertVariableResult InsertVariableByName(const std::wstring& name, D3Document& doc, bool enable,
                                          D3Document& propertyDoc);

// Which variables the variable dialogs offer; empty: all.
using VarsFilter = std::function<bool(const EquParVar::Variable&)>;

// Declares the variable the person picks in the host's variable-link dialog: recorded in the
// host journal as "insertVarLink" with the names it offers (the variables of the current
// embodiment's top component that the filter passes, ", " between them), answered by
// "<name>" or, for another embodiment, "<name>|<path>" (its ids joined by '.', empty for the
// main one). The declaration is InsertVariableByName's at that embodiment. A cancel (no answer
// or an empty one), an unknown embodiment, or a variable the filter does not offer there gives the
// zero result. The parent window is the dialog's owner, which this host does not use.
InsertVariableResult InsertVariableWithDlg(const VarsFilter& filter, void* parent, D3Document& doc,
                                           bool enable, D3Document& propertyDoc);

// Tells the person why a name was refused: nothing for none or when silent.
void ProcessInsertVariableErrorCode(EquVarsErrors code, bool silent);

bool IsPropEnableReafFromFile(const IfPropertyDescription& description);
// Whether the value may be written to the property: it must be one the property takes and,
// for a number property with limits, within them.
bool CheckValue(const SimplePropVal& value, const IfPropertyDescription& description);

} // namespace report_seacher
