#pragma once
// Assertions of the base library. They never stop the program: a failed condition is reported
// to the recording sink (unless asserts are skipped) and the caller goes on with its fallback.
//
//   if (!VX_ASSERT(ptr)) return false;   // reports "(ptr)" with this file, line and library
//   VX_ASSERT_AS(doc, "(m_document != __null)"); // reports the text given, for conditions whose
//                                                // report the system words its own way
//
// Every library target is compiled with VX_LIBRARY_MARKER set to its own name.
#include <string>
#include <vector>

#ifndef VX_LIBRARY_MARKER
#define VX_LIBRARY_MARKER "unknown"
#endif

namespace debug {

// True while reports are switched off (SetSkipAsserts); failed conditions then pass silently.
bool IsSkipAsserts();
void SetSkipAsserts(bool skip);

// Whether a condition with this outcome is to be reported: false conditions, unless skipped.
bool CheckAssert(bool condition, const char* expression, const char* sourcePath, int line);

// Records one report: expression text as written ("(m_pI)"), source path, line, library marker.
void Assert(const char* expression, const char* sourcePath, int line, const char* library);

struct AssertReport
{
    std::string expression;
    std::string sourcePath;
    int line = 0;
    std::string library;
};

// The reports recorded so far, oldest first; thread-safe.
std::vector<AssertReport> RecordedAsserts();
void ClearRecordedAsserts();

namespace detail {
inline bool Verify(bool condition, const char* expression, const char* sourcePath, int line,
                   const char* library)
{
    if (CheckAssert(condition, expression, sourcePath, line))
        Assert(expression, sourcePath, line, library);
    return condition;
}
} // namespace detail

} // namespace debug

// Evaluates to the condition's truth, so callers can branch on it after the report.
#define VX_ASSERT(expr)                                                                            \
    ::debug::detail::Verify(static_cast<bool>(expr), "(" #expr ")", __FILE__, __LINE__,            \
                            VX_LIBRARY_MARKER)

#define VX_ASSERT_AS(expr, text)                                                                   \
    ::debug::detail::Verify(static_cast<bool>(expr), text, __FILE__, __LINE__, VX_LIBRARY_MARKER)
