// The run objects of the formats the kernel's own converter writes: each calls the converter's
// write of its format (the kernel's own format and OBJ through the kernel's file functions).
// Reading through them waits for the import; their reads answer 2.
#include "diagkit/Assert.h"
#include "exchange3d/Conv3D.h"
#include "exchange3d/ConvData.h"
#include "exchange3d/D3DocumentConvType.h"

namespace converters {
namespace {
using WriteCall = int (IConverter3D::*)(IConvertorProperty3D&, ItModelDocument*,
                                        IProgressIndicator*, void*);

// The kernel converter of the run, made at the first use and kept for the run.
class Conv3DImpKernel : public Conv3DImp
{
public:
    Conv3DImpKernel(ItModelDocument* document, ConvData& options, WriteCall write)
        : Conv3DImp(document, options), m_write(write)
    {
    }
    std::shared_ptr<IConverter3D> GetConverter() override
    {
        if (!m_converter)
            m_converter = GetGeomixConverter(nullptr);
        return m_converter;
    }
    int Export(IConverter3D* converter, IProgressIndicator* indicator) override
    {
        return (converter->*m_write)(m_options, m_document, indicator, nullptr);
    }

private:
    WriteCall m_write;
};

class Conv3DImpGeomix : public Conv3DImpKernel
{
public:
    Conv3DImpGeomix(ItModelDocument* document, ConvData& options)
        : Conv3DImpKernel(document, options, nullptr)
    {
    }
    int Export(IConverter3D*, IProgressIndicator* indicator) override
    {
        return geomix::ExportIntoFile(m_document, m_options.FullFilePath(), m_options, indicator);
    }
};

class Conv3DImpOBJ : public Conv3DImpKernel
{
public:
    Conv3DImpOBJ(ItModelDocument* document, ConvData& options)
        : Conv3DImpKernel(document, options, nullptr)
    {
    }
    int Export(IConverter3D*, IProgressIndicator*) override
    {
        VX_ASSERT(false);
        return 2;
    }
};

class Conv3DImpVRML : public Conv3DImpKernel
{
public:
    Conv3DImpVRML(ItModelDocument* document, ConvData& options)
        : Conv3DImpKernel(document, options, &IConverter3D::WriteVRML)
    {
    }
    // No VRML reader: nothing runs and the indicator is left alone.
    int Read(IProgressIndicator*) override { return 2; }
};
} // namespace

std::unique_ptr<Conv3DImp> MakeFormatRunObject(unsigned type, ItModelDocument* document,
                                               ConvData& options)
{
    switch (type) {
    case conv_SAT:
        return std::make_unique<Conv3DImpKernel>(document, options, &IConverter3D::WriteSAT);
    case conv_XT:
        return std::make_unique<Conv3DImpKernel>(document, options, &IConverter3D::WriteXT);
    case conv_STEP:
        return std::make_unique<Conv3DImpKernel>(document, options, &IConverter3D::WriteSTEP);
    case conv_IGES:
        return std::make_unique<Conv3DImpKernel>(document, options, &IConverter3D::WriteIGES);
    case conv_VRML:
        return std::make_unique<Conv3DImpVRML>(document, options);
    case conv_STL:
        return std::make_unique<Conv3DImpKernel>(document, options, &IConverter3D::WriteSTL);
    case conv_JT:
        return std::make_unique<Conv3DImpKernel>(document, options, &IConverter3D::WriteJT);
    case conv_Geomix:
        return std::make_unique<Conv3DImpGeomix>(document, options);
    case conv_OBJ:
        return std::make_unique<Conv3DImpOBJ>(document, options);
    default:
        return nullptr;
    }
}
} // namespace converters
