#pragma once
// What a sub-process leaves behind when its main process switches away from it: the values of
// its parameters by parameter id, kept in the master parameter for the next process of that tab.
#include <map>
#include <string>

class PrProcessData
{
public:
    explicit PrProcessData(bool keepValues) : m_keepValues(keepValues) {}

    bool IsKeepValues() const { return m_keepValues; }
    std::map<unsigned, double> numbers;
    std::map<unsigned, std::wstring> texts;

private:
    bool m_keepValues;
};
