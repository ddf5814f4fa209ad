#pragma once
// What a document's assemblies hold beyond their instances' sources (format 10 on), after the
// document information:
//   per embodiment's top component (EmbodimentTops.h): its placement matrix (four rows of three
//     doubles: the axes' images, then the translation), then its dismantle parameters (a count;
//     per shift the instance's object name and the offset's three doubles);
//   the local sources: a count, then each as a whole document file of the same format (a
//     count of bytes, then the bytes);
//   the instances bound to no file (their entries in InstanceSourcesTape.h name none): a count,
//     then per instance its object id and the number of the local source it shows, or
//     `unbound` for none (its binding deleted).
// Reading refuses a matrix that is not finite and invertible, a shift of no instance of its
// part, a local source that is not a whole document or has not the embodiment its instance
// names, and an entry that is not one of the unnamed instances, each of which must have one.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "modelstore3d/DocumentFileResult.h"
#include "modelstore3d/InstanceSourcesTape.h"

class D3Document;
class PartReadingContext;
class writer;
namespace model {
class Component;
}

namespace d3doc::file {

// The first format that holds them.
inline constexpr std::uint32_t assemblyExtrasSince = 10;
// The local source number of an instance bound to nothing.
inline constexpr std::uint32_t unbound = 0xFFFFFFFF;

// Whether the document holds any of them, which an earlier format would lose: a placement
// matrix other than the identity, dismantle parameters, a local or unbound instance.
bool HoldsAssemblyExtras(const D3Document& document);
// The sections of the given top components (all the document's, or a copied embodiment's), and
// the local sources and bindings of the given instances (those the instances' sources list),
// the sources written in `version` with their own instances' sources relative to `folder`.
// Fails when a local source cannot be written.
Result WriteAssemblyExtras(writer& out, const std::vector<const model::Component*>& tops,
                           const std::vector<PartObject*>& instances, std::uint32_t version,
                           const std::filesystem::path& folder);
// Gives the tops their matrices and parameters and the local and unbound instances their
// sources, taking those instances out of `sources`; the warnings of the local sources read
// are added to `warnings`.
Result ReadAssemblyExtras(PartReadingContext& in, D3Document& document,
                          std::vector<PendingSource>& sources,
                          const std::filesystem::path& folder, std::vector<std::wstring>& warnings);

} // namespace d3doc::file
