#pragma once
// The clipboard of assembly component instances that the copy command fills and the paste
// command reads: one process-wide list that never keeps a component alive, never holds one
// twice nor one together with an owner of it.
#include <vector>

#include "basekit/IRefCounter.h"
#include "partmodel3d/CompTrObject.h"

class IfAssmComponent;
class IfComponent;

namespace editor::clipboard {

class ComponentsClipBoard
{
public:
    struct Entry
    {
        IfAssmComponent* component = nullptr;
        WeakReference weak;
    };

    static ComponentsClipBoard& Get();

    // The copied components that still exist, in copy order: an entry whose component was
    // destroyed since is kept until the next copy but never handed out.
    std::vector<IfAssmComponent*> GetComponents() const;
    bool CanCopy(const std::vector<CompTrObject<IfSomething>>& selection) const;
    // Replaces the contents by the copyable instances of the selection; with none, keeps them.
    void Copy(const std::vector<CompTrObject<IfSomething>>& selection);
    bool CanPaste() const;
    void Clear() { m_entries.clear(); }

private:
    std::vector<Entry> m_entries;
};

namespace utils {

// The instances among the selected objects, in order.
std::vector<IfAssmComponent*> ExtractComponents(const std::vector<CompTrObject<IfSomething>>& selection);
// An instance can be copied when it shows a source and is no copy following another instance.
bool CanCopy(const IfAssmComponent& component);
// An instance can be pasted into an assembly of another document than its source's.
bool CanPaste(const IfAssmComponent& component, const IfComponent& target);

// The copyable ones, without those whose owner is copied too, each once.
std::vector<IfAssmComponent*> GetCopyableComponents(const std::vector<IfAssmComponent*>& components);
std::vector<IfAssmComponent*> GetPasteableComponents(const std::vector<IfAssmComponent*>& components,
                                                     const IfComponent& target);

void ShowBalloonCantCopyComponents();
void ShowBalloonCantPasteComponents();
void ShowBalloonComponentsCopied(unsigned long done, unsigned long total);
void ShowBalloonComponentsPasted(unsigned long done, unsigned long total);

} // namespace utils

} // namespace editor::clipboard
