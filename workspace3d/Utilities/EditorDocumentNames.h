#pragma once
// The files of the documents an editor shows and edits, by which other documents that refer to
// them are found.
#include <set>
#include <string>

class IfD3VisualEditor;

using MdDocumentOwnerNames = std::set<std::wstring>;

// Adds the file names of the editor's document and, when it edits another, of that one; a
// document never saved has none.
void CollectEditorDocumentNames(const IfD3VisualEditor& editor, MdDocumentOwnerNames& names);
