#pragma once
// The host's time logger. Points of interest mark the start and end of long actions; they only
// record into the test manager, when one exists, and never change behaviour.
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vx3d::tests::timelogger {

namespace types {
using String = std::wstring;
}

// A point definition: its kind name, the group description and one parameter.
class TstPOI
{
public:
    using Parameter = std::variant<std::monostate, std::int64_t, types::String>;

    TstPOI(std::string name, std::wstring description, Parameter parameter = {})
        : m_name(std::move(name)), m_description(std::move(description)),
          m_parameter(std::move(parameter))
    {
    }
    virtual ~TstPOI() = default;

    const std::string& GetName() const { return m_name; }
    const std::wstring& GetDescription() const { return m_description; }
    const Parameter& GetParameter() const { return m_parameter; }

private:
    std::string m_name;
    std::wstring m_description;
    Parameter m_parameter;
};

// A point of a kind declared as `struct poi::X { static constexpr std::string_view name;
// static constexpr std::wstring_view description; };` by the library that uses it.
template <class Kind>
class TstPOIDefinition : public TstPOI
{
public:
    explicit TstPOIDefinition(Parameter parameter = {})
        : TstPOI(std::string(Kind::name), std::wstring(Kind::description), std::move(parameter))
    {
    }
};

struct PoiRecord
{
    enum class Edge { Start, End };
    std::string name;
    TstPOI::Parameter parameter;
    Edge edge = Edge::Start;
};

// The test manager: the registered point definitions and the recorded start and end marks.
class TestManager
{
public:
    void AddDefinition(const TstPOI& definition);
    std::vector<std::string> Definitions() const;
    void Record(const TstPOI& point, PoiRecord::Edge edge);
    std::vector<PoiRecord> Records() const;
    void Clear();

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_definitions;
    std::vector<PoiRecord> m_records;
};

// The process's test manager; made on the first call with create == true, else null until then.
TestManager* GetTestManagerExtern(bool create);

// Appends the definition to the test manager's list when a test manager exists.
void RegisterTestPointOfInterest(const TstPOI& definition);

namespace utility {
// Records the start of a point on construction and its end on destruction.
class CPoiTracer
{
public:
    explicit CPoiTracer(const TstPOI& point);
    ~CPoiTracer();
    CPoiTracer(const CPoiTracer&) = delete;
    CPoiTracer& operator=(const CPoiTracer&) = delete;

private:
    const TstPOI& m_point;
};
} // namespace utility

} // namespace vx3d::tests::timelogger
