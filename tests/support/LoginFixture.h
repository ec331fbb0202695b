#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/desktop/DesktopAppPlatform.h"

#include "devserver/BodyBuilder.h"
#include "devserver/LoopbackGameServer.h"
#include "support/PlayerFixture.h"

#include "UI/framework/UIManager.h"

class CNetLogic;
class CUIBase;

namespace testsupport
{

// The screen manager of the login tests: it records what the login asks of the screens
// and holds only the screens a test puts in.
class CLoginRecordingUI : public CUIManager
{
public:
    CUIBase* GetUI(EUIType eType) override;
    void ShowPanelDirect(EUIType eType) override;
    void HidePanelDirect(EUIType eType) override;
    bool ReleaseUI(EUIType eType) override;

    std::map<EUIType, CUIBase*> m_mapScreens;
    // "show N", "hide N", "release N", in order (the wait panels left out).
    std::vector<std::string> m_vecCalls;
    // Times the wait panel was shown.
    int m_nWaitShows = 0;
};

// Roots for the login over the loopback game server: the player record on a fixed clock,
// an empty table registry the test fills, the account record, the network root with every
// reply handler registered and its thread running, the recording screen manager with a
// message box and a home panel, and the desktop platform with the given settings.
class LoginTest : public PlayerTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Installs a platform of these settings in place of the default one.
    void UsePlatform(const engine::DesktopAppPlatform::Settings& settings);
    engine::DesktopAppPlatform& Platform() { return *m_pPlatform; }
    CLoginRecordingUI& UI() { return *m_pUI; }
    CLoopbackGameServer& Server() { return m_server; }
    static CNetLogic* Net();

    // Prompts are notices here, so that their texts can be read back: "prompt N" for row N.
    void AddPrompt(int nId);
    void AddText(int nId, const std::string& strText);
    // The texts of the prompts shown since the last call.
    std::vector<std::string> TakePrompts();
    // The text id and content of the prompt the message box holds (0 and "" for none).
    int MessageType() const;
    std::string MessageText() const;

    // Runs frames (reply dispatch, the hand-over queue) until the condition holds or the
    // time is up.
    static bool PumpUntil(const std::function<bool()>& condition, int nTimeoutMs = 3000);
    // The server sends the reply; the frame tick hands it to its reply function.
    void Deliver(unsigned short uId, const CLoopbackGameServer::Bytes& body, unsigned uWord0 = 0);
    // The frames the server received, waiting for at least n.
    std::vector<CLoopbackGameServer::SFrame> Frames(size_t nAtLeast);

private:
    CLoopbackGameServer m_server;
    CLoginRecordingUI* m_pUI = nullptr;
    std::unique_ptr<engine::DesktopAppPlatform> m_pPlatform;
};

} // namespace testsupport
