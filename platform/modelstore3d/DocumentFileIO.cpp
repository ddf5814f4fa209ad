#include "modelstore3d/DocumentFile.h"

#include <atomic>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "basekit/Utf8.h"
#include "modelstore3d/D3Document.h"

namespace d3doc::file {

namespace {

class FileSink final : public WriteSink
{
public:
    explicit FileSink(int fd) : m_fd(fd) {}
    ~FileSink() override
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }

    bool Write(std::span<const std::byte> bytes) override
    {
        while (!bytes.empty()) {
            const ssize_t written = ::write(m_fd, bytes.data(), bytes.size());
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
                return false;
            bytes = bytes.subspan(static_cast<std::size_t>(written));
        }
        return true;
    }

    bool Finish() override
    {
        const bool synced = ::fsync(m_fd) == 0;
        const bool closed = ::close(m_fd) == 0;
        m_fd = -1;
        return synced && closed;
    }

private:
    int m_fd;
};

std::string TemporaryNameBeside(const std::string& target)
{
    static std::atomic<unsigned> counter{0};
    return target + ".~" + std::to_string(::getpid()) + "-" + std::to_string(++counter) + ".tmp";
}

// Makes the rename itself durable. The new file is complete either way, so a folder that
// cannot be synced does not fail the save.
void SyncFolderOf(const std::string& target)
{
    const auto slash = target.rfind('/');
    const std::string folder =
        slash == std::string::npos ? "." : (slash == 0 ? "/" : target.substr(0, slash));
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

Result CannotWrite(std::wstring_view fileName)
{
    return {Error::cannotWrite, L"The document cannot be saved as \"" + std::wstring(fileName) +
                                    L"\": the file cannot be written. An existing file of that "
                                    L"name is unchanged."};
}

} // namespace

std::unique_ptr<WriteSink> OpenFileSink(const std::string& nativeName)
{
    const int fd = ::open(nativeName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return nullptr;
    return std::make_unique<FileSink>(fd);
}

Result Write(const D3Document& document, std::wstring_view fileName, const SinkFactory& makeSink)
{
    if (fileName.empty())
        return CannotWrite(fileName);
    std::vector<std::byte> bytes;
    if (Result serialised = Serialise(document, bytes); !serialised)
        return serialised;

    const std::string target = strings::ToUtf8(fileName);
    const std::string temporary = TemporaryNameBeside(target);
    std::unique_ptr<WriteSink> sink = makeSink ? makeSink(temporary) : OpenFileSink(temporary);
    if (!sink)
        return CannotWrite(fileName);
    bool written = sink->Write(bytes) && sink->Finish();
    sink.reset();
    struct stat existing
    {
    };
    if (written && ::stat(target.c_str(), &existing) == 0)
        written = ::chmod(temporary.c_str(), existing.st_mode & 07777) == 0;
    if (written)
        written = ::rename(temporary.c_str(), target.c_str()) == 0;
    if (!written) {
        ::unlink(temporary.c_str());
        return CannotWrite(fileName);
    }
    SyncFolderOf(target);
    return {};
}

Opened Read(std::wstring_view fileName)
{
    const auto cannotOpen = [&] {
        return Opened{nullptr,
                      {Error::cannotOpen, L"The document \"" + std::wstring(fileName) +
                                              L"\" cannot be opened: the file cannot "
                                              L"be read."}};
    };
    const int fd = ::open(strings::ToUtf8(fileName).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return cannotOpen();
    struct stat info
    {
    };
    std::vector<std::byte> bytes;
    bool read = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    if (read) {
        bytes.resize(static_cast<std::size_t>(info.st_size));
        std::size_t done = 0;
        while (read && done < bytes.size()) {
            const ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
            if (got < 0 && errno == EINTR)
                continue;
            read = got > 0;
            done += read ? static_cast<std::size_t>(got) : 0;
        }
    }
    ::close(fd);
    if (!read)
        return cannotOpen();

    Opened opened = Deserialise(bytes, fileName);
    if (opened.document)
        opened.document->SetFileName(std::wstring(fileName));
    return opened;
}

} // namespace d3doc::file
