#pragma once
// Controller operations on the technical demands of a 3D document. Each returns a ModelAction
// on the document's model; running it offers D3NotifyChangeTDem (the document) for veto, begins
// it and changes the demands (1), or changes nothing (0): for a document that has gone, for
// Create when the document has demands already, for SetText and Delete when it has none.
#include "modelctl3d/ModelAction.h"

class D3Document;
class TeBaseText;

namespace controller::tdem {

// Gives the document technical demands with an empty text.
ModelActionPtr Create(D3Document& document);
ModelActionPtr SetText(D3Document& document, const TeBaseText& text);
ModelActionPtr Delete(D3Document& document);

} // namespace controller::tdem
