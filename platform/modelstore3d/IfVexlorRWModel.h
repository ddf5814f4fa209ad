#pragma once
// An in-memory read/write model: a catalogue of entries, each a kernel tape, kept by name
// ("UndoAddRemoveObjects") or by number (155 for a part's variables). Undo records write the
// state they must restore into a fresh model and read it back from it, as often as they need;
// nothing of it ever reaches a file.
//
// The writing side (IfCatalog_W) creates entries and hands out their writers; the reading side
// (IfCatalog_R) opens them as readers over what was written, in the versions it was written
// in. Entries are independent tapes: an object written twice in one entry is read back as one
// object, an object written in two entries as two.
//
// The model owns the writers; the readers belong to the caller. Used on one thread at a time.
#include <cstdint>
#include <memory>
#include <string_view>

#include "geomix/Reader.h"
#include "geomix/VersionContainer.h"
#include "geomix/Writer.h"

class IfCatalog_W
{
public:
    // Creates the entry, replacing one of the same key, and answers its writer. The writer
    // writes into the model and stays valid until the entry is created again or the model
    // ends. An empty name creates nothing: the answer is null and the catalogue turns bad.
    virtual writer*
    CreateEntry(std::wstring_view name,
                const VersionContainer& versions = VersionContainer::defaultVersionContainer()) = 0;
    virtual writer*
    CreateEntry(std::uint32_t number,
                const VersionContainer& versions = VersionContainer::defaultVersionContainer()) = 0;

    // False once an entry could not be created, or the tape of an entry went bad: the model
    // then holds incomplete state.
    virtual bool good() const = 0;

protected:
    ~IfCatalog_W() = default;
};

class IfCatalog_R
{
public:
    // A reader over the entry as written so far; null when the model holds no such entry,
    // which is an answer, not a failure.
    virtual std::unique_ptr<reader> OpenEntry(std::wstring_view name) const = 0;
    virtual std::unique_ptr<reader> OpenEntry(std::uint32_t number) const = 0;

    // False when the model holds incomplete state (see IfCatalog_W::good).
    virtual bool good() const = 0;

protected:
    ~IfCatalog_R() = default;
};

class IfVexlorRWModel
{
public:
    virtual ~IfVexlorRWModel() = default;

    virtual IfCatalog_W& GetWritingCatalog() = 0;
    virtual const IfCatalog_R& GetReadingCatalog() const = 0;
};

// A new, empty model.
std::unique_ptr<IfVexlorRWModel> CreateVexlorRWModel();
