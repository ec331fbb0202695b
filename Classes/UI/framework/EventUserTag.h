#pragma once

#include <cstdint>

// What the creator of an event keeps with it for its callbacks: a number, a fraction or a
// pointer. Each kind is stored as itself, so a pointer is never squeezed into an int and a
// share of 0.37 does not read back as 0; reading another kind than the one set gives 0 or
// null.
class CEventUserTag
{
public:
    void SetInt(int64_t nValue)
    {
        Clear();
        m_eKind = Kind::Int;
        m_nValue = nValue;
    }
    void SetFloat(double fValue)
    {
        Clear();
        m_eKind = Kind::Float;
        m_fValue = fValue;
    }
    void SetPointer(void* pValue)
    {
        Clear();
        m_eKind = Kind::Pointer;
        m_pValue = pValue;
    }
    int64_t GetInt() const { return m_eKind == Kind::Int ? m_nValue : 0; }
    double GetFloat() const { return m_eKind == Kind::Float ? m_fValue : 0.0; }
    void* GetPointer() const { return m_eKind == Kind::Pointer ? m_pValue : nullptr; }
    template <class T>
    T* GetPointerAs() const
    {
        return static_cast<T*>(GetPointer());
    }
    void Clear()
    {
        m_eKind = Kind::None;
        m_nValue = 0;
        m_fValue = 0.0;
        m_pValue = nullptr;
    }

private:
    enum class Kind
    {
        None,
        Int,
        Float,
        Pointer,
    };
    Kind m_eKind = Kind::None;
    int64_t m_nValue = 0;
    double m_fValue = 0.0;
    void* m_pValue = nullptr;
};
