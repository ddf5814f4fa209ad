#pragma once
// The variant (embodiment) options of a 3D document type: the properties that new embodiments
// of documents of that type start with. One process-wide record per type 4, 6 and 8; any other
// type is given the part record, as the project options do. Never null, never freed.
#include "prefstore/OptionItem.h"
#include "uishell/SysDocumentType.h"

struct VariantProperties
{
    OptionItem<unsigned> color{0x00C8C8C8u}; // default colour of new bodies, 0x00BBGGRR
};

class DocVariantOpt3D
{
public:
    static DocVariantOpt3D& Get(SysDocumentType type);

    VariantProperties& GetVariantProperties() { return m_properties; }
    const VariantProperties& GetVariantProperties() const { return m_properties; }

private:
    DocVariantOpt3D() = default;

    VariantProperties m_properties;
};
