#pragma once
// Warnings that model objects carry: each is a string resource (an id in a library's resource
// module), so its text is the one that library registered for the id.
//
// The warnings of a part object's last build are the model core's codes; their texts belong to
// the model core's resource module (ModelWarningsModule), which gives a code without a text as
// its number.
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "textbank/ResourceModuleHandle.h"

class IfFeature;

class Warning
{
public:
    Warning(unsigned id, ResourceModuleHandle module) : m_id(id), m_module(std::move(module)) {}

    unsigned GetId() const { return m_id; }
    const ResourceModuleHandle& GetModule() const { return m_module; }
    // The module's text for the id.
    std::wstring GetString() const;

    bool operator==(const Warning&) const = default;

private:
    unsigned m_id;
    ResourceModuleHandle m_module;
};

class WarningsArray
{
public:
    void AddWarning(unsigned id, ResourceModuleHandle module);
    // Appends the warnings of the feature's last build, in the order the build met them; an
    // object that is no part object has none.
    void GetWarnings(const IfFeature& feature);
    // Keeps the first of every group of equal warnings, in order.
    void UniqueWarning();

    std::size_t Count() const { return m_warnings.size(); }
    bool IsEmpty() const { return m_warnings.empty(); }
    const Warning& operator[](std::size_t index) const { return m_warnings[index]; }
    std::vector<Warning>::const_iterator begin() const { return m_warnings.begin(); }
    std::vector<Warning>::const_iterator end() const { return m_warnings.end(); }

private:
    std::vector<Warning> m_warnings;
};

// The resource module of the model core's warning codes.
const ResourceModuleHandle& ModelWarningsModule();
