#include "modelstore3d/DocumentFile.h"
#include "modelstore3d/InstanceSourcesTape.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <filesystem>
#include <new>
#include <optional>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "basekit/Utf8.h"
#include "modelstore3d/D3Document.h"

namespace d3doc::file {

namespace {

// Moves all the bytes through `transfer` (a read or a write of one file), resuming after an
// interruption; false when it fails or the file ends first.
template <class Byte, class Transfer>
bool Whole(std::span<Byte> bytes, Transfer transfer)
{
    while (!bytes.empty()) {
        const ssize_t done = transfer(bytes.data(), bytes.size());
        if (done < 0 && errno == EINTR)
            continue;
        if (done <= 0)
            return false;
        bytes = bytes.subspan(static_cast<std::size_t>(done));
    }
    return true;
}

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
        return Whole(bytes, [&](const std::byte* data, std::size_t size) {
            return ::write(m_fd, data, size);
        });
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

std::string FolderOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
}

// The file a save of `target` replaces: where its chain of symbolic links leads (a link may lead
// to a file not yet there, which the save makes), the target itself when it is no link; nothing
// for a chain that does not end.
std::optional<std::string> LinkedFile(std::string target)
{
    for (int hops = 0; hops < 40; ++hops) {
        struct stat info
        {
        };
        if (::lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return target;
        std::string link(PATH_MAX, '\0');
        const ssize_t length = ::readlink(target.c_str(), link.data(), link.size());
        if (length < 0 || static_cast<std::size_t>(length) >= link.size())
            return std::nullopt;
        link.resize(static_cast<std::size_t>(length));
        target = link.starts_with('/') ? link : FolderOf(target) + "/" + link;
    }
    return std::nullopt;
}

// A name of its own in the target's folder, short whatever the target's name is, so that a
// target of the longest name a folder takes still has its temporary file.
std::string TemporaryNameBeside(const std::string& target)
{
    static std::atomic<unsigned> counter{0};
    static const unsigned salt = std::random_device{}();
    return FolderOf(target) + "/.~vx" + std::to_string(::getpid()) + "-" +
           std::to_string(++counter) + "-" + std::to_string(salt) + ".tmp";
}

// Makes the rename itself durable. The new file is complete either way, so a folder that
// cannot be synced does not fail the save.
void SyncFolderOf(const std::string& target)
{
    const int fd = ::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

// Fills the bytes from the file; false when it ends before or cannot be read.
bool ReadFully(int fd, std::span<std::byte> bytes)
{
    return Whole(bytes, [&](std::byte* data, std::size_t size) { return ::read(fd, data, size); });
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

Result Write(const D3Document& document, std::wstring_view fileName, const SinkFactory& makeSink,
             std::uint32_t version)
{
    if (fileName.empty())
        return CannotWrite(fileName);
    std::vector<std::byte> bytes;
    const std::filesystem::path folder = ToPath(fileName).parent_path();
    if (Result serialised = Serialise(document, bytes, version, folder); !serialised)
        return serialised;

    const std::optional<std::string> linked = LinkedFile(strings::ToUtf8(fileName));
    if (!linked)
        return CannotWrite(fileName);
    const std::string& target = *linked;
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

Opened Read(std::wstring_view fileName, std::uint32_t readerVersion)
{
    const auto cannotOpen = [&] {
        return Opened{nullptr,
                      {Error::cannotOpen, L"The document \"" + std::wstring(fileName) +
                                              L"\" cannot be opened: the file cannot "
                                              L"be read."}};
    };
    // Without blocking: opening a named pipe would wait for a writer before the check below.
    const int fd = ::open(strings::ToUtf8(fileName).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return cannotOpen();
    struct stat info
    {
    };
    std::vector<std::byte> bytes;
    bool read = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    const auto size = static_cast<std::uint64_t>(read ? info.st_size : 0);
    // The header first: a file that is no document is refused before its content is read.
    bytes.resize(static_cast<std::size_t>(std::min<std::uint64_t>(size, headerSize)));
    read = read && ReadFully(fd, bytes);
    Result header;
    if (read)
        header = CheckHeader(bytes, size, fileName);
    if (read && header) {
        const std::size_t done = bytes.size();
        try {
            bytes.resize(static_cast<std::size_t>(size));
            read = ReadFully(fd, std::span(bytes).subspan(done));
        } catch (const std::bad_alloc&) {
            read = false; // a content larger than the memory left cannot be read
        }
    }
    ::close(fd);
    if (!read)
        return cannotOpen();
    if (!header)
        return {nullptr, std::move(header)};

    Opened opened = Deserialise(bytes, fileName, readerVersion, ToPath(fileName).parent_path());
    if (opened.document)
        opened.document->SetFileName(std::wstring(fileName));
    return opened;
}

} // namespace d3doc::file
