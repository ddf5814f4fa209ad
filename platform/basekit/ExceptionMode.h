#pragma once
// The host's exception mode: what a failed growth of the base library's arrays and legacy
// strings does.
//  - Off (the default): the growth answers false, or reports its assertion where the operation
//    has no answer, and the container keeps its old contents.
//  - On: the growth throws std::bad_alloc, and the container still keeps its old contents.
//
// The mode belongs to the calling thread: a worker thread starts with it off, and a scope
// switched on by one thread never changes what another thread's containers do.
//
//   {
//       ExceptionMode on;                 // on for this scope, the previous mode restored after
//       list.Reserve(count);              // throws std::bad_alloc when the memory is not there
//   }
//   if (ExceptionMode::IsEnabled()) ...   // what the host's inline code asks
class ExceptionMode
{
public:
    // Sets the mode for the scope of this object; the destructor restores the previous mode.
    explicit ExceptionMode(bool enable = true) noexcept : m_previous(Enable(enable)) {}
    ~ExceptionMode() { Enable(m_previous); }
    ExceptionMode(const ExceptionMode&) = delete;
    ExceptionMode& operator=(const ExceptionMode&) = delete;

    static bool IsEnabled() noexcept;
    // Sets the mode of the calling thread and answers the mode it had before.
    static bool Enable(bool enable) noexcept;

private:
    bool m_previous;
};
