#pragma once
// The host's settings framework: named option containers of named items, which the host reads
// from and writes to its store through the kernel's tapes (ItOptionsObserver), and the creators
// through which libraries let the host make their containers (ContainerCreater).
//
// An item's state byte follows OptionItem's rule: a change marks it modified (0x02) and no
// longer the default (0x08 cleared); the host saves modified items.
#include "prefstore/OptionItem.h"
#include "textbank/ResourceModuleHandle.h"

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

class reader;
class writer;

class ItOptionItem
{
public:
    ItOptionItem(std::wstring name, unsigned groupId, unsigned captionId, unsigned hintId,
                 bool readOnly, ResourceModuleHandle module, int flags);
    virtual ~ItOptionItem() = default;
    ItOptionItem(const ItOptionItem&) = delete;
    ItOptionItem& operator=(const ItOptionItem&) = delete;

    const std::wstring& GetName() const { return m_name; }
    unsigned GetCaptionId() const { return m_captionId; }
    unsigned char GetState() const { return m_state; }
    void SetModified() { option_state::MarkModified(m_state); }

    // Back to the item's default; the base forgets the marks.
    virtual void ResetToDefaultValue() { m_state = option_state::isDefault; }
    virtual void Read(reader& in) = 0;
    virtual void Write(writer& out) const = 0;

private:
    std::wstring m_name;
    unsigned m_groupId;
    unsigned m_captionId;
    unsigned m_hintId;
    bool m_readOnly;
    ResourceModuleHandle m_module;
    int m_flags;
    unsigned char m_state = option_state::isDefault;
};

class ItConfigItem : public ItOptionItem
{
public:
    using ItOptionItem::ItOptionItem;
};

class ItBOOLCfg : public ItConfigItem
{
public:
    ItBOOLCfg(std::wstring name, unsigned groupId, unsigned captionId, unsigned hintId,
              bool readOnly, ResourceModuleHandle module, int flags, bool defaultValue = false);
    bool Get() const { return m_value; }
    // Stores and marks only a different value.
    void Set(bool value);
    void ResetToDefaultValue() override;
    void Read(reader& in) override;
    void Write(writer& out) const override;

private:
    bool m_default;
    bool m_value;
};

class ItStringCfg : public ItConfigItem
{
public:
    using ItConfigItem::ItConfigItem;
    const std::wstring& Get() const { return m_value; }
    // Stores and marks the value; the caller decides what counts as a change.
    void Set(const std::wstring& value);
    void ResetToDefaultValue() override;
    void Read(reader& in) override;
    void Write(writer& out) const override;

private:
    std::wstring m_value;
};

// A named group of items in the order they were added.
class ItOptionContainer
{
public:
    ItOptionContainer(std::wstring name, int number) : m_name(std::move(name)), m_number(number) {}
    virtual ~ItOptionContainer() = default;
    ItOptionContainer(const ItOptionContainer&) = delete;
    ItOptionContainer& operator=(const ItOptionContainer&) = delete;

    const std::wstring& GetName() const { return m_name; }
    int GetNumber() const { return m_number; }
    const std::vector<ItOptionItem*>& GetItems() const { return m_items; }
    ItOptionItem* FindItem(const std::wstring& name) const;

protected:
    // Adds an item the derived container owns; it must outlive nothing of the container.
    void AddItem(ItOptionItem& item) { m_items.push_back(&item); }

private:
    std::wstring m_name;
    int m_number;
    std::vector<ItOptionItem*> m_items;
};

// The host's store of option containers (in memory): each item kept as the bytes of its own
// tape, under its container's and its own name.
class ItOptionsObserver
{
public:
    // Reads every stored item of the container into it; false when the store holds none of it.
    // An item whose tape goes bad keeps what it read up to there.
    bool ReadContainer(ItOptionContainer& container) const;
    void WriteContainer(const ItOptionContainer& container);
    void Clear() { m_store.clear(); }

private:
    std::map<std::wstring, std::map<std::wstring, std::vector<std::byte>>> m_store;
};

ItOptionsObserver& GetItOptionsObserver();

// A library's creator of its option container, known to the host while the object lives.
class ContainerCreater
{
public:
    explicit ContainerCreater(std::function<void()> creator);
    ~ContainerCreater();
    ContainerCreater(const ContainerCreater&) = delete;
    ContainerCreater& operator=(const ContainerCreater&) = delete;

    // What the host does when it loads its options: every registered creator, in order.
    static void CreateAll();
    static std::size_t Count();

private:
    std::function<void()> m_creator;
};
