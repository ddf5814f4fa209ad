#pragma once
// The host's text file: texts of 32-bit characters, kept on disk as UTF-8 (no byte-order mark
// of its own: a U+FEFF the caller writes is stored as its UTF-8 bytes).
//
// Modes: 0x20001 creates or truncates the file for writing, 0x30000 opens it for reading (the
// whole file is decoded when it is opened). IsValid tells whether the file could be opened.
// WriteLineW and ReadLineW answer 0 on success.
#include <cstddef>
#include <cstdio>
#include <string>

class XFile
{
public:
    static constexpr unsigned modeWrite = 0x20001;
    static constexpr unsigned modeRead = 0x30000;

    XFile(const wchar_t* path, unsigned mode);
    ~XFile();
    XFile(const XFile&) = delete;
    XFile& operator=(const XFile&) = delete;

    bool IsValid() const { return m_valid; }
    // Appends the text as it is (line ends are the caller's).
    int WriteLineW(const wchar_t* text);
    // Reads at most `count` characters, stopping after a line feed (kept). A null character is
    // added when there is room for it. Fails (non-zero) at the end of the file, when nothing is
    // read.
    int ReadLineW(wchar_t* buffer, std::size_t count);

private:
    std::FILE* m_file = nullptr;
    bool m_valid = false;
    std::wstring m_text; // decoded contents of a file opened for reading
    std::size_t m_position = 0;
};
