/*
 * Logs in with a session obtained beforehand. SetLoginInfo has to run first; LoginServer or
 * RegisterLoginUser then looks up the channel id for the stored channel name and sends it with the
 * session. The two differ only in which matching table row they take.
 */
#include "login/TavruneSDKStrategy.h"

#include "core/Platform.h"
#include "game/GameNetMgr.h"
#include "game/Roots.h"
#include "login/LoginPrompts.h"
#include "login/LoginSend.h"
#include "tables/SDKChannel.h"

namespace
{
const int TEXT_NO_NETWORK = 113;
const int NO_CHANNEL = -1;
} // namespace

void CTavruneSDKStrategy::SetLoginInfo(const std::string& strChannel, const std::string& strPlatformId,
                                       const std::string& strSession)
{
    m_strChannel = strChannel;
    m_strPlatformId = strPlatformId;
    m_strSession = strSession;
}

int CTavruneSDKStrategy::FindChannelId(bool bFirstMatch) const
{
    int nChannelId = NO_CHANNEL;
    for (int nRow = 1; nRow <= CHANNEL_ROWS; ++nRow)
    {
        const CSDKChannel* pRow = FindRecord<CSDKChannel>(TABLE_SDK_CHANNEL, nRow);
        // A gap discards a match already found. With a match in row 5 and row 20 missing, the
        // first-match search returns row 5's id, while the last-match search gets as far as row 20
        // and returns -1.
        if (pRow == nullptr)
            return NO_CHANNEL;
        if (pRow->GetAlias() != m_strChannel)
            continue;
        nChannelId = pRow->GetChannelId();
        if (bFirstMatch)
            break;
    }
    return nChannelId;
}

void CTavruneSDKStrategy::SendLogin(const std::string& strUser, const std::string& strPassword,
                                    int nChannelId)
{
    // This ends the login without a message to the player.
    if (nChannelId == NO_CHANNEL)
        return;
    CGameNetMgr* pNet = GameNet();
    if (pNet == nullptr || pNet->GetLoginSend() == nullptr)
        return;
    pNet->GetLoginSend()->SendLoginGame_TavruneSDK(strUser, strPassword, m_strSession, nChannelId,
                                                   m_strPlatformId, 0, CPlatform::GetInstance()->GetOsType());
}

void CTavruneSDKStrategy::LoginServer(std::string& strUser, std::string& strPassword, std::string& strVersion)
{
    (void)strVersion;
    // Checked before the channel search, so a player without network sees the message even when
    // the channel name is unknown.
    if (!CPlatform::GetInstance()->IsNetActive())
    {
        ShowLoginMessage(TEXT_NO_NETWORK);
        return;
    }
    SendLogin(strUser, strPassword, FindChannelId(true));
}

void CTavruneSDKStrategy::RegisterLoginUser(std::string& strUser, std::string& strPassword,
                                            std::string& strVersion, std::string& strEmail)
{
    (void)strVersion;
    (void)strEmail;
    if (!CPlatform::GetInstance()->IsNetActive())
    {
        ShowLoginMessage(TEXT_NO_NETWORK);
        return;
    }
    SendLogin(strUser, strPassword, FindChannelId(false));
}
