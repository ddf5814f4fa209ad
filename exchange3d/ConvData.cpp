#include "exchange3d/ConvData.h"

#include "basekit/Utf8.h"
#include "exchange3d/ConvMessages.h"
#include "exchange3d/LegacyText.h"
#include "modelstore3d/D3Document.h"

namespace converters {
namespace utils {
namespace {
// The position of the extension's dot inside the file name part, npos when there is none.
std::size_t ExtensionDot(std::wstring_view name)
{
    const std::size_t slash = name.find_last_of(L'/');
    const std::size_t dot = name.find_last_of(L'.');
    if (dot == std::wstring_view::npos || (slash != std::wstring_view::npos && dot < slash))
        return std::wstring_view::npos;
    return dot;
}
} // namespace

wchar_t* RemoveFileExtension(wchar_t* fileName)
{
    if (!fileName)
        return fileName;
    const std::size_t dot = ExtensionDot(fileName);
    if (dot != std::wstring_view::npos)
        fileName[dot] = L'\0';
    return fileName;
}

std::wstring WithoutFileExtension(std::wstring_view fileName)
{
    return std::wstring(fileName.substr(0, ExtensionDot(fileName)));
}
} // namespace utils

ConvData::ConvData(ConvDataImp& part) : m_part(&part) {}

ConvData::~ConvData() = default;

std::string ConvData::GetDocumentName() const
{
    return utils::ToLegacyNarrow(m_part->docName.view());
}

std::string ConvData::FullFilePath() const
{
    return utils::TextPath(m_part->fileName.view()).string();
}

std::string ConvData::MultibyteFileName() const
{
    return utils::ToLegacyNarrow(m_part->fileName.view());
}

bool ConvData::IsAssembling() const
{
    const D3Document* document = m_part->currentDoc;
    if (!document)
        return false;
    const auto type = document->GetDocumentType();
    return type == SysDocumentType::dt_3DAssembly || type == SysDocumentType::dt_3DAssemblyTech;
}

void ConvData::SetPropertyMap(const PropertyMap& map)
{
    BaseConvData::SetPropertyMap(map);
    m_part->SetPropertyMap(map);
}

void ConvData::SetFileNameByDocName()
{
    if (m_part->docName.empty())
        return;
    std::wstring name = utils::WithoutFileExtension(m_part->docName.view());
    name += L'.';
    name += GetDefExtFile();
    m_part->fileName = std::wstring_view(name);
}

std::filesystem::path ConvData::LogFilePath() const
{
    const std::wstring_view file = m_part->fileName.view();
    if (file.empty())
        return {};
    std::wstring log = utils::WithoutFileExtension(file) + L".log";
    if (log == file)
        log = std::wstring(file) + L".log";
    return utils::TextPath(log);
}

bool ConvData::InitErrOut()
{
    if (m_logFailed)
        return false;
    if (m_log.is_open())
        return true;
    const std::filesystem::path path = LogFilePath();
    if (path.empty())
        return false;
    m_log.open(path, std::ios::out | std::ios::trunc | std::ios::binary);
    if (!m_log.is_open()) {
        m_logFailed = true;
        return false;
    }
    const std::string header = "\n\n" +
                               strings::ToUtf8(GetConvMessageText(0, GetConvTransferType())) +
                               strings::ToUtf8(m_part->fileName.view()) + ".\n\n";
    m_log << header << std::flush;
    return m_log.good();
}

void ConvData::LogText(const std::wstring& text)
{
    if (InitErrOut())
        m_log << strings::ToUtf8(text) << "\n" << std::flush;
}

void ConvData::LogReport(long number, eMsgType type, eMsgDetail detail)
{
    if (!InitErrOut())
        return;
    const int direction = GetConvTransferType();
    std::string line;
    if (type != mt_Stop)
        line = "#" + std::to_string(number) + " ";
    line += strings::ToUtf8(GetConvMessageText(MessageHeadCode(type), direction));
    line += strings::ToUtf8(GetConvMessageText(detail, direction));
    line += ".\n";
    m_log << line << std::flush;
}
} // namespace converters
