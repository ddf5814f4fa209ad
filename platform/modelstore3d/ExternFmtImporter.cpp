#include "modelstore3d/ExternFmtImporter.h"

namespace {
std::unique_ptr<IExternFmtImporter>& Installed()
{
    static std::unique_ptr<IExternFmtImporter> importer;
    return importer;
}
} // namespace

void ExternFmtImporterOwner::SetImporter(std::unique_ptr<IExternFmtImporter>&& importer)
{
    Installed() = std::move(importer);
}

IExternFmtImporter* ExternFmtImporterOwner::GetImporter()
{
    return Installed().get();
}
