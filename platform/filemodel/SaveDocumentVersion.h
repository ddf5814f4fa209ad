#pragma once
// The release whose file format a save writes: 0 the current one; any other value is the number
// of the earlier format of the document file to write (passed through unchanged).
enum class SaveDocumentVersion : int {
    current = 0,
};
