#pragma once
// A control of a command's panel, without a widget: its caption, its kind and its value (a
// number, a text, a check, list rows with a selection), and its state (PrePState), which the
// owning process's state table sets. The program writes values freely (UpdateParamValue,
// SetValue...); what a person does goes through the panel (PrPlaceholderConnector), which
// refuses it in read-only and disabled states.
#include "cmdengine/PrParam.h"
#include "textbank/TResId.h"

#include <string>
#include <vector>

class PrWParamAlias final : public PrParam
{
public:
    enum class Kind {
        number, // value: double
        text,   // value: std::wstring
        check,  // value: bool
        list,   // rows of texts, a selection; value: the selected row indexes
        button,
    };

    PrWParamAlias(unsigned id, TResId caption, Kind kind)
        : PrParam(id), m_caption(std::move(caption)), m_kind(kind)
    {
        SetState(preEnabled);
    }

    Kind GetKind() const { return m_kind; }
    const TResId& GetCaption() const { return m_caption; }

    double GetNumber() const { return m_number; }
    const std::wstring& GetText() const { return m_text; }
    bool IsChecked() const { return m_checked; }
    const std::vector<std::wstring>& GetRows() const { return m_rows; }
    const std::vector<unsigned>& GetSelectedRows() const { return m_selected; }

    void SetNumber(double value) { m_number = value; }
    void SetText(std::wstring text) { m_text = std::move(text); }
    void SetChecked(bool checked) { m_checked = checked; }
    void SetRows(std::vector<std::wstring> rows);
    // Keeps the rows that exist, each once, ascending.
    void SelectRows(std::vector<unsigned> rows);
    // Removes the rows (indexes as they are now), the selection following; false when one is
    // outside the list, with nothing removed.
    bool RemoveRows(std::vector<unsigned> rows);

    bool GetParamValue(void* value) const override;
    bool UpdateParamValue(const void* value) override;

private:
    TResId m_caption;
    Kind m_kind;
    double m_number = 0.0;
    std::wstring m_text;
    bool m_checked = false;
    std::vector<std::wstring> m_rows;
    std::vector<unsigned> m_selected;
};
