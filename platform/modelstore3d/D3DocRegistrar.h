#pragma once
// The registry of open 3D documents and their holders: the 3D face of the host's document
// registry (VexlorDocRegistrar), so a 3D document held here is an open document to every
// library, and its holds are the same holds.
//
// Hold adds a holder. Release drops one and answers whether the registry still keeps the
// document; when it does not, the caller deletes the document, unless it passed destroy, in
// which case the registry has deleted it. Thread-safe.
#include <cstddef>

class D3Document;

class D3DocRegistrar
{
public:
    static D3DocRegistrar& Get();

    std::size_t Hold(D3Document& document);
    bool Release(D3Document& document, bool destroy);
    bool IsRegistered(const D3Document& document) const;

private:
    D3DocRegistrar() = default;
};
