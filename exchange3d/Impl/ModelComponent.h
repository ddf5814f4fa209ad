#pragma once
// What the part, assembly and instance adapters share: the model document of their run, which
// outlives them.
namespace converters {
class ModelDocument;

class ModelComponent
{
public:
    explicit ModelComponent(ModelDocument* document) : m_document(document) {}
    virtual ~ModelComponent() = default;
    ModelDocument* GetModelDocument() const { return m_document; }

protected:
    ModelDocument* m_document;
};

} // namespace converters
