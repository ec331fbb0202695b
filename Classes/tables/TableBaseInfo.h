#pragma once

// Base of every table record; a record belongs to the table that holds it.
class CTableBaseInfo
{
public:
    CTableBaseInfo()
        : m_nId(0)
    {
    }
    virtual ~CTableBaseInfo() {}

    int GetId() const { return m_nId; }
    void SetId(int nId) { m_nId = nId; }

private:
    int m_nId;
};
