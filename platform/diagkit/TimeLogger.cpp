#include "diagkit/TimeLogger.h"

#include <memory>

namespace vx3d::tests::timelogger {

void TestManager::AddDefinition(const TstPOI& definition)
{
    std::lock_guard lock(m_mutex);
    m_definitions.push_back(definition.GetName());
}

std::vector<std::string> TestManager::Definitions() const
{
    std::lock_guard lock(m_mutex);
    return m_definitions;
}

void TestManager::Record(const TstPOI& point, PoiRecord::Edge edge)
{
    std::lock_guard lock(m_mutex);
    m_records.push_back({point.GetName(), point.GetParameter(), edge});
}

std::vector<PoiRecord> TestManager::Records() const
{
    std::lock_guard lock(m_mutex);
    return m_records;
}

void TestManager::Clear()
{
    std::lock_guard lock(m_mutex);
    m_records.clear();
}

namespace {
std::mutex g_managerMutex;
std::unique_ptr<TestManager> g_manager;
} // namespace

TestManager* GetTestManagerExtern(bool create)
{
    std::lock_guard lock(g_managerMutex);
    if (!g_manager && create)
        g_manager = std::make_unique<TestManager>();
    return g_manager.get();
}

void RegisterTestPointOfInterest(const TstPOI& definition)
{
    if (TestManager* manager = GetTestManagerExtern(false))
        manager->AddDefinition(definition);
}

namespace utility {
CPoiTracer::CPoiTracer(const TstPOI& point) : m_point(point)
{
    if (TestManager* manager = GetTestManagerExtern(false))
        manager->Record(m_point, PoiRecord::Edge::Start);
}

CPoiTracer::~CPoiTracer()
{
    if (TestManager* manager = GetTestManagerExtern(false))
        manager->Record(m_point, PoiRecord::Edge::End);
}
} // namespace utility

} // namespace vx3d::tests::timelogger
