#pragma once
// The panel messages a user's action causes, as a process receives them (EvPRM*). Each names the
// parameter (control id) it concerns.
#include <string>
#include <vector>

struct DPMBase
{
    unsigned paramId = 0;
};

// A new value was entered (number, or text for text controls).
struct DPMNewValue : DPMBase
{
    double value = 0.0;
    std::wstring text;
};

// A check box or a fixing mark was switched.
struct DPMCheckFix : DPMBase
{
    bool checked = false;
};

// A button of the control was clicked.
struct DPMButtonClick : DPMBase
{
    unsigned buttonId = 0;
};

// The selected rows of a list changed.
struct DPMSelectedIndexChanged : DPMBase
{
    std::vector<unsigned> rows;
};

// Rows of a list were removed (by the row indexes as they were before the removal).
struct DPMRemoveValue : DPMBase
{
    std::vector<unsigned> rows;
};

// The user activated the control (clicked into it).
struct DPMChangeCurrent : DPMBase
{
};

// A row of a list was double-clicked.
struct DPMDataItemDoubleClick : DPMBase
{
    unsigned row = 0;
};
