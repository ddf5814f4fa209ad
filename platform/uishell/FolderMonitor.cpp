#include "uishell/FolderMonitor.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <cstdint>

namespace observer {

bool FolderMonitor::Start(std::function<void()> changed)
{
    if (m_thread.joinable())
        return false;
    const int notify = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    if (notify < 0)
        return false;
    if (inotify_add_watch(notify, m_folder.c_str(),
                          IN_CLOSE_WRITE | IN_MOVED_TO | IN_MOVED_FROM | IN_DELETE) < 0) {
        close(notify);
        return false;
    }
    const int stop = eventfd(0, EFD_CLOEXEC);
    if (stop < 0) {
        close(notify);
        return false;
    }
    m_stopFd = stop;
    m_thread = std::thread(&FolderMonitor::Run, this, notify, stop, std::move(changed));
    return true;
}

void FolderMonitor::Stop()
{
    if (!m_thread.joinable())
        return;
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = write(m_stopFd, &one, sizeof one);
    m_thread.join();
    close(m_stopFd);
    m_stopFd = -1;
}

void FolderMonitor::Run(int notify, int stop, std::function<void()> changed)
{
    alignas(inotify_event) char buffer[4096];
    for (;;) {
        pollfd fds[2] = {{notify, POLLIN, 0}, {stop, POLLIN, 0}};
        if (poll(fds, 2, -1) < 0)
            continue;
        if (fds[1].revents)
            break;
        if (!(fds[0].revents & POLLIN))
            continue;
        bool any = false;
        while (read(notify, buffer, sizeof buffer) > 0)
            any = true;
        if (any)
            changed();
    }
    close(notify);
}

} // namespace observer
