#include "basekit/XFile.h"

#include "basekit/Utf8.h"

#include <iterator>
#include <string>

XFile::XFile(const wchar_t* path, unsigned mode)
{
    if (!path)
        return;
    const std::string name = strings::ToUtf8(path);
    if (mode == modeWrite) {
        m_file = std::fopen(name.c_str(), "wb");
        m_valid = m_file != nullptr;
    } else if (mode == modeRead) {
        std::FILE* file = std::fopen(name.c_str(), "rb");
        if (!file)
            return;
        std::string bytes;
        char chunk[4096];
        std::size_t got = 0;
        while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0)
            bytes.append(chunk, got);
        m_valid = !std::ferror(file);
        std::fclose(file);
        m_text = strings::FromUtf8(bytes);
    }
}

XFile::~XFile()
{
    if (m_file)
        std::fclose(m_file);
}

int XFile::WriteLineW(const wchar_t* text)
{
    if (!m_file || !text)
        return 1;
    const std::string bytes = strings::ToUtf8(text);
    if (std::fwrite(bytes.data(), 1, bytes.size(), m_file) != bytes.size())
        return 1;
    return std::fflush(m_file) == 0 ? 0 : 1;
}

int XFile::ReadLineW(wchar_t* buffer, std::size_t count)
{
    if (!m_valid || !buffer || count == 0 || m_position >= m_text.size())
        return 1;
    std::size_t n = 0;
    while (n < count && m_position < m_text.size()) {
        const wchar_t c = m_text[m_position++];
        buffer[n++] = c;
        if (c == L'\n')
            break;
    }
    if (n < count)
        buffer[n] = L'\0';
    return 0;
}
