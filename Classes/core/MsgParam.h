#ifndef CLASSES_MSGPARAM_H
#define CLASSES_MSGPARAM_H

#include <string>

// The parameter of one post. A field that was never set reads 0, 0.0, null, "" or false.
class CMsgParam
{
public:
    CMsgParam() {}
    CMsgParam(int nValue)
        : m_nInt(nValue)
    {
    }
    CMsgParam(float fValue)
        : m_fFloat(fValue)
    {
    }
    CMsgParam(const std::string& strText)
        : m_strText(strText)
    {
    }
    CMsgParam(const char* szText)
        : m_strText(szText != nullptr ? szText : "")
    {
    }
    CMsgParam(void* pObj)
        : m_pObj(pObj)
    {
    }
    virtual ~CMsgParam() {}

    void SetInt(int nValue) { m_nInt = nValue; }
    int GetInt() const { return m_nInt; }
    void SetFloat(float fValue) { m_fFloat = fValue; }
    float GetFloat() const { return m_fFloat; }
    void SetObj(void* pObj) { m_pObj = pObj; }
    void* GetObj() const { return m_pObj; }
    void SetString(const std::string& strText) { m_strText = strText; }
    const std::string& GetString() const { return m_strText; }
    void SetBool(bool bValue) { m_bBool = bValue; }
    bool GetBool() const { return m_bBool; }

    // Receivers may read the fields directly; the object pointer is not owned.
    int m_nInt = 0;
    float m_fFloat = 0.0f;
    void* m_pObj = nullptr;
    std::string m_strText;
    bool m_bBool = false;
};

#endif
