#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "devserver/BodyBuilder.h"
#include "support/LoopbackConnect.h"
#include "devserver/LoopbackGameServer.h"
#include "support/PromptFixture.h"
#include "support/WidgetTouch.h"

#include "Net/NetLogic.h"
#include "Support/MsgHandleDataMgr.h"
#include "UI/framework/UIBase.h"
#include "game/GameNetMgr.h"
#include "game/Player.h"
#include "tables/TableDataMgr.h"

// The shop, recharge and gold screens on the repository's own layouts and tables (res/UI,
// res/Data), with a player record and requests going to a loopback game server. Replies are
// handed to the handler table as the network logic would hand them, and close the wait panel.
class ShopScreenFixture : public PromptFixture
{
protected:
    using Bytes = std::vector<unsigned char>;

    void SetUp() override
    {
        PromptFixture::SetUp();
        // The repository's tables in place of the prompt fixture's own.
        std::filesystem::remove_all(m_res.sub("Data"));
        CTableDataMgr::DestroyInstance();
        CTableDataMgr::m_pInstance = new CTableDataMgr();
        CTableDataMgr::m_pInstance->ReadAhead();
        CTableDataMgr::m_pInstance->ReadTextConfig();
        CTableDataMgr::m_pInstance->ReadAllTable();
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

    template <class THandle>
    static void Register()
    {
        THandle handle;
        handle.SetHandleTable(CGameNetMgr::m_pInstance->GetMsgHandleDataMgr());
        handle.RegistAllSysTemHandle();
    }

    static bool Reply(unsigned short uId, const Bytes& body)
    {
        HandleFun pFun = CGameNetMgr::m_pInstance->GetMsgHandleDataMgr()->GetSystemHandle(uId);
        Bytes copy = body;
        const bool bHandled = pFun != nullptr && pFun(uId, 0, 0, 0, copy.empty() ? nullptr : copy.data(),
                                                      static_cast<unsigned short>(copy.size()));
        // As the network root does after every reply.
        CUIManager::m_pInstance->HidePanelDirect(EUIType_LoadingUI);
        return bHandled;
    }

    // The bodies of one request id once the server holds nFrames frames (each request follows
    // its link message).
    std::vector<Bytes> Bodies(size_t nFrames, unsigned nMsgId)
    {
        return testsupport::FrameBodies(m_server, nFrames, nMsgId);
    }

    static CDynamicData& Numbers() { return *CPlayer::m_pInstance->GetDynamicData(); }

    // A control below a screen's root, at any depth.
    engine::Widget* Ctrl(EUIType eType, int nTag)
    {
        CUIBase* pUI = m_pUI->GetUI(eType);
        return pUI != nullptr && pUI->GetRootWidget() != nullptr ? Find(pUI->GetRootWidget(), nTag) : nullptr;
    }

    static engine::Widget* Find(engine::Widget* pRoot, int nTag)
    {
        if (pRoot == nullptr)
            return nullptr;
        if (engine::Widget* pChild = pRoot->getWidgetChildByTag(nTag))
            return pChild;
        for (engine::Node* pNode : pRoot->getChildren())
            if (engine::Widget* pFound = Find(dynamic_cast<engine::Widget*>(pNode), nTag))
                return pFound;
        return nullptr;
    }

    static void Tap(engine::Widget* pCtrl) { testsupport::TapWidget(pCtrl); }
    static std::string TextOf(const engine::Widget* pWidget) { return testsupport::WidgetText(pWidget); }
    static bool Shown(const engine::Widget* pWidget) { return pWidget != nullptr && pWidget->isVisible(); }

    CLoopbackGameServer m_server;
};
