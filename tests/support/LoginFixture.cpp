/*
 * Runs the login code against a loopback server inside the test process, with a screen manager
 * that writes down calls instead of showing panels. SetUp builds on the player fixture's roots,
 * starts the server and only then points the network logic at its port. Nothing is dispatched in
 * the background: replies reach their handlers when PumpUntil runs a frame, and Deliver uses the
 * posts of "Msg_CallBack" to tell that one was handled. Prompts and message box texts are read
 * back from the game's own objects.
 */
#include "support/LoginFixture.h"

#include <chrono>
#include <thread>

#include "Net/NetLogic.h"
#include "Support/SynchronizateLogic.h"
#include "UI/framework/MsgBoxYesNo.h"
#include "UI/framework/PromptHelper.h"
#include "UI/framework/UIBase.h"
#include "UI/framework/YesNoPrompt.h"
#include "core/TimeLog.h"
#include "game/GameLogicMgr.h"
#include "game/GameNetMgr.h"
#include "login/Account.h"
#include "tables/Prompt.h"
#include "tables/TextConfig.h"

namespace testsupport
{

namespace
{
// A screen without a layout, for the types the login shows with ShowPanel.
class CBareUI : public CUIBase
{
};

bool IsWaitPanel(EUIType eType)
{
    return eType == EUIType_LoadingUI || eType == EUIType_LoadFailUI;
}
} // namespace

// Looks up with find, not the index operator, which would add a null entry for a type the test did
// not put in; TearDown calls release on each entry.
CUIBase* CLoginRecordingUI::GetUI(EUIType eType)
{
    auto it = m_mapScreens.find(eType);
    return it != m_mapScreens.end() ? it->second : nullptr;
}

void CLoginRecordingUI::ShowPanelDirect(EUIType eType)
{
    if (eType == EUIType_LoadingUI)
        ++m_nWaitShows;
    if (!IsWaitPanel(eType))
        m_vecCalls.push_back("show " + std::to_string(eType));
}

void CLoginRecordingUI::HidePanelDirect(EUIType eType)
{
    if (!IsWaitPanel(eType))
        m_vecCalls.push_back("hide " + std::to_string(eType));
}

// Wait panels are not filtered out here, unlike in show and hide, so releasing one does appear in
// the list.
bool CLoginRecordingUI::ReleaseUI(EUIType eType)
{
    m_vecCalls.push_back("release " + std::to_string(eType));
    return true;
}

void LoginTest::SetUp()
{
    PlayerTest::SetUp();
    UsePlatform(engine::DesktopAppPlatform::Settings());
    CAccount::m_pInstance = new CAccount();
    CTimeLog::m_pInstance = new CTimeLog();
    m_pUI = new CLoginRecordingUI();
    CUIManager::m_pInstance = m_pUI;
    m_pUI->m_mapScreens[EUIType_MsgBoxYesNo] = new CMsgBoxYesNo();
    m_pUI->m_mapScreens[EUIType_MainSecondaryUI] = new CBareUI();
    CGameNetMgr::m_pInstance = new CGameNetMgr();
    CSynchronizateLogic::GetInstance()->Clear();
    Listen("Msg_CallBack");

    // The port is asked for after the start and handed on before Init, so that the network logic
    // has its address by the time it runs. A failed ASSERT leaves SetUp at once, with the later
    // steps undone.
    ASSERT_TRUE(m_server.Start());
    Net()->SetServerAddress(CLoopbackGameServer::GetAddress(), m_server.GetPort());
    Net()->SetConnectWaits(300, 100);
    Net()->SetPollInterval(1);
    ASSERT_TRUE(CGameNetMgr::m_pInstance->Init());
}

void LoginTest::TearDown()
{
    m_server.Stop();
    CSynchronizateLogic::GetInstance()->Clear();
    // The screens are released while the manager still exists: PlayerTest::TearDown destroys it
    // through DestroyRoots, and m_pUI dangles from then on.
    for (auto& entry : m_pUI->m_mapScreens)
        entry.second->release();
    m_pUI->m_mapScreens.clear();
    PlayerTest::TearDown();
    engine::IAppPlatform::setInstance(nullptr);
    m_pPlatform.reset();
}

void LoginTest::UsePlatform(const engine::DesktopAppPlatform::Settings& settings)
{
    std::unique_ptr<engine::DesktopAppPlatform> pPlatform(new engine::DesktopAppPlatform(settings));
    // The new platform is installed before the old one goes. After the swap the local pointer
    // holds the old one and deletes it on return, so the global instance does not point at a
    // deleted platform in between.
    engine::IAppPlatform::setInstance(pPlatform.get());
    m_pPlatform.swap(pPlatform);
}

CNetLogic* LoginTest::Net()
{
    return CGameNetMgr::m_pInstance->GetNetLogic();
}

void LoginTest::AddPrompt(int nId)
{
    CPrompt* pPrompt = AddRecord<CPrompt>(TABLE_PROMPT, nId);
    pPrompt->SetInfo("prompt " + std::to_string(nId));
    pPrompt->SetType(PROMPT_TYPE_NOTICE);
}

void LoginTest::AddText(int nId, const std::string& strText)
{
    AddRecord<CTextConfig>(TABLE_TEXT_CONFIG, nId)->SetText(strText);
}

std::vector<std::string> LoginTest::TakePrompts()
{
    std::vector<std::string> vTexts;
    CPromptHelper* pPrompts = CGameLogicMgr::m_pInstance->GetPromptHelper();
    CPromptHelper::SPrompt prompt;
    // Popping empties the list, so a second call returns only what came later.
    while (pPrompts->GetNoticeCount() > 0 && pPrompts->PopNotice(prompt))
        vTexts.push_back(prompt.strText);
    return vTexts;
}

int LoginTest::MessageType() const
{
    CMsgBoxYesNo* pBox = dynamic_cast<CMsgBoxYesNo*>(m_pUI->GetUI(EUIType_MsgBoxYesNo));
    return pBox != nullptr && pBox->GetPrompt() != nullptr ? pBox->GetPrompt()->GetType() : 0;
}

std::string LoginTest::MessageText() const
{
    // GetContent is not asked through the box, so the type decides first: without a prompt the
    // result is "" whatever GetContent would give.
    return MessageType() != 0 ? CYesNoPrompt::GetContent() : std::string();
}

bool LoginTest::PumpUntil(const std::function<bool()>& condition, int nTimeoutMs)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(nTimeoutMs);
    for (;;)
    {
        // The frame runs before the queue, so work that a reply handler queues can be done in the
        // same turn. The condition is tested before the deadline, so even a timeout of 0 runs one
        // full turn.
        CGameNetMgr::m_pInstance->FrameOnMove(0.016f);
        CSynchronizateLogic::GetInstance()->MainThread();
        if (condition())
            return true;
        if (Clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void LoginTest::Deliver(unsigned short uId, const CLoopbackGameServer::Bytes& body, unsigned uWord0)
{
    // The first delivery of a test has no connection to send on, so a link check opens one and its
    // frame is awaited.
    if (m_server.GetAcceptCount() == 0)
    {
        ASSERT_TRUE(Net()->SendLoginLinkCheck(EConnectType_New));
        ASSERT_TRUE(m_server.WaitForFrames(1, 3000));
    }
    // Counted before the send, so that the wait ends on a new post and not on one from an earlier
    // delivery.
    const int nHandled = PostCount("Msg_CallBack");
    ASSERT_TRUE(m_server.Send(CLoopbackGameServer::MakeFrame(uId, body, uWord0)));
    ASSERT_TRUE(PumpUntil([&] { return PostCount("Msg_CallBack") > nHandled; }));
    EXPECT_EQ(uId, Posts("Msg_CallBack").back().GetInt());
}

std::vector<CLoopbackGameServer::SFrame> LoginTest::Frames(size_t nAtLeast)
{
    // The result of the wait is dropped: after three seconds the list may be shorter than asked,
    // so check its size before indexing.
    m_server.WaitForFrames(nAtLeast, 3000);
    return m_server.GetFrames();
}

} // namespace testsupport
