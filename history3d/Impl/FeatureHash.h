#pragma once
// The command state store: per command, an in-memory read/write model holding the state the
// command wrote (Save), to be read back as often as needed (Restore).
//
// The store owns the models, never the commands; commands are keys by address, so every owner
// erases a command's entry before the command goes (from the command's destructor).
#include <map>
#include <memory>

class IfVexlorRWModel;

namespace undoredo {
class Command;
}

namespace undoredo::impl {

class FeatureHash
{
public:
    FeatureHash() = default;
    FeatureHash(const FeatureHash&) = delete;
    FeatureHash& operator=(const FeatureHash&) = delete;
    virtual ~FeatureHash();

    // Lets the command write itself (Write, then AfterWrite) into a fresh model that replaces
    // the one kept before. True whatever Write answered: a partial state is still the newest.
    bool Save(Command* command);
    // Lets the command read itself (Read, then AfterRead) from its kept model. False, calling
    // nothing, when none is kept.
    bool Restore(Command* command);
    // Forgets the command's model; whether there was one.
    bool Erase(Command* command);

private:
    std::map<Command*, std::shared_ptr<IfVexlorRWModel>> m_models;
};

} // namespace undoredo::impl
