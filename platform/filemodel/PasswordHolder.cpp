#include "filemodel/PasswordHolder.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>
#include <string>

namespace {

constexpr std::uint32_t iterationCount = 100000;

// The password's characters as UTF-8, wiped when done with.
class PasswordBytes
{
public:
    explicit PasswordBytes(const old::string& password)
    {
        for (const wchar_t c : password.view())
            Append(static_cast<std::uint32_t>(c));
    }
    PasswordBytes(const PasswordBytes&) = delete;
    PasswordBytes& operator=(const PasswordBytes&) = delete;
    ~PasswordBytes() { OPENSSL_cleanse(m_bytes.data(), m_bytes.size()); }

    const char* data() const { return m_bytes.data(); }
    int size() const { return static_cast<int>(m_bytes.size()); }

private:
    void Append(std::uint32_t c)
    {
        if (c < 0x80) {
            m_bytes.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            m_bytes.push_back(static_cast<char>(0xC0 | (c >> 6)));
            m_bytes.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            m_bytes.push_back(static_cast<char>(0xE0 | (c >> 12)));
            m_bytes.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            m_bytes.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            m_bytes.push_back(static_cast<char>(0xF0 | (c >> 18)));
            m_bytes.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            m_bytes.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            m_bytes.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }

    std::string m_bytes;
};

std::array<std::uint8_t, PasswordHolder::hashSize>
Derive(const old::string& password, const std::array<std::uint8_t, PasswordHolder::saltSize>& salt,
       std::uint32_t iterations)
{
    const PasswordBytes bytes(password);
    std::array<std::uint8_t, PasswordHolder::hashSize> hash{};
    if (PKCS5_PBKDF2_HMAC(bytes.data(), bytes.size(), salt.data(), static_cast<int>(salt.size()),
                          static_cast<int>(iterations), EVP_sha256(),
                          static_cast<int>(hash.size()), hash.data()) != 1)
        throw std::runtime_error("password hashing failed");
    return hash;
}

} // namespace

const PasswordHolder::Protection* PasswordHolder::GetPassword(double key) const
{
    const auto found = m_protections.find(key);
    return found != m_protections.end() ? &found->second : nullptr;
}

bool PasswordHolder::Matches(const Protection& protection, const old::string& password) const
{
    if (protection.iterations == 0)
        return false;
    const auto hash = Derive(password, protection.salt, protection.iterations);
    return CRYPTO_memcmp(hash.data(), protection.hash.data(), hash.size()) == 0;
}

PasswordHolder::Protection PasswordHolder::MakeProtection(const old::string& password,
                                                          bool standard)
{
    Protection protection;
    if (RAND_bytes(protection.salt.data(), static_cast<int>(protection.salt.size())) != 1)
        throw std::runtime_error("no random salt");
    protection.iterations = iterationCount;
    protection.hash = Derive(password, protection.salt, protection.iterations);
    protection.standard = standard;
    return protection;
}

bool PasswordHolder::IsRootAccess(const old::string& password) const
{
    bool root = false;
    // Every system protection is checked, so the time taken does not tell which matched.
    for (const auto& [key, protection] : m_protections)
        if (protection.standard && Matches(protection, password))
            root = true;
    return root;
}

bool PasswordHolder::TryAccess(double key, const old::string& password) const
{
    const Protection* protection = GetPassword(key);
    if (!protection)
        return true;
    return Matches(*protection, password) || IsRootAccess(password);
}

bool PasswordHolder::Login(double key, const old::string& password)
{
    if (!TryAccess(key, password))
        return false;
    m_login = key;
    m_rootAccess = IsRootAccess(password);
    return true;
}

bool PasswordHolder::MayActWithoutPassword(double key) const
{
    return !GetPassword(key) || (m_login && m_rootAccess);
}

bool PasswordHolder::Login(double key)
{
    if (!MayActWithoutPassword(key))
        return false;
    m_login = key;
    return true;
}

void PasswordHolder::Logout()
{
    m_login.reset();
    m_rootAccess = false;
}

bool PasswordHolder::IsLoginTo(double key, bool rootAccess) const
{
    return m_login && *m_login == key && (!rootAccess || m_rootAccess);
}

bool PasswordHolder::Protect(double key, const old::string& password,
                             const old::string& confirmation, bool standard)
{
    if (GetPassword(key) || password.size() == 0)
        return false;
    if (confirmation.size() != 0 && confirmation.view() != password.view())
        return false;
    m_protections[key] = MakeProtection(password, standard);
    return true;
}

bool PasswordHolder::ProtectAs(double key, double asKey)
{
    const Protection* other = GetPassword(asKey);
    if (!other)
        return false;
    m_protections[key] = *other;
    return true;
}

bool PasswordHolder::Unprotect(double key, const old::string& password)
{
    if (!TryAccess(key, password))
        return false;
    m_protections.erase(key);
    return true;
}

bool PasswordHolder::Unprotect(double key)
{
    if (!MayActWithoutPassword(key))
        return false;
    m_protections.erase(key);
    return true;
}

bool PasswordHolder::ChangeProtect(double key, const old::string& oldPassword,
                                   const old::string& newPassword)
{
    const Protection* protection = GetPassword(key);
    if (!protection || newPassword.size() == 0 || !TryAccess(key, oldPassword))
        return false;
    m_protections[key] = MakeProtection(newPassword, protection->standard);
    return true;
}

void PasswordHolder::SetProtections(std::map<double, Protection> protections)
{
    m_protections = std::move(protections);
}
