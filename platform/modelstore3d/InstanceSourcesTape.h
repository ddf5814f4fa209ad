#pragma once
// Where a document's instances find their sources, on the document file's tape (after the
// technical demands): the count of instances, then per instance, over the main part and the
// embodiments' parts in tree order and each part's instances in list order: its object id, its
// source's file name relative to the document's folder (absolute when it lies on no path from
// there, or when the folder is not known; empty, from format 10, for a local or unbound
// instance), and the source's embodiment path.
//
// Reading finds each source among the open documents by file name, else reads its file (once:
// the document read stays open, held by the instances that show it). A source that cannot be
// found or read, or a file that would show itself, leaves its instance showing nothing but
// knowing where its source was, so that saving keeps it; each such instance is reported.
#include <filesystem>
#include <string>
#include <vector>

#include "geomix/MbPath.h"
#include "modelstore3d/DocumentFileResult.h"

class D3Document;
class PartObject;
class PartReadingContext;
class writer;

namespace d3doc::file {

// File names of the model (wide texts) as paths and back, whatever the process locale.
std::filesystem::path ToPath(std::wstring_view name);
std::wstring FromPath(const std::filesystem::path& path);

// Every instance object of the document's parts, main part first, then the embodiments', each
// part's in list order.
std::vector<PartObject*> Instances(const D3Document& document);
// The file the instance's source is: the document it shows (which may have been saved under
// another name since), else the name it was given; empty for none.
std::wstring SourceFile(const PartObject& instance);

// How an instance is bound to its source: by a file (also one not found when read), to a local
// source the assembly owns, to nothing (its binding deleted), or to a document never saved,
// which no file can name.
enum class Binding { file, local, none, unsaved };
Binding BindingOf(const PartObject& instance);

// Why the document's instances cannot be written: a source never saved, so without a file name.
Result CheckInstanceSources(const D3Document& document);
void WriteInstanceSources(writer& out, const D3Document& document,
                          const std::filesystem::path& folder);

struct PendingSource
{
    std::uint32_t objectId = 0;
    std::wstring fileName;
    MbPath embodimentPath;
};

// With `unboundKept` (from format 10) an entry may name no file: the instance is local or
// unbound (AssemblyExtrasTape.h), which the later section says.
Result ReadInstanceSources(PartReadingContext& in, const D3Document& document,
                           std::vector<PendingSource>& sources, bool unboundKept);
// Gives the instances their sources; the texts of the instances left without one, those inside
// the sources read included.
std::vector<std::wstring> ResolveInstanceSources(D3Document& document,
                                                 const std::vector<PendingSource>& sources,
                                                 const std::filesystem::path& folder);

} // namespace d3doc::file
