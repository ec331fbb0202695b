/*
 * Keeps a short chat history, oldest line first, and a switch for each channel. Indexes outside
 * either range are answered or ignored, not trusted.
 */
#include "social/TalkHelper.h"

void CTalkHelper::AddTalkData(int nChannel, const std::string& strSender, const std::string& strText,
                              uint64_t uTime, const std::string& strPartner)
{
    m_vLines.push_back(std::make_unique<CTalkData>(nChannel, strSender, strText, uTime, strPartner));
    // One line is added per call, so one erase restores the limit. The others move down, and a
    // line read at index 3 is then at 2.
    if (m_vLines.size() > static_cast<size_t>(MAX_LINES))
        m_vLines.erase(m_vLines.begin());
}

const CTalkData* CTalkHelper::GetTalkData(int i) const
{
    return i >= 0 && i < GetTalkDataCount() ? m_vLines[static_cast<size_t>(i)].get() : nullptr;
}

int CTalkHelper::GetTalkChannelType(int nType) const
{
    return nType >= 0 && nType < TALK_TYPES ? m_ChannelSwitch[static_cast<size_t>(nType)]
                                            : ETalkChannelType_Closed;
}

void CTalkHelper::SetTalkChannelType(int nType, int nValue)
{
    if (nType >= 0 && nType < TALK_TYPES)
        m_ChannelSwitch[static_cast<size_t>(nType)] = nValue;
}
