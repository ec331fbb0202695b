/*
 * Types codes into the gift code screen, confirms them with injected touches and checks the
 * message box and the bytes that reach a loopback server. Confirm shows the screen anew for each
 * code, because confirming hides it whatever the outcome. The refused codes come first and the
 * good one last, so the final list of sent bodies also proves that the refusals sent nothing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EventDispatcher.h"
#include "engine/TextField.h"

#include "devserver/BodyBuilder.h"
#include "support/LoopbackConnect.h"
#include "devserver/LoopbackGameServer.h"
#include "support/PromptFixture.h"

#include "Net/NetLogic.h"
#include "UI/framework/MsgYesNoHelper.h"
#include "UI/framework/UIBase.h"
#include "UI/framework/UIManager.h"
#include "game/GameLogicMgr.h"
#include "game/GameNetMgr.h"
#include "game/Player.h"
#include "tables/UIConfig.h"

// The gift code screen on the repository's layout: a code of 1 to 8 bytes goes to the world
// server, any other is refused with UI text 400; either way the screen hides.

namespace
{
using Bytes = std::vector<unsigned char>;
using Server = CLoopbackGameServer;

class GiftExchangeUITest : public PromptFixture
{
protected:
    void SetUp() override
    {
        PromptFixture::SetUp();
        CUIConfig* pRow = new CUIConfig();
        pRow->SetId(EUIType_GiftExchangeUI);
        pRow->SetName("GiftExchangeUI");
        pRow->SetOrder(4);
        CTableDataMgr::m_pInstance->GetTable(TABLE_UI_CONFIG)->PushInfo(pRow);
        m_pUI->CreateYesNoMsgBox();
        CGameNetMgr::m_pInstance = new CGameNetMgr();
        CPlayer::m_pInstance = new CPlayer();
        ASSERT_TRUE(testsupport::ConnectLoopback(CGameNetMgr::m_pInstance->GetNetLogic(), m_server));
    }

    void TearDown() override
    {
        m_server.Stop();
        CPlayer::DestroyInstance();
        CGameNetMgr::DestroyInstance();
        PromptFixture::TearDown();
    }

    engine::Widget* Ctrl(int nTag)
    {
        CUIBase* pUI = m_pUI->GetUI(EUIType_GiftExchangeUI);
        // Null until the screen has been created, so Confirm shows the panel before it looks for
        // controls.
        return pUI != nullptr ? pUI->GetRootWidget()->getWidgetChildByTag(nTag) : nullptr;
    }

    // Types the code and touches confirm (a touch that only begins).
    void Confirm(const std::string& strCode)
    {
        m_pUI->ShowPanelDirect(EUIType_GiftExchangeUI);
        dynamic_cast<engine::TextField*>(Ctrl(122))->setString(strCode);
        engine::Director::getInstance()->getEventDispatcher()->injectTouchBegan(1,
                                                                                Ctrl(30)->getWorldPosition());
        // The begun touch has already confirmed. Cancelling it ends touch 1, so the next call can
        // begin a touch with the same id.
        engine::Director::getInstance()->getEventDispatcher()->injectTouchCancelled(
            1, Ctrl(30)->getWorldPosition());
    }

    Server m_server;
};

TEST_F(GiftExchangeUITest, ACodeOfOneToEightBytesIsSentAndAnyOtherRefused)
{
    EXPECT_EQ("", MissingCtrlLines([&]() { m_pUI->ShowPanelDirect(EUIType_GiftExchangeUI); }));
    // The last code is three characters of three bytes each in UTF-8. At 9 bytes it is refused
    // like ABCDEFGHI, though a count of characters would let it pass.
    const char* refused[] = {"", "ABCDEFGHI", "\xe7\xa4\xbc\xe7\x89\xa9\xe7\xa0\x81"};
    for (const char* szCode : refused)
    {
        Confirm(szCode);
        EXPECT_FALSE(m_pUI->GetUI(EUIType_GiftExchangeUI)->GetVisible());
        EXPECT_EQ(400, CGameLogicMgr::m_pInstance->GetMsgYesNoHelper()->GetType()) << szCode;
        // Closed so that the next code has to open a box of its own.
        CGameLogicMgr::m_pInstance->GetMsgYesNoHelper()->CloseMsgYesNoUI();
    }
    Confirm("ABCD1234");
    EXPECT_FALSE(m_pUI->GetUI(EUIType_GiftExchangeUI)->GetVisible());
    // Exactly one 5016 body is expected; a refused code that slipped through would add another.
    EXPECT_EQ(std::vector<Bytes>{testsupport::Body().Text("ABCD1234")},
              testsupport::FrameBodies(m_server, 2, 5016));
}
} // namespace
