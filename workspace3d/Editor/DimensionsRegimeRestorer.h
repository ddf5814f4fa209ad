#pragma once
// Keeps the dimensions of the selected object out of sight while a model change is open: made
// when the visual editor opens a change, destroyed when the model core ends it. Both switches
// are made by the default process, which handles the messages broadcast here (10786 switches the
// display off, 62020 toggles it back on).
//
// The editor is not owned and must outlive the restorer (the change it is made for).
#include "partmodel3d/SequencingOfActions.h"

class IfD3VisualEditor;

class DimensionsRegimeRestorerImpl final : public ISequencingOfActions
{
public:
    // Notes whether the edit component shows the selected object's dimensions and broadcasts
    // 10786 to the processes of the active view (none: nothing is broadcast).
    explicit DimensionsRegimeRestorerImpl(IfD3VisualEditor& editor);
    // When the display was on, broadcasts 62020 to the processes of the view active by then.
    ~DimensionsRegimeRestorerImpl() override;

    DimensionsRegimeRestorerImpl(const DimensionsRegimeRestorerImpl&) = delete;
    DimensionsRegimeRestorerImpl& operator=(const DimensionsRegimeRestorerImpl&) = delete;

    // The process messages.
    static constexpr unsigned suspendMessage = 10786;
    static constexpr unsigned restoreMessage = 62020;

private:
    IfD3VisualEditor& m_editor;
    bool m_shown;
};
