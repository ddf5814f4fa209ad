#pragma once
// Run objects of a converter run: one import or export through a kernel converter. The base
// runs nothing (result 2); the partner run objects read the partner formats through a plug-in
// of one kind.
#include "exchange3d/Convertor3DManager.h"

#include <memory>

class IProgressIndicator;
class ItModelDocument;

namespace converters {
class ConvData;

class Conv3DImp
{
public:
    Conv3DImp(ItModelDocument* document, ConvData& options)
        : m_document(document), m_options(options)
    {
    }
    virtual ~Conv3DImp() = default;

    // The converter's Import (2 without a converter); Stop on a given indicator in every case.
    virtual int Read(IProgressIndicator* indicator);
    virtual int Import(IConverter3D*, IProgressIndicator*) { return 2; }
    virtual int Write(IProgressIndicator* indicator);
    virtual int Export(IConverter3D*, IProgressIndicator*) { return 2; }
    virtual std::shared_ptr<IConverter3D> GetConverter() { return m_converter; }

protected:
    // The converter's import or export; 2 without a converter; Stop on a given indicator.
    int Run(bool read, IProgressIndicator* indicator);

    ItModelDocument* m_document;
    ConvData& m_options;
    std::shared_ptr<IConverter3D> m_converter;
};

// Reads a partner format through the plug-in of one kind; never writes.
template <Convertor3DManager::ConvertorType Kind>
class Conv3DImpPPF : public Conv3DImp
{
public:
    using Conv3DImp::Conv3DImp;
    int Import(IConverter3D* converter, IProgressIndicator* indicator) override;
    int Export(IConverter3D*, IProgressIndicator*) override;
    std::shared_ptr<IConverter3D> GetConverter() override;
    static constexpr Convertor3DManager::ConvertorType kind = Kind;
};

// The partner run object for a preference (0-2 a plug-in kind, 3 none here, 4 no preference):
// the preference, then kinds 2, 0, 1, until one has a converter; the last candidate's otherwise.
// When the kind taken differs from a preference, the user is told (with a configurator).
std::unique_ptr<Conv3DImp> SelectPartnerRunObject(ItModelDocument* document, ConvData& options,
                                                  int preference);
// The kind of a partner run object; -1 for another run object.
int PartnerKindOf(const Conv3DImp* run);
} // namespace converters
