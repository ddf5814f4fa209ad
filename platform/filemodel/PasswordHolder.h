#pragma once
// The passwords of a document's reading regimes (component sets) and the user's login to them.
// A regime is known by its key (ReadingRegime::key).
//
// Passwords are never kept: each protection keeps a salted PBKDF2-HMAC-SHA256 hash (OpenSSL
// libcrypto), compared in constant time. Access is granted only through the holder's own checks:
// - system protection (standard): the password of a system regime (indexes 0 to 4) is the root
//   password; whoever logs in with it has root access;
// - a login without a password, or the removal of a protection without one, is granted only
//   for a regime without a password or while the holder is logged in with root access (which
//   opens every regime of the document).
// Nothing here writes a password to a journal, a log or a file. UI thread only.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "basekit/OldString.h"

class PasswordHolder
{
public:
    static constexpr std::size_t saltSize = 16;
    static constexpr std::size_t hashSize = 32;
    // The most iterations a kept hash may ask (a hash read from a file asking more is refused,
    // so that a file cannot make a password check run for hours).
    static constexpr std::uint32_t maxIterations = 10'000'000;

    // What a protection keeps.
    struct Protection
    {
        std::array<std::uint8_t, saltSize> salt{};
        std::array<std::uint8_t, hashSize> hash{};
        std::uint32_t iterations = 0;
        bool standard = false; // system protection: its password gives root access
    };

    // The protection of the regime; null when it has no password.
    const Protection* GetPassword(double key) const;

    // Whether the password opens the regime (its own, or the root password). A regime without a
    // password is open to any.
    bool TryAccess(double key, const old::string& password) const;
    // Whether the password is the root password (that of some system protection).
    bool IsRootAccess(const old::string& password) const;

    // Logs in to the regime when TryAccess grants it; root access when the password is the
    // root password.
    bool Login(double key, const old::string& password);
    // Whether the regime is open without a password: it has none, or the holder is logged in
    // with root access.
    bool MayActWithoutPassword(double key) const;
    // Logs in without a password, when MayActWithoutPassword grants it (root access is kept).
    bool Login(double key);
    void Logout();
    // Whether the holder is logged in to the regime (with root access, when asked).
    bool IsLoginTo(double key, bool rootAccess) const;

    // Protects a regime that has no password yet. A non-empty confirmation must repeat the
    // password; an empty password is refused.
    bool Protect(double key, const old::string& password, const old::string& confirmation,
                 bool standard);
    // Gives the regime the protection of another one (refused when that one has none).
    bool ProtectAs(double key, double asKey);
    // Removes the protection when the password opens the regime; true for one without.
    bool Unprotect(double key, const old::string& password);
    // Removes the protection without a password, under the rule of Login(key).
    bool Unprotect(double key);
    // Replaces the password when the old one opens the regime; the new one may not be empty.
    bool ChangeProtect(double key, const old::string& oldPassword,
                       const old::string& newPassword);

    // For the document file: the protections as they are kept (hashes only).
    const std::map<double, Protection>& GetProtections() const { return m_protections; }
    void SetProtections(std::map<double, Protection> protections);

private:
    bool Matches(const Protection& protection, const old::string& password) const;
    static Protection MakeProtection(const old::string& password, bool standard);

    std::map<double, Protection> m_protections;
    std::optional<double> m_login;
    bool m_rootAccess = false;
};
