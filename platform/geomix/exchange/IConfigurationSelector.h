#pragma once
// What a partner plug-in calls while it reads a file with several model configurations: it
// reports the names and asks which one to read (-1: none).
#include "geomix/MbRefItem.h"

#include <cstddef>
#include <cstdint>
#include <string>

class IConfigurationSelector : public virtual MbRefItem
{
public:
    virtual void AddConfiguration(const std::wstring& name) = 0;
    void AddEmptyConfiguration(const std::wstring& name) { AddConfiguration(name); }
    void AddNeedsUpdateConfiguration(const std::wstring& name) { AddConfiguration(name); }
    virtual void ChooseConfiguration(std::size_t index) = 0;
    virtual std::int64_t SelectConfiguration() = 0;
};
