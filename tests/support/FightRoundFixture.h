#pragma once

#include <chrono>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "UI/framework/UIType.h"
#include "devserver/LoopbackGameServer.h"
#include "game/ClientStateMgr.h"
#include "support/BattleFixture.h"
#include "support/TempDir.h"

namespace engine
{
class Layout;
class Scene;
class TextBMFont;
class Widget;
}

class CAnswerUI;
class CFubenBase;
class CSkillEffect;
class CStandUI;

namespace testsupport
{

// A fight entered for real: a running director, the game's roots with their managers
// ticking each frame as the boot scene does, a screen manager that builds the battle scene,
// the overlay and the answer screen from layout files, and the network thread talking to the
// loopback game server. DeliverBattleParam has the server send a 30022 reply; the frame tick
// hands it to the battle handler, which starts the fight. Answer plays the quiz's part of one
// answer (it resolves the uses through the battle core, then calls StartBattle).
//
// What the scene shows is recorded on every frame: the attack events as they start, the
// floating words as they show, and each health bar's steps.
class FightRoundTest : public BattleTest
{
public:
    struct SEventStart
    {
        float fTime;
        int nCaster;
        int nSkill;
    };
    struct SWord
    {
        float fTime;
        std::string strText;
    };
    struct SBarStep
    {
        float fTime;
        int nPercent;
    };

protected:
    // Card ids and skills of the default fight.
    static constexpr int STAGE = 101;
    static constexpr int STAGE_MAP = 3;
    static constexpr int WATER_HERO = 1;    // 800 health, attack 200, skill 102 hits two enemies
    static constexpr int FIRE_HERO = 2;     // 1000 health, attack 300, skill 101 hits one enemy
    static constexpr int THUNDER_MOB = 900; // 500 health, attack 100, skill 201 hits every hero
    static constexpr int FIRE_MOB = 901;    // 250 health, attack 150, skill 201
    static constexpr int HERO_STAGING = 1;  // next hit 0.5 s, hit at 0.2 s, back wait 1.0 s
    static constexpr int MOB_STAGING = 2;   // next hit 0.3 s, hit at 0.1 s, back wait 0.6 s

    void SetUp() override;
    void TearDown() override;

    // The body of a 30022 reply: stage, round count, the rounds' monsters (card id, place,
    // no drops) and the line-up's (card id, position) pairs; with bBox1 a treasure box
    // follows round 1.
    static CLoopbackGameServer::Bytes
    BattleParamBody(int nStage, int nRoundCount, const std::vector<std::vector<std::pair<int, int>>>& vRounds,
                    const std::vector<std::pair<int, int>>& vCards, bool bBox1 = false);
    // The default fight: the two heroes at positions 1 and 2, one round of the two monsters
    // at places 1 and 2.
    void DeliverBattleParam();
    void Deliver(unsigned short uId, const CLoopbackGameServer::Bytes& body);

    // One answer: the heroes given use their common skills (on the corpse once no enemy is
    // left), the live enemies strike back, both sides' buffs tick; then StartBattle. The
    // recorded times count from here.
    void Answer(const std::vector<int>& vHeroes);

    void Step(float dt = 1.0f / 60.0f);
    void RunFor(float fSeconds);
    // Steps until the condition holds, at most fSeconds; true when it held.
    template <class F>
    bool RunUntil(F condition, float fSeconds)
    {
        const float fEnd = m_fNow + fSeconds;
        while (!condition())
        {
            if (m_fNow >= fEnd)
                return false;
            Step();
        }
        return true;
    }
    // The quiz of the default fight through the answer screen: every bead holds all three
    // elements, the four question classes hold one text question each (right option value
    // 2), beads and options move in within a tenth of a second.
    void SetUpQuiz();
    // Until the answer screen's beads may be chosen, at most 5 s.
    bool WaitForChoice(CAnswerUI* pAnswer);
    static engine::Widget* Main(CAnswerUI* pAnswer);
    // Touches the bead, waits for the options and touches the right one, or a wrong one.
    bool AnswerBead(CAnswerUI* pAnswer, int nBead, bool bRight);

    // The body of the request's first frame: up to fSeconds of game time for the client to
    // send it, then up to 3 s of wall time for the loopback server to receive it (a loaded
    // machine delivers late); empty when it never came.
    CLoopbackGameServer::Bytes RunUntilRequest(unsigned nMsgId, float fSeconds);
    // What was posted on "Msg_CallBack", "Exe_LuaFunction" and "Pass_Battle" since the set-up.
    const std::vector<CMsgParam>& Posts(const std::string& strKey);
    int Hp(int nSlot);
    CStandUI* Stand();
    // The client state now.
    EClientState State() const;

    // A screen on the repository's layout: the file goes under the resources, the type gets
    // its UI configuration row.
    void UseScreen(EUIType eType, const char* szName, int nOrder);
    // A stage of the kind on the default fight's map, its round 0 standing on the heroes'
    // layout.
    CFubenBase* AddFightStage(int nStage, int nKind);
    // The control of a screen built so far, null without it.
    static engine::Widget* Ctrl(EUIType eType, int nTag);
    // Frames with the wall clock running, so that the network thread's replies come in; at
    // most 3 s. True when the condition held.
    template <class F>
    bool WaitFor(F condition)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (!condition())
        {
            if (std::chrono::steady_clock::now() >= deadline)
                return false;
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    TempDir m_res;
    CLoopbackGameServer m_server;
    engine::Scene* m_pScene = nullptr;
    engine::Layout* m_pMain = nullptr;
    float m_fNow = 0.0f;
    float m_fAnswer = 0.0f;
    std::vector<SEventStart> m_vEventStarts;
    std::vector<SWord> m_vWords;
    std::map<int, std::vector<SBarStep>> m_mapBarSteps;

private:
    void WriteLayouts();
    void FillTables();
    void Record();

    std::map<std::string, CKeyRecorder*> m_mapPosts;
    std::map<const void*, bool> m_mapEventSeen;
    std::vector<engine::TextBMFont*> m_vSeenLabels;
    std::map<int, int> m_mapLastBar;
};

} // namespace testsupport
