#pragma once
// Controller operations on the technical demands of a 3D document. Each returns a ModelAction
// on the document's model; running it offers D3NotifyChangeTDem (the document) for veto, begins
// it and changes the demands (1), or changes nothing (0): for a document that has gone, for
// Create when the document has demands already, for SetText, Update and Delete when it has none.
#include "modelctl3d/ModelAction.h"

class D3Document;
class TeBaseText;
class BaseTechnicalDemand;

namespace controller::tdem {

// Gives the document technical demands with an empty text.
ModelActionPtr Create(D3Document& document);
ModelActionPtr SetText(D3Document& document, const TeBaseText& text);
// Replaces the whole demands (text and settings) by a copy of the given ones.
ModelActionPtr Update(D3Document& document, const BaseTechnicalDemand& demand);
ModelActionPtr Delete(D3Document& document);

} // namespace controller::tdem
