#include "uishell/RecordPlayerEnv.h"

namespace {
std::unique_ptr<RecordPlayerEnv>& Registered()
{
    static std::unique_ptr<RecordPlayerEnv> env;
    return env;
}
} // namespace

void RegisterRecordPlayerEnv(std::unique_ptr<RecordPlayerEnv> env)
{
    Registered() = std::move(env);
}

RecordPlayerEnv* GetRecordPlayerEnv()
{
    return Registered().get();
}
