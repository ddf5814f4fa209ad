#include "exchange3d/AutoExport3DOptions.h"

#include "diagkit/Assert.h"
#include "exchange3d/ConvDataSerializer.h"
#include "exchange3d/ConvTemplates.h"
#include "exchange3d/ExchangeResources.h"
#include "geomix/Reader.h"
#include "geomix/Writer.h"

namespace converters {
AutoExportConvDataCfg::AutoExportConvDataCfg(std::wstring name, unsigned groupId,
                                             unsigned captionId, unsigned hintId, bool readOnly,
                                             ResourceModuleHandle module, int flags)
    : AutoExportConvData(conv_JT),
      ItConfigItem(std::move(name), groupId, captionId, hintId, readOnly, std::move(module), flags)
{
}

void AutoExportConvDataCfg::CopyFrom(const BaseConvData& source)
{
    AutoExportConvData::CopyFrom(source);
    SetModified();
}

void AutoExportConvDataCfg::InitByDirection(int direction)
{
    switch (direction) {
    case transfer::import:
        SetImportDefaults(*this);
        return;
    case transfer::export_:
        SetExportDefaults(*this);
        return;
    }
    VX_ASSERT(false);
}

void AutoExportConvDataCfg::ResetToDefaultValue()
{
    ItConfigItem::ResetToDefaultValue();
    AutoExportConvData defaults(GetConvType());
    SetExportDefaults(defaults);
    CopyFrom(defaults);
}

void AutoExportConvDataCfg::Read(reader& in)
{
    if (IsVersion16bit(in.MathVersion())) {
        in.setState(io::version);
    } else {
        std::int32_t type = 0;
        in >> type;
        if (in.good())
            SetConvType(static_cast<D3DocumentConvType>(type));
    }
    ConvDataSerializer<BaseConvData>(*this, {}).ReadFromStream(in);
    CompleteReadOptions(*this);
}

void AutoExportConvDataCfg::Write(writer& out) const
{
    if (IsVersion16bit(out.MathVersion()))
        out.setState(io::version);
    else
        out << static_cast<std::int32_t>(GetConvType());
    ConvDataSerializer<const BaseConvData>(*this, {}).WriteToStream(out);
}

AutoExport3DOptions::AutoExport3DOptions()
    : ItOptionContainer(L"AutoExport3DOptions", 3),
      m_autoExport(L"autoExport", resid::autoExportGroup, resid::autoExportFlag,
                   resid::autoExportFlagHint, false, ExchangeModule(), 0, false),
      m_dir(L"autoExportDir", resid::autoExportGroup, resid::autoExportDir, 0, false,
            ExchangeModule(), 0),
      m_convData(L"autoExportConvData", resid::autoExportGroup, resid::autoExportConvData, 0, false,
                 ExchangeModule(), 0)
{
    AddItem(m_autoExport);
    AddItem(m_dir);
    AddItem(m_convData);
}

std::wstring& AutoExport3DOptions::GetAutoExportDir()
{
    static std::wstring s_dir;
    s_dir = m_dir.Get();
    return s_dir;
}

void AutoExport3DOptions::SetAutoExportDir(std::wstring& dir)
{
    if (dir != m_dir.Get())
        m_dir.Set(dir);
}

std::unique_ptr<BaseConvData> AutoExport3DOptions::CloneAutoExportConvData()
{
    auto clone = std::make_unique<AutoExportConvData>(m_convData.GetConvType());
    clone->CopyFrom(m_convData);
    return clone;
}

namespace {
std::unique_ptr<AutoExport3DOptions>& Holder()
{
    static std::unique_ptr<AutoExport3DOptions> holder;
    return holder;
}
} // namespace

IAutoExport3DOptions* GetAutoExport3DOptions()
{
    std::unique_ptr<AutoExport3DOptions>& holder = Holder();
    if (!holder) {
        holder = std::make_unique<AutoExport3DOptions>();
        GetItOptionsObserver().ReadContainer(*holder);
    }
    return holder.get();
}

void ResetAutoExport3DOptions()
{
    Holder().reset();
}
} // namespace converters
