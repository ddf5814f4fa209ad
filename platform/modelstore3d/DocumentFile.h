#pragma once
// The document file of 3D documents: parts (".vxp"), assemblies (".vxa") and technological
// assemblies (".vxt"). The document type is read from the file, never from its name.
//
// Layout (numbers little-endian):
//   header   the magic 89 'V' 'X' '3' 'D' 0D 0A 1A, the format version (u32), the content's
//            length in bytes (u64)
//   content  one kernel tape: its versions, the document type (u32), the model's naming state
//            (next object id; per base of user-visible names, the last number given), the
//            main part with its component's key (PartTape.h), the other embodiments with
//            their parts (EmbodimentsTape.h), the mass-inertia data the user gave
//            (MixDataTape.h, from format 4), the technical demands (TechnicalDemandTape.h),
//            and (from format 5) where the instances find their sources (InstanceSourcesTape.h),
//            (from 6) the embodiments' extras (DocumentExtrasTape.h), (from 8) what the
//            components inside assemblies were given (NestedMixDataTape.h) and the variables'
//            tolerances (VariableTolerancesTape.h), (from 9) the document information:
//            reading regimes and password hashes, never passwords (DocInfoTape.h), and (from
//            10) the components' placement matrices, the assemblies' dismantle parameters,
//            the local sources and the instances bound to no file (AssemblyExtrasTape.h)
//   trailer  the CRC-32 of header and content (u32)
// Files hold records, names and ids, never results: opening rebuilds the parts.
//
// Reading checks the magic, the length, the checksum, the format version and every length,
// count and reference of the content, in that order, and answers either a whole document or
// no document and the reason; a file on the disk is judged by its header before its content is
// read, and only a regular file is read (a pipe or a device is refused without waiting on it).
// Writing goes to a new file beside the target, which is flushed to the disk and then renamed
// over the target: a save that fails at any point leaves an existing file as it was. A target
// that is a symbolic link is written where the link leads (the link stays).
//
// Assemblies keep their instances (objects of their parts, with placements and states), mates
// and the sources of the instances by file name, relative to the document's folder; reading
// opens the sources (or finds them open) and does not solve the mates again. Format 3, written
// before instances were kept, is read as well.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "modelstore3d/DocumentFileResult.h"
#include "uishell/SysDocumentType.h"

class D3Document;
class MbPath;

namespace d3doc::file {

// The format written, and the oldest one still read and written ("save as an earlier
// version"). Format 3 has no mass-inertia data (MixDataTape.h), 4 adds it; 5 adds the sources of
// assembly instances (InstanceSourcesTape.h); 6 the embodiments' states, the geometry
// collections and the user data storages (DocumentExtrasTape.h); 8 what the components inside
// assemblies were given (NestedMixDataTape.h) and the variables' tolerances
// (VariableTolerancesTape.h); 9 the reading regimes and the salted hashes of their passwords
// (DocInfoTape.h); 10 the components' placement matrices, dismantle parameters, local sources
// and unbound instances (AssemblyExtrasTape.h). Format 7 is not one of this version's.
inline constexpr std::uint32_t formatVersion = 10;
inline constexpr std::uint32_t oldestFormatVersion = 3;

struct Opened
{
    std::unique_ptr<D3Document> document; // null on failure
    Result result;
    // For a document read: one text per instance whose source was not found (it shows nothing).
    std::vector<std::wstring> warnings;
};

// The whole file in memory. The texts of failures name the document by `name` when given.
// Serialise writes the given format; a format out of range, or one that cannot keep what the
// document holds, is refused (notSavable) with nothing written and never drops anything.
// Deserialise reads as the reader of `readerVersion` (a format from oldestFormatVersion on)
// does: a file of a later format is refused (newerFormat) with a text that says so.
// Instances' sources are written relative to `folder` and read from there (empty: as they stand).
Result Serialise(const D3Document& document, std::vector<std::byte>& bytes,
                 std::uint32_t version = formatVersion, const std::filesystem::path& folder = {});
Opened Deserialise(std::span<const std::byte> bytes, std::wstring_view name = {},
                   std::uint32_t readerVersion = formatVersion,
                   const std::filesystem::path& folder = {});

// A copy of the document as a document of the given type (a part, an assembly or a
// technological assembly), made by writing and reading it: objects, records, names, variables,
// technical demands and mass-inertia data are carried over and the bodies are built again. With
// an embodiment path, only that embodiment, as the copy's main part. Refused as Serialise
// refuses, and for a path the document has no embodiment at. The copy carries no file name
// and nobody holds it.
Opened Copy(const D3Document& document, SysDocumentType type, const MbPath* embodiment = nullptr);

// The header's verdict on a file of `size` bytes that starts with `head` (at least the header,
// or the whole of a shorter file): a failure when the file is no document file or its size
// disagrees with the content's length. Deserialise starts with it, and Read asks it before it
// reads the content.
Result CheckHeader(std::span<const std::byte> head, std::uint64_t size,
                   std::wstring_view name = {});
// The bytes of the header: the magic, the format version and the content's length.
inline constexpr std::size_t headerSize = 20;

// Where a file's bytes go while it is written. Finish makes them durable (flushes them to the
// disk) and closes the file; a sink is used for one file and then destroyed.
class WriteSink
{
public:
    virtual ~WriteSink() = default;
    virtual bool Write(std::span<const std::byte> bytes) = 0;
    virtual bool Finish() = 0;
};

// What an earlier format cannot keep that the document holds.
enum class Unkept : std::uint32_t {
    mixData = 1,   // mass-inertia data a person gave (formats before 4)
    extras = 2,    // embodiments' states, geometry collections, user data (before 6)
    docInfo = 3,   // component sets other than a new document's, passwords (before 9)
    instances = 4, // assembly components (before 5)
    nestedMixData = 5, // what the components inside an assembly were given (before 8)
    // placement matrices, dismantle parameters, local or unbound instances (before 10)
    assemblyExtras = 6,
};
// What the document holds that the format cannot keep, in that order; empty when it keeps all.
// Serialise refuses such a document in that format, naming the first.
std::vector<Unkept> WhatFormatCannotKeep(const D3Document& document, std::uint32_t version);

// Makes the sink of a new file (name in the system's encoding); null when it cannot be made.
using SinkFactory = std::function<std::unique_ptr<WriteSink>(const std::string& nativeName)>;

// A new file (it must not exist yet) on the disk.
std::unique_ptr<WriteSink> OpenFileSink(const std::string& nativeName);

// Writes the document to the named file, which keeps the permissions of the file it replaces;
// the sink factory is for tests that make a write fail (empty: OpenFileSink). The document
// itself is not changed (its file name and changed flag are the caller's).
Result Write(const D3Document& document, std::wstring_view fileName,
             const SinkFactory& makeSink = {}, std::uint32_t version = formatVersion);
// Reads the named file (as the reader of readerVersion); the document it answers carries that
// file name and is unchanged.
Opened Read(std::wstring_view fileName, std::uint32_t readerVersion = formatVersion);

} // namespace d3doc::file
