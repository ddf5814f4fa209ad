#pragma once
// Registrar keys of the tests' own kinds of part object. The model keys its kinds by interface
// numbers, a few thousand at most; test kinds take theirs from a range far above, so that no
// test kind stands in for a real one and a test may load the real kinds beside its own.
namespace testkit {

inline constexpr unsigned firstTestKind = 0x7E570000;

// The key of a test's n-th kind (n from 0).
constexpr unsigned TestKind(unsigned n)
{
    return firstTestKind + n;
}

} // namespace testkit
