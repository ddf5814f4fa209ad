#pragma once
// Putting back what a command had chosen in the visual editor once a sub-process that changed
// the choice (and perhaps the model) is over, and gathering the selected objects that commands
// act on.
//
// RestoreChooseGroup takes a snapshot of the six choose groups 0 to 5 (and, when asked, of the
// temporary objects) at construction, kept as references that survive rebuilds. Destroyed with
// `m_restore` set, it unchooses everything and chooses the snapshot again, found anew against
// the edit component of the moment of construction; destroyed with the flag clear it changes
// nothing. It holds the editor's choose manager and must go before the editor. UI thread only.
#include <array>
#include <vector>

#include "basekit/IFC_Array.h"
#include "basekit/SPtr.h"
#include "partmodel3d/CompTrObject.h"
#include "partmodel3d/ReferenceContainer.h"

class EdFeatureTreeCtrl;
class IfD3ChooseManager;
class IfD3SelectionManager;
class IfD3VisualEditor;

class RestoreChooseGroup
{
public:
    static constexpr int groupCount = 6;

    RestoreChooseGroup(IfD3VisualEditor& editor, bool withTemporaries);
    ~RestoreChooseGroup();
    RestoreChooseGroup(const RestoreChooseGroup&) = delete;
    RestoreChooseGroup& operator=(const RestoreChooseGroup&) = delete;

    // Leaves the objects out of the snapshot: each only from the highest-numbered group that
    // holds it.
    void DeleteChoosedObjs(const std::vector<CompTrObject<IfSomething>>& objects);

    // Set by the owner when the destructor is to restore the snapshot.
    bool m_restore = false;

private:
    SPtr<IfD3ChooseManager> m_chooseManager;
    std::array<ReferenceContainer, groupCount> m_groups;
    ReferenceContainer m_temporaries;
    IfComponent* m_editComponent = nullptr;
};

// Appends the selected objects whose component accepts their feature (a feature, or the owner
// feature of a face, edge or vertex; `built` also asks that it is not rolled back):
// - into the array (each with a reference): objects not in it yet, by object alone; a face, edge
//   or vertex without an owner feature is left out;
// - into the vector: handles whose object, component and context are not in it yet; a face,
//   edge or vertex without an owner feature is taken.
void ExtractSelectedObjects(const IfD3SelectionManager& selection, IFC_Array<IfSomething>& out,
                            bool built);
void ExtractSelectedObjects(const IfD3SelectionManager& selection,
                            std::vector<CompTrObject<IfSomething>>& out, bool built);

// No tree control of the model tree serves a panel view model.
bool IsTreeForPanelViewModel(const EdFeatureTreeCtrl* tree);
