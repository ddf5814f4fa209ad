#pragma once
// The kernel's mutexes, which its inline code uses to guard caches. A scoped lock over a null
// mutex locks nothing, so code shared by single- and multi-threaded callers can take the lock
// unconditionally and pass null where no other thread can be present.
#include <mutex>

class CommonMutex
{
public:
    void lock() { m_mutex.lock(); }
    void unlock() { m_mutex.unlock(); }
    bool try_lock() { return m_mutex.try_lock(); }

private:
    std::mutex m_mutex;
};

// May be locked again by the thread that holds it.
class CommonRecursiveMutex
{
public:
    void lock() { m_mutex.lock(); }
    void unlock() { m_mutex.unlock(); }
    bool try_lock() { return m_mutex.try_lock(); }

private:
    std::recursive_mutex m_mutex;
};

// Holds the mutex from construction to destruction.
class ScopedLock
{
public:
    explicit ScopedLock(CommonMutex* mutex) : m_mutex(mutex)
    {
        if (m_mutex)
            m_mutex->lock();
    }
    ~ScopedLock()
    {
        if (m_mutex)
            m_mutex->unlock();
    }
    ScopedLock(const ScopedLock&) = delete;
    ScopedLock& operator=(const ScopedLock&) = delete;

private:
    CommonMutex* m_mutex;
};

// Holds the recursive mutex from construction to destruction; nests on one thread.
class ScopedRecursiveLock
{
public:
    explicit ScopedRecursiveLock(CommonRecursiveMutex* mutex) : m_mutex(mutex)
    {
        if (m_mutex)
            m_mutex->lock();
    }
    ~ScopedRecursiveLock()
    {
        if (m_mutex)
            m_mutex->unlock();
    }
    ScopedRecursiveLock(const ScopedRecursiveLock&) = delete;
    ScopedRecursiveLock& operator=(const ScopedRecursiveLock&) = delete;

private:
    CommonRecursiveMutex* m_mutex;
};
