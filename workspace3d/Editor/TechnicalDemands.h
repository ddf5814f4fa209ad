#pragma once
// The technical demands of a 3D document as the editors reach them.
#include <memory>

class BaseTechnicalDemand;
class D3Document;

// The document's technical demands; without them, null, or with create new empty ones made
// through the controller (null when they could not be made, or for a null document; demands made
// but gone again before the change ended are reported, "(m_text)", and null too). New demands get
// numbered paragraphs when IsTDemStartNumerate says so.
BaseTechnicalDemand* GetOrCreateBaseTDem(D3Document* document, bool create);

// Whether the document's technical demands are numbered: the setting of the options that
// GetD3Tuning(false, type) gives for the document's type, which only an active 3D window has;
// false without them or without a document.
bool IsTDemStartNumerate(const D3Document* document);

// Held while an editor may give a document technical demands that stay empty: when the keeper
// ends and the document has demands without text, they are deleted (through the controller).
// A document that went before the keeper is left alone.
class D3DeleteEmptyTDemKeeper
{
public:
    explicit D3DeleteEmptyTDemKeeper(D3Document& document);
    D3DeleteEmptyTDemKeeper(const D3DeleteEmptyTDemKeeper&) = delete;
    D3DeleteEmptyTDemKeeper& operator=(const D3DeleteEmptyTDemKeeper&) = delete;
    ~D3DeleteEmptyTDemKeeper();

private:
    D3Document& m_document;
    std::weak_ptr<bool> m_alive;
};
