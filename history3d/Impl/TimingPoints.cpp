// The library's only registration with the host: the definition of its point kind, handed to
// the host's test manager at load when there is one.
#include "history3d/Impl/TimingPoints.h"

namespace {

namespace timelogger = vx3d::tests::timelogger;

const timelogger::TstPOIDefinition<timelogger::poi::TransactionModel_POI> transactionModelPoint;

const bool transactionModelPointRegistered =
    (timelogger::RegisterTestPointOfInterest(transactionModelPoint), true);

} // namespace
