// The document file keeps the reading regimes and their passwords' salted hashes, never the
// passwords; an earlier format refuses a document that holds them.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "filemodel/VexlorDocInfo.h"
#include "geomix/Reader.h"
#include "geomix/Writer.h"
#include "modelstore3d/D3Document.h"
#include "modelstore3d/DocInfoTape.h"
#include "modelstore3d/DocumentFile.h"

namespace {

using d3doc::file::Error;

const old::string rootPassword = L"Ro0t-Only";
const old::string userPassword = L"workshop 7";

// An assembly with a user regime, current, protected by its own password, and system regime 2
// protected by the root password.
std::unique_ptr<D3Document> ProtectedAssembly()
{
    std::unique_ptr<D3Document> document = D3Document::Create(SysDocumentType::dt_3DAssembly);
    VexlorDocInfo& info = *document->GetDocInfo();
    ReadingRegimes& regimes = info.GetReadingRegimes();
    const std::size_t user = regimes.Add(L"Workshop");
    EXPECT_TRUE(regimes.SetCurrent(user));
    PasswordHolder& holder = info.GetPasswordHolder();
    EXPECT_TRUE(holder.Protect(regimes.Get(user)->key, userPassword, L"", false));
    EXPECT_TRUE(holder.Protect(regimes.Get(2)->key, rootPassword, L"", true));
    return document;
}

bool Contains(const std::vector<std::byte>& bytes, const std::string& text)
{
    return std::search(bytes.begin(), bytes.end(), text.begin(), text.end(),
                       [](std::byte b, char c) { return static_cast<char>(b) == c; }) !=
           bytes.end();
}

// The password in the encodings a file could carry it in: UTF-8, UTF-16 and UTF-32.
std::vector<std::string> Encodings(const old::string& password)
{
    std::string utf8, utf16, utf32;
    for (std::size_t i = 0; i < password.size(); ++i) {
        const char c = static_cast<char>(password[i]);
        utf8 += c;
        utf16 += std::string{c, '\0'};
        utf32 += std::string{c, '\0', '\0', '\0'};
    }
    return {utf8, utf16, utf32};
}

TEST(DocInfoFile, RegimesAndPasswordHashesAreKeptAndNeverThePasswords)
{
    const std::unique_ptr<D3Document> document = ProtectedAssembly();
    std::vector<std::byte> bytes;
    ASSERT_TRUE(d3doc::file::Serialise(*document, bytes));
    for (const old::string& password : {rootPassword, userPassword})
        for (const std::string& encoded : Encodings(password))
            EXPECT_FALSE(Contains(bytes, encoded));

    const d3doc::file::Opened opened = d3doc::file::Deserialise(bytes);
    ASSERT_TRUE(opened.document);
    VexlorDocInfo& info = *opened.document->GetDocInfo();
    const ReadingRegimes& regimes = info.GetReadingRegimes();
    ASSERT_EQ(regimes.Count(), 6u);
    EXPECT_EQ(regimes.Current(), 5u);
    EXPECT_EQ(regimes.Get(5)->name, L"Workshop");
    const double user = regimes.Get(5)->key;
    const double system = regimes.Get(2)->key;
    PasswordHolder& holder = info.GetPasswordHolder();
    EXPECT_TRUE(holder.TryAccess(user, userPassword));
    EXPECT_FALSE(holder.TryAccess(user, L"workshop 8"));
    EXPECT_TRUE(holder.TryAccess(user, rootPassword)) << "the root password opens every regime";
    EXPECT_TRUE(holder.IsRootAccess(rootPassword));
    EXPECT_FALSE(holder.IsRootAccess(userPassword));
    EXPECT_FALSE(holder.TryAccess(system, userPassword));
    EXPECT_FALSE(holder.Login(user)) << "no login without a password to a protected regime";
    EXPECT_FALSE(holder.IsLoginTo(user, false)) << "reading logs nobody in";

    // A new user regime after reading gets a key of its own.
    VexlorDocInfo copy = info;
    const std::size_t added = copy.GetReadingRegimes().Add(L"Paint shop");
    EXPECT_NE(copy.GetReadingRegimes().Get(added)->key, user);
}

TEST(DocInfoFile, AnEarlierFormatRefusesRegimesAndPasswords)
{
    const std::unique_ptr<D3Document> document = ProtectedAssembly();
    std::vector<std::byte> bytes;
    const d3doc::file::Result refused =
        d3doc::file::Serialise(*document, bytes, d3doc::file::docInfoFormatVersion - 1);
    EXPECT_EQ(refused.error, Error::notSavable);
    EXPECT_NE(refused.text.find(L"component sets"), std::wstring::npos);
    EXPECT_TRUE(bytes.empty());
    EXPECT_EQ(d3doc::file::WhatFormatCannotKeep(*document, d3doc::file::docInfoFormatVersion - 1),
              std::vector<d3doc::file::Unkept>{d3doc::file::Unkept::docInfo});
    EXPECT_TRUE(
        d3doc::file::WhatFormatCannotKeep(*document, d3doc::file::docInfoFormatVersion).empty());

    // A document with a new document's regimes goes into the earlier format, and comes back
    // with them.
    const std::unique_ptr<D3Document> plain = D3Document::Create(SysDocumentType::dt_3DAssembly);
    ASSERT_TRUE(
        d3doc::file::Serialise(*plain, bytes, d3doc::file::docInfoFormatVersion - 1));
    const d3doc::file::Opened opened = d3doc::file::Deserialise(bytes);
    ASSERT_TRUE(opened.document);
    EXPECT_TRUE(opened.document->GetDocInfo()->GetReadingRegimes().IsDefault());
    EXPECT_TRUE(opened.document->GetDocInfo()->GetPasswordHolder().GetProtections().empty());
}

TEST(DocInfoFile, MalformedInformationIsRefusedWhole)
{
    const auto tape = [](const VexlorDocInfo& info) {
        writer out;
        d3doc::file::WriteDocInfo(out, info);
        return std::vector<std::byte>(out.Bytes().begin(), out.Bytes().end());
    };
    const auto read = [](const std::vector<std::byte>& bytes, VexlorDocInfo& into) {
        reader in(bytes);
        return d3doc::file::ReadDocInfo(in, into);
    };
    const std::unique_ptr<D3Document> document = ProtectedAssembly();
    const VexlorDocInfo& good = *document->GetDocInfo();

    struct Case
    {
        const char* name;
        std::function<void(VexlorDocInfo&)> damage;
    };
    const Case cases[] = {
        {"no iterations",
         [](VexlorDocInfo& info) {
             auto protections = info.GetPasswordHolder().GetProtections();
             protections.begin()->second.iterations = 0;
             info.GetPasswordHolder().SetProtections(protections);
         }},
        {"too many iterations",
         [](VexlorDocInfo& info) {
             auto protections = info.GetPasswordHolder().GetProtections();
             protections.begin()->second.iterations = PasswordHolder::maxIterations + 1;
             info.GetPasswordHolder().SetProtections(protections);
         }},
        {"a protection of no regime",
         [](VexlorDocInfo& info) {
             auto protections = info.GetPasswordHolder().GetProtections();
             protections.emplace(99.0, protections.begin()->second);
             info.GetPasswordHolder().SetProtections(protections);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VexlorDocInfo damaged = good;
        c.damage(damaged);
        VexlorDocInfo into;
        EXPECT_EQ(read(tape(damaged), into).error, Error::damaged);
        EXPECT_TRUE(into.GetReadingRegimes().IsDefault()) << "nothing taken";
        EXPECT_TRUE(into.GetPasswordHolder().GetProtections().empty());
    }
    std::vector<std::byte> cut = tape(good);
    cut.resize(cut.size() - 3);
    VexlorDocInfo into;
    EXPECT_EQ(read(cut, into).error, Error::damaged);
    EXPECT_TRUE(read(tape(good), into));
    EXPECT_EQ(into.GetPasswordHolder().GetProtections().size(), 2u);
}

} // namespace
