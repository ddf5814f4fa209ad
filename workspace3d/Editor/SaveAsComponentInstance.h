#pragma once
// Saving the source of an assembly component under a new name and making the component use
// that new file.
class IfAssmComponent;
class IfD3Editor;

// Saves the instance's source as saveFileName (whose extension gives the document type: the
// source converted when the type differs or when its loaded state differs from its file; a
// fresh read of its file otherwise) and gives the instance the saved document as its source,
// as one change of the editor's document, after which the editor's undo history is cleared.
// Misuse is reported: an instance that shows nothing ("(!instanceToSave.IsDummy())"), one that
// is not in the editor's edit component, no file name (nothing is done then), a name of no 3D
// document type. Only an assembly editor (interface 4002) saves. A visual editor forgets what it
// keeps first. A part saved after the user chose to save without history
// (opensave::saveWithoutHistoryCommand) and accepted the save-as options has its history deleted
// (controller::feature::DeleteHistory).
void SaveAsComponentInstance(IfD3Editor& editor, IfAssmComponent& instance,
                             const wchar_t* saveFileName);
