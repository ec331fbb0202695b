#pragma once

namespace engine
{

// Intrusive reference count. A new object starts with one reference owned by its
// creator; autorelease() hands that reference to the pool, which drops it at the end
// of the frame unless someone retained the object meanwhile.
class Ref
{
public:
    void retain();
    void release();
    Ref* autorelease();
    unsigned getReferenceCount() const { return m_nReferenceCount; }

    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

protected:
    Ref() = default;
    virtual ~Ref() = default;

private:
    unsigned m_nReferenceCount = 1;
};

} // namespace engine
