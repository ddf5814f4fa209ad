#pragma once
// What a locator makes of one input: the cursor point in the view (pixels), the object found
// under it with the component it is seen through, an extra 3D point, and records of the
// locators' own (BaseLocatorData, by type). Copies copy the records and share the objects.
#include "basekit/IfSomething.h"
#include "basekit/SPtr.h"
#include "geomix/MbCartPoint.h"
#include "geomix/MbCartPoint3D.h"

#include <memory>
#include <optional>
#include <vector>

class BaseLocatorData
{
public:
    explicit BaseLocatorData(int type) : m_type(type) {}
    virtual ~BaseLocatorData() = default;
    int GetType() const { return m_type; }
    virtual std::unique_ptr<BaseLocatorData> Clone() const = 0;

private:
    int m_type;
};

class LcLocData
{
public:
    // Group count and item count of the host's form; the groups here are always the one above.
    LcLocData(int groups = 0, int items = 0) : m_groups(groups), m_items(items) {}
    LcLocData(const LcLocData& other);
    LcLocData& operator=(const LcLocData& other);

    int GetGroups() const { return m_groups; }
    int GetItems() const { return m_items; }

    MbCartPoint cursor;
    SPtr<IfSomething> object;
    SPtr<IfSomething> component;
    std::optional<MbCartPoint3D> point;
    // The command an edit request (one group of three values: command, object, component) asks
    // the main process to start; 0 in other data.
    unsigned command = 0;

    void AddData(std::unique_ptr<BaseLocatorData> data) { m_data.push_back(std::move(data)); }
    void ClearData() { m_data.clear(); }
    std::size_t GetDataCount() const { return m_data.size(); }

private:
    friend BaseLocatorData* GetDataFromLcData(const LcLocData*, int);

    int m_groups;
    int m_items;
    std::vector<std::unique_ptr<BaseLocatorData>> m_data;
};

// The first record of the type; null without data or without such a record.
BaseLocatorData* GetDataFromLcData(const LcLocData* data, int type);
