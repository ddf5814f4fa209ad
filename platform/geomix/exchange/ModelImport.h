#pragma once
// What a converter drives when it reads a file: the exchange library makes its parts and
// assemblies through this adapter as the reader finds them, shared definitions once. The
// products are the adapter's own; the reader only hands them back to it.
#include "basekit/SPtr.h"
#include "geomix/MbPlacement3D.h"
#include "geomix/MbRefItem.h"
#include "geomix/exchange/MbAttributes.h"
#include "geomix/exchange/ModelExchange.h"

#include <vector>

// A part or an assembly made by the adapter.
class ItImportProduct : public MbRefItem
{
};

class ItModelImport : public MbRefItem
{
public:
    // Attributes: the definition's name, colour and layer where the file gives them.
    virtual SPtr<ItImportProduct> CreatePart(std::vector<SPtr<MbAttribute>> attributes) = 0;
    virtual SPtr<ItImportProduct> CreateAssembly(std::vector<SPtr<MbAttribute>> attributes) = 0;
    // The part's items (bodies placed in the part, each with its attributes); called once per
    // part. False stops the read.
    virtual bool SetPart(ItImportProduct& part, std::vector<SPtr<MbItem>> items) = 0;
    // Places the source (made before) in the assembly. False stops the read.
    virtual bool CreateInstance(ItImportProduct& assembly, ItImportProduct& source,
                                const MbPlacement3D& placement,
                                std::vector<SPtr<MbAttribute>> attributes) = 0;
    // The file is read whole; the product the file stands for. False: the adapter could not
    // finish (the read fails).
    virtual bool FinishImport(ItImportProduct& top) = 0;
};
