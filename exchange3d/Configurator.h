#pragma once
// The object through which a run talks to the user: progress, requesters, the import options
// dialog, message boxes, the configuration strategy, the knit question. A run without one
// (null) is silent. The option object keeps it as a plain pointer; the caller keeps it alive.
#include "geomix/exchange/ExchangeServices.h"
#include "textbank/ResourceModuleHandle.h"

#include <functional>
#include <memory>
#include <string>

namespace converters {
class ConvData;
class IConfigurationSelectStrategy;

namespace configurator {
using ProgressHolder =
    std::unique_ptr<IProgressIndicator, std::function<void(IProgressIndicator*)>>;
using ProgressFactory = std::function<ProgressHolder(unsigned, const std::wstring&,
                                                     const std::wstring&, ResourceModuleHandle)>;

class IConfigurator
{
public:
    virtual ~IConfigurator() = default;
    virtual ProgressHolder CreateProgressDlg(unsigned titleId, const std::wstring& fileName,
                                             const std::wstring& directory,
                                             ResourceModuleHandle module) = 0;
    // New counted objects; the caller takes the reference. Null for none.
    virtual IScaleRequestor* CreateScaleRequestor(IProgressIndicator* indicator) = 0;
    virtual IStitchRequestor* CreateStitchRequestor() = 0;
    virtual bool ShowImportOptions(ConvData& options, const wchar_t* fileName) = 0;
    virtual void ShowMessage(const std::wstring& text, const std::wstring& caption,
                             bool isError) = 0;
    virtual std::unique_ptr<IConfigurationSelectStrategy> CreateConfigurationSelectStrategy() = 0;
    virtual bool AskKnitCurves() = 0;
};
} // namespace configurator
} // namespace converters
