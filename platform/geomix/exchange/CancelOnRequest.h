#pragma once
// OCCT's progress for a conversion run, cancelled when the run's indicator says so.
#include "geomix/exchange/ExchangeServices.h"

#include <Message_ProgressIndicator.hxx>
#include <Message_ProgressScope.hxx>

namespace geomix::exchange {

class CancelOnRequest : public Message_ProgressIndicator
{
public:
    explicit CancelOnRequest(IProgressIndicator* indicator) : m_indicator(indicator) {}
    Standard_Boolean UserBreak() override { return m_indicator && m_indicator->IsCancel(); }
    void Show(const Message_ProgressScope&, const Standard_Boolean) override {}

private:
    IProgressIndicator* m_indicator;
};

} // namespace geomix::exchange
