#pragma once

#include <cstdint>
#include <string>

// One chat line of the chat store.
class CTalkData
{
public:
    CTalkData(int nChannel, const std::string& strSender, const std::string& strText, uint64_t uTime,
              const std::string& strPartner)
        : m_uTime(uTime)
        , m_strText(strText)
        , m_strSender(strSender)
        , m_strPartner(strPartner)
        , m_nChannel(nChannel)
    {
    }

    uint64_t GetTime() const { return m_uTime; }
    const std::string& GetText() const { return m_strText; }
    const std::string& GetSenderName() const { return m_strSender; }
    // For a private line the other party: the sender when someone else wrote, else the
    // recipient.
    const std::string& GetPartnerName() const { return m_strPartner; }
    int GetChannel() const { return m_nChannel; }

private:
    uint64_t m_uTime = 0;
    std::string m_strText;
    std::string m_strSender;
    std::string m_strPartner;
    int m_nChannel = 0;
};
