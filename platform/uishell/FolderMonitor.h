#pragma once
// Watches a folder (not its subfolders) on a thread of its own and calls back on that thread
// whenever files in it are written, moved in or deleted; the changes one read of the kernel's
// notifications brings are one call. Stop (and the destructor) ends the thread and joins it, so
// no call runs after Stop returns.
#include <atomic>
#include <filesystem>
#include <functional>
#include <thread>

namespace observer {

class FolderMonitor
{
public:
    explicit FolderMonitor(std::filesystem::path folder) : m_folder(std::move(folder)) {}
    ~FolderMonitor() { Stop(); }
    FolderMonitor(const FolderMonitor&) = delete;
    FolderMonitor& operator=(const FolderMonitor&) = delete;

    // False when the folder cannot be watched or a watch runs already.
    bool Start(std::function<void()> changed);
    void Stop();
    bool IsRunning() const { return m_thread.joinable(); }

private:
    void Run(int notify, int stop, std::function<void()> changed);

    std::filesystem::path m_folder;
    std::thread m_thread;
    int m_stopFd = -1;
};

} // namespace observer
