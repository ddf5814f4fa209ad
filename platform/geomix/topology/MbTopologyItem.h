#pragma once
// The base of vertices, edges, faces and shells: a counted kernel item with a stable name.
// Names come from the kernel's name makers (MbNameMaker), which every builder and every caller
// that predicts a name use alike.
#include "geomix/MbName.h"
#include "geomix/MbRefItem.h"

class MbTopologyItem : public MbRefItem
{
public:
    const MbName& GetName() const { return m_name; }
    void SetName(const MbName& name) { m_name = name; }

protected:
    MbTopologyItem() = default;

private:
    MbName m_name;
};
