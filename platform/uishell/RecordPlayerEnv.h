#pragma once
// The environment of the GUI session recorder and player. The recorder plug-in registers one at
// load, when the application configuration enables it, and drops it (an empty pointer) before it
// unloads; the host owns the registered environment until then. GetRecordPlayerEnv answers null
// while none is registered. UI thread only.
#include <memory>

class RecordPlayerEnv
{
public:
    virtual ~RecordPlayerEnv() = default;

    // The player's "CheckFlow" setting, read from its settings file (false when it sets none).
    virtual bool& GetCheckFlow() = 0;
};

// Takes the environment over, destroying the one registered before; an empty pointer drops it.
void RegisterRecordPlayerEnv(std::unique_ptr<RecordPlayerEnv> env);
RecordPlayerEnv* GetRecordPlayerEnv();
