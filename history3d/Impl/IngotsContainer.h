#pragma once
// Base of the undo commands that write model objects into a read/write model: it carries the
// ingot definitions of those objects along, so that a restored ingot object finds its
// definition again in the model of the document.
//
// Order of calls within a command: Write calls WriteIngots and AfterWrite calls DiscardIngots;
// Read calls ReadIngots and AfterRead calls EndIngotsReading. The working container exists
// only between those pairs. Every operation does nothing once the document is gone.
#include "history3d/DocumentWeakRef.h"

#include "basekit/RPArray.h"

#include <memory>
#include <string_view>

class IfCatalog_R;
class IfCatalog_W;
class IfSomething;
class PaIngotsContainer;
class VexlorDocument;

namespace undoredo::impl {

// The catalogue entry that holds the ingot definitions.
inline constexpr std::wstring_view ingotsEntryName = L"_PA_INGOT";

class IngotsContainer
{
public:
    // The document that holds the command's component; null, or a document that is not a 3D
    // document, gives a container that does nothing.
    explicit IngotsContainer(VexlorDocument* document);
    IngotsContainer(const IngotsContainer&) = delete;
    IngotsContainer& operator=(const IngotsContainer&) = delete;
    virtual ~IngotsContainer();

    // Reads the definitions of the catalogue's entry, when there is one, into the working
    // container.
    void ReadIngots(const IfCatalog_R& catalog);
    // Adds the definitions of the ingot objects among `objects` to the working container and
    // writes it as the catalogue's entry; objects that are not ingots are passed over.
    void WriteIngots(IfCatalog_W& catalog, const RPArray<IfSomething>& objects);
    // Hands the definitions read to the document's model, then drops the working container.
    void EndIngotsReading();
    void DiscardIngots();

private:
    PaIngotsContainer& Working();

    DocumentWeakRef m_document;
    std::unique_ptr<PaIngotsContainer> m_working;
};

} // namespace undoredo::impl
