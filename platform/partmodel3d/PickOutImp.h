#pragma once
// The model core's implementation of IfPickOut, for the objects that carry marks. A new object
// carries none. Marks are kept by component address: whoever marks an object in a component
// clears the marks before the component goes away (the editors' groups do, as they empty).
#include <bitset>
#include <vector>

#include "partmodel3d/IfPickOut.h"

class PickOutImp : public IfPickOut
{
public:
    void Select(const IfComponent& component, bool select) override;
    bool IsSelected(const IfComponent& component) const override;
    void Choose(const IfComponent& component, ChooseIndex3D index, bool choose) override;
    bool IsChoosen(const IfComponent& component, ChooseIndex3D index) const override;

private:
    struct Marks
    {
        const IfComponent* component = nullptr;
        bool selected = false;
        std::bitset<chooseIndexLast + 1> chosen;
    };

    const Marks* Find(const IfComponent& component) const;
    Marks& Make(const IfComponent& component);
    // Drops the entry of a component once it carries no mark.
    void Tidy(const IfComponent& component);

    std::vector<Marks> m_marks;
};
