/*
 * Sets up the game-logic root, an empty table registry and a player on a fixed UTC clock, and
 * offers helpers to fill tables, record message-centre posts and read the log. SetUp fixes the
 * time zone before the clock and the clock before the player, as each depends on the one before.
 * TearDown unhooks the recorders, destroys the roots and puts the time zone back.
 */
#include "support/PlayerFixture.h"

#include <cstdlib>
#include <ctime>

#include "support/TempDir.h"

#include "Support/Log.h"
#include "core/MsgParam.h"
#include "game/GameLogicMgr.h"
#include "tables/CardParam.h"
#include "tables/FubenBase.h"

namespace testsupport
{

PlayerTest::PlayerTest()
    : m_clock(START_TIME)
{
}

void PlayerTest::SetUp()
{
    const char* szTz = getenv("TZ");
    m_bHadTz = szTz != nullptr;
    // Copied because setenv below may invalidate the pointer getenv returned. m_bHadTz keeps an
    // unset TZ apart from an empty one, so that TearDown restores the right state.
    if (m_bHadTz)
        m_strTz = szTz;
    setenv("TZ", "UTC", 1);
    tzset();
    // The clock was made in the constructor, still under the machine's own zone; setting the time
    // again breaks it down in UTC. The player's constructor stores the clock's date, so this must
    // come first.
    m_clock.SetDeviceTime(START_TIME);

    CGameLogicMgr::m_pInstance = new CGameLogicMgr();
    CTableDataMgr::m_pInstance = new CTableDataMgr();
    CPlayer::m_pInstance = new CClockedPlayer(&m_clock);
}

void PlayerTest::TearDown()
{
    for (auto& entry : m_mapRecorders)
    {
        // The message centre belongs to the game-logic root, so recorders are unregistered before
        // DestroyRoots takes it away.
        CGameLogicMgr::m_pInstance->GetMsgCenterMgr()->RemoveRegister(entry.second);
        entry.second->release();
    }
    m_mapRecorders.clear();
    GameRootsEnvironment::DestroyRoots();
    if (m_bHadTz)
        setenv("TZ", m_strTz.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

CCardParam* PlayerTest::AddCard(int nCardId, int nHeroType, int nKind, float fHp, float fAttack, int nElement)
{
    CCardParam* pCard = AddRecord<CCardParam>(TABLE_CARD, nCardId);
    pCard->SetHeroType(nHeroType);
    pCard->SetCardKind(nKind);
    pCard->SetCardPropValue(0, fHp);
    pCard->SetCardPropValue(1, fAttack);
    pCard->SetAttr(nElement);
    return pCard;
}

CFubenBase* PlayerTest::AddStage(int nStageId)
{
    return AddRecord<CFubenBase>(TABLE_FUBEN_BASE, nStageId);
}

void PlayerTest::Listen(const std::string& strKey)
{
    // A repeated Listen keeps the first recorder and the posts it holds.
    if (m_mapRecorders.count(strKey) != 0)
        return;
    CKeyRecorder* pRecorder = new CKeyRecorder();
    m_mapRecorders[strKey] = pRecorder;
    CGameLogicMgr::m_pInstance->GetMsgCenterMgr()->RegisterMsg(strKey, pRecorder, &CKeyRecorder::OnPost);
}

int PlayerTest::PostCount(const std::string& strKey) const
{
    return static_cast<int>(Posts(strKey).size());
}

const std::vector<CMsgParam>& PlayerTest::Posts(const std::string& strKey) const
{
    // Static, so that the reference returned for a key without a recorder stays valid after the
    // call.
    static const std::vector<CMsgParam> s_vNone;
    auto it = m_mapRecorders.find(strKey);
    return it != m_mapRecorders.end() ? it->second->m_vParams : s_vNone;
}

std::vector<std::string> PlayerTest::LogLines()
{
    Log* pLog = CGameLogicMgr::m_pInstance->GetLog();
    pLog->StopLog();
    std::vector<std::string> vLines;
    const std::string strText = TempDir::readFile(pLog->GetPath());
    size_t nStart = 0;
    // Only text closed by a newline counts as a line: "a\nb\nc" gives "a" and "b".
    for (size_t nEnd; (nEnd = strText.find('\n', nStart)) != std::string::npos; nStart = nEnd + 1)
        vLines.push_back(strText.substr(nStart, nEnd - nStart));
    return vLines;
}

std::vector<std::string> PlayerTest::LogLinesWith(const std::string& strText)
{
    std::vector<std::string> vLines;
    for (const std::string& strLine : LogLines())
    {
        if (strLine.find(strText) != std::string::npos)
            vLines.push_back(strLine);
    }
    return vLines;
}

} // namespace testsupport
