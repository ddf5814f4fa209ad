#pragma once
// A picker: finds the model object under a point of a 3D window and keeps the ranked candidates
// of its last pick, so that a command can step through them.
#include <memory>
#include <vector>

#include "workspace3d/Editor/ObjHit.h"

class D3Window;
class IObjFindFilter;
class IfComponent;

namespace chain {
class ObjectCutter;
}

template <class T>
struct Point_
{
    T x{};
    T y{};
};

// What asked for the pick; pickers pass it on unchanged.
enum class PickerInput : int { mouse = 0 };

class IObjPicker
{
public:
    virtual ~IObjPicker() = default;

    // The picked object, or the empty object. The reference stays valid until the next pick.
    virtual CompTrObject<IfSomething>& FindNearestObject(D3Window& window, const Point_<int>& point,
                                                         PickerInput input, IObjPicker* copyTarget,
                                                         const IObjFindFilter* filter,
                                                         IfComponent* editComponent) = 0;
    virtual bool GetNextObject(const CompTrObject<IfSomething>& current,
                               CompTrObject<IfSomething>& next) = 0;
    virtual bool GetHit(unsigned index, CompTrObject<IfSomething>& object) = 0;
    virtual unsigned GetHitCount() const = 0;
    virtual void ClearHits() = 0;
    virtual void SetHits(const std::vector<ObjHit>& hits) = 0;
};

// A picker that cuts edges into pieces.
class IObjectCutterHolder
{
public:
    virtual chain::ObjectCutter* GetCutter(IfComponent* top, IfComponent* editComponent,
                                           int pieceMode) = 0;

protected:
    ~IObjectCutterHolder() = default;
};

std::unique_ptr<IObjPicker> NewD3ObjPicker();
std::unique_ptr<IObjPicker> NewD3PiecePicker(std::unique_ptr<IObjPicker>&& inner);
