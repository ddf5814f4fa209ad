#pragma once
// Makes a module the current resource module of the calling thread for the changer's life: an
// empty ResourceModuleHandle then stands for it. The previous current module comes back when the
// changer is destroyed, so changers nest; destroy them in reverse order of construction.
#include "textbank/ResourceModuleHandle.h"

class ResourceModuleChanger
{
public:
    explicit ResourceModuleChanger(const ResourceModuleHandle& module);
    ~ResourceModuleChanger();
    ResourceModuleChanger(const ResourceModuleChanger&) = delete;
    ResourceModuleChanger& operator=(const ResourceModuleChanger&) = delete;

    // The module that an empty handle stands for on this thread; empty when no changer is alive.
    static const ResourceModuleHandle& Current();

private:
    ResourceModuleHandle m_previous;
};
