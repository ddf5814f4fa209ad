#pragma once
// What undo needs to make a person's information object again: its key, whether its material
// serves as its name, its properties and its items in order.
#include <string>
#include <vector>

#include "prodmeta/PropertyTree.h"
#include "prodmeta/UniqueMetaObjectKey.h"

struct UndoAddUserInfObjParams
{
    struct Item
    {
        std::wstring name;
        PropertyTree value;
    };

    UniqueMetaObjectKey key = 0;
    bool materialAsName = false;
    PropertyTree properties;
    std::vector<Item> items;
};
