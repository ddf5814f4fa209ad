#pragma once
// The records a window attaches to an edit request: how the object is to be edited (kind 6) and
// how an instance is (kind 9), each one number the window gives.
#include "cmdengine/LcLocData.h"

template <int Kind>
class EditValueLocatorData final : public BaseLocatorData
{
public:
    explicit EditValueLocatorData(int value) : BaseLocatorData(Kind), m_value(value) {}
    int GetValue() const { return m_value; }
    std::unique_ptr<BaseLocatorData> Clone() const override
    {
        return std::make_unique<EditValueLocatorData>(m_value);
    }

private:
    int m_value;
};

using EditTypeLocatorData = EditValueLocatorData<6>;
using EditInstanceTypeLocatorData = EditValueLocatorData<9>;
