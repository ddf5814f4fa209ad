#pragma once
// What reading or writing a document file answers: an error code and, for a failure, a text
// for the user that says what is wrong with which file.
#include <string>

namespace d3doc::file {

enum class Error {
    none = 0,
    cannotOpen,  // the file cannot be opened or read
    notDocument, // the file is not a document file of this system
    truncated,   // the file ends before its content does
    damaged,     // the content does not match its checksum, or is malformed
    newerFormat, // written in a format newer than this version reads
    unknownKind, // an object of a kind that no loaded library provides
    cannotWrite, // the file could not be written; an existing file is unchanged
    notSavable,  // the document holds what the file format cannot keep yet (assembly instances)
};

struct Result
{
    Error error = Error::none;
    std::wstring text;

    explicit operator bool() const { return error == Error::none; }
};

} // namespace d3doc::file
