#pragma once
// The auto-export settings, one option container of the host's settings ("AutoExport3DOptions"):
// whether every written 3D document is exported, the target folder, and the export's options
// (JT). Made on first use and read from the host's stored settings then; it lives until the
// library is unloaded.
#include "exchange3d/AutoExportConvData.h"
#include "prefstore/ItOptionContainer.h"

#include <memory>
#include <string>

namespace converters {
class IAutoExport3DOptions
{
public:
    virtual bool GetAutoExport() = 0;
    virtual void SetAutoExport(bool value) = 0;
    // A library-wide string, overwritten by each call.
    virtual std::wstring& GetAutoExportDir() = 0;
    // A folder that differs from the stored one (letter case included: on this system that is
    // another folder) replaces it and marks the item changed.
    virtual void SetAutoExportDir(std::wstring& dir) = 0;
    virtual BaseConvData& GetAutoExportConvData() = 0;
    virtual std::unique_ptr<BaseConvData> CloneAutoExportConvData() = 0;

protected:
    ~IAutoExport3DOptions() = default;
};

// The export options as an item of the container.
class AutoExportConvDataCfg : public AutoExportConvData, public ItConfigItem
{
public:
    AutoExportConvDataCfg(std::wstring name, unsigned groupId, unsigned captionId, unsigned hintId,
                          bool readOnly, ResourceModuleHandle module, int flags);

    // Copies and marks the item changed.
    void CopyFrom(const BaseConvData& source) override;
    // The defaults of a direction (only export, 1, is used): export defaults without a document.
    void InitByDirection(int direction);
    void ResetToDefaultValue() override;
    // The conversion type (not on a legacy 16-bit stream), then the option data.
    void Read(reader& in) override;
    void Write(writer& out) const override;
};

class AutoExport3DOptions : public ItOptionContainer, public IAutoExport3DOptions
{
public:
    AutoExport3DOptions();

    bool GetAutoExport() override { return m_autoExport.Get(); }
    void SetAutoExport(bool value) override { m_autoExport.Set(value); }
    std::wstring& GetAutoExportDir() override;
    void SetAutoExportDir(std::wstring& dir) override;
    BaseConvData& GetAutoExportConvData() override { return m_convData; }
    std::unique_ptr<BaseConvData> CloneAutoExportConvData() override;

    const ItBOOLCfg& FlagItem() const { return m_autoExport; }
    const ItStringCfg& DirItem() const { return m_dir; }
    AutoExportConvDataCfg& ConvDataItem() { return m_convData; }

private:
    ItBOOLCfg m_autoExport;
    ItStringCfg m_dir;
    AutoExportConvDataCfg m_convData;
};

IAutoExport3DOptions* GetAutoExport3DOptions();
// Destroys the container (at unload; tests start again with it).
void ResetAutoExport3DOptions();
} // namespace converters
