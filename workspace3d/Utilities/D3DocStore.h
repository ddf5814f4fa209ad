#pragma once
// The store of a 3D document: while it holds the document, the document stays registered as an
// open 3D document (one hold of D3DocRegistrar per store).
#include "modelstore3d/VxDStore.h"

class D3Document;

class D3DocStore final : public VxDStore
{
public:
    // Takes both informations; registers a non-null document.
    D3DocStore(D3Document* document, VexlorDocAddInfo* addInfo, VexlorDocInfoOld* oldInfo);
    ~D3DocStore() override;

    std::unique_ptr<VxDStore> Duplicate() const override;
    void ClearObjectStore(bool clear) override;

private:
    void Unregister();
};
