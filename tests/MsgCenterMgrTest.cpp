/*
 * Exercises the message bus, where receivers subscribe member functions to string keys and a
 * dispatch calls them in the order of the receivers' addresses. Receivers write their calls into
 * one global list, which the tests compare with the expected order. A large part deals with
 * handlers that change subscriptions while a dispatch is running: a removal counts at once, an
 * addition from the next dispatch on. The remaining tests cover destroyed receivers, removal
 * through a base pointer and the contents of the parameter object.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/MsgCenterMgr.h"
#include "core/MsgParam.h"
#include "engine/Ref.h"

namespace
{

// Shared by the receivers of this file, so it is cleared before each sequence that is compared.
std::vector<std::string> g_vecCalls;

class CReceiver : public engine::Ref
{
public:
    // Unsubscribes through a CReceiver pointer, and does so just for receivers that were given a
    // bus.
    virtual ~CReceiver()
    {
        if (m_pBus != nullptr)
            m_pBus->RemoveRegister(this);
    }
    // The name is written before the hook runs, so the calls of a nested dispatch appear after the
    // handler that started it.
    void OnA(CMsgParam& param)
    {
        g_vecCalls.push_back(m_strName + ".A");
        if (m_onA)
            m_onA(param);
    }
    void OnB(CMsgParam&) { g_vecCalls.push_back(m_strName + ".B"); }

    std::string m_strName;
    CMsgCenterMgr* m_pBus = nullptr; // set when the receiver unsubscribes itself on destruction
    // Optional code to run inside the handler, used to change the bus in the middle of a dispatch.
    std::function<void(CMsgParam&)> m_onA;
};

class MsgCenterMgrTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_vecCalls.clear();
        for (int i = 0; i < 4; ++i)
            m_aRecv[i].m_strName = "r" + std::to_string(i); // array order = address order
    }
    // Declared before the receivers and so destroyed after them, which keeps the bus alive for a
    // destructor that unsubscribes.
    CMsgCenterMgr m_bus;
    CReceiver m_aRecv[4];
};

TEST_F(MsgCenterMgrTest, CallsInReceiverAddressOrderNotRegistrationOrder)
{
    // Registered as r3, r1, r0, r1, r2, so that registration order and address order give clearly
    // different lists.
    EXPECT_TRUE(m_bus.RegisterMsg("Key", &m_aRecv[3], &CReceiver::OnA));
    EXPECT_TRUE(m_bus.RegisterMsg("Key", &m_aRecv[1], &CReceiver::OnB));
    EXPECT_TRUE(m_bus.RegisterMsg("Key", &m_aRecv[0], &CReceiver::OnA));
    EXPECT_TRUE(m_bus.RegisterMsg("Key", &m_aRecv[1], &CReceiver::OnA));
    EXPECT_TRUE(m_bus.RegisterMsg("Key", &m_aRecv[2], &CReceiver::OnA));
    EXPECT_FALSE(m_bus.RegisterMsg("Key", &m_aRecv[2], &CReceiver::OnA)) << "the same pair twice";
    EXPECT_FALSE(m_bus.RegisterMsg("Key", static_cast<CReceiver*>(nullptr), &CReceiver::OnA));
    EXPECT_FALSE(
        m_bus.RegisterMsg("Key", &m_aRecv[0], static_cast<void (CReceiver::*)(CMsgParam&)>(nullptr)));

    m_bus.DispatchMsg("Key");
    // One receiver's two functions keep their registration order (B before A for r1).
    EXPECT_EQ(std::vector<std::string>({"r0.A", "r1.B", "r1.A", "r2.A", "r3.A"}), g_vecCalls);

    g_vecCalls.clear();
    m_bus.UnRegisterMsg("Key", &m_aRecv[1], &CReceiver::OnB);
    m_bus.UnRegisterMsg("Key", &m_aRecv[1], &CReceiver::OnB); // unknown pair: nothing
    // The function is subscribed under "Key", so removing it under "Other" must leave it alone;
    // r1.A is still called below.
    m_bus.UnRegisterMsg("Other", &m_aRecv[1], &CReceiver::OnA);
    // This form names no function and drops what the receiver has under the one key.
    m_bus.RemoveRegister("Key", &m_aRecv[3]);
    m_bus.DispatchMsg("Key");
    EXPECT_EQ(std::vector<std::string>({"r0.A", "r1.A", "r2.A"}), g_vecCalls);
}

TEST_F(MsgCenterMgrTest, UnknownKeysDoNothingAndEmptiedModelsStay)
{
    m_bus.DispatchMsg("Nobody");
    EXPECT_FALSE(m_bus.HasMsgModel("Nobody"));
    EXPECT_TRUE(g_vecCalls.empty());

    m_bus.RegisterMsg("One", &m_aRecv[0], &CReceiver::OnA);
    m_bus.RegisterMsg("Two", &m_aRecv[0], &CReceiver::OnB);
    m_bus.RegisterMsg("Two", &m_aRecv[1], &CReceiver::OnB);
    // Without a key the receiver leaves each key it is under: "One" becomes empty and "Two" keeps
    // r1.
    m_bus.RemoveRegister(&m_aRecv[0]);
    // A key stays known after its last subscriber has gone, so HasMsgModel does not tell whether
    // anyone is listening.
    EXPECT_TRUE(m_bus.HasMsgModel("One"));
    EXPECT_TRUE(m_bus.HasMsgModel("Two"));
    m_bus.DispatchMsg("One");
    m_bus.DispatchMsg("Two");
    EXPECT_EQ(std::vector<std::string>({"r1.B"}), g_vecCalls);
}

// A bus with four receivers subscribed to "Key" and r0 also to "Inner".
struct SBusScene
{
    SBusScene()
    {
        for (int i = 0; i < 4; ++i)
        {
            aRecv[i].m_strName = "r" + std::to_string(i);
            bus.RegisterMsg("Key", &aRecv[i], &CReceiver::OnA);
        }
        bus.RegisterMsg("Inner", &aRecv[0], &CReceiver::OnB);
        extra.m_strName = "x";
    }
    CMsgCenterMgr bus;
    CReceiver aRecv[4];
    CReceiver extra;
};

TEST(MsgCenterMgr, HandlersMayChangeSubscriptionsDuringADispatch)
{
    struct SCase
    {
        const char* szName;
        std::function<void(SBusScene&)> action; // run once by r1's handler
        std::vector<std::string> vecFirst;      // calls of the post that runs the action
        // Left empty for the case that adds a subscriber, whose place in the list depends on its
        // address. The loop then checks numbers instead: four receivers and "x" make 5 calls.
        std::vector<std::string> vecSecond;     // calls of the next post
    };
    // In the first lists a removed receiver is missing only if its turn had not come: r2 is
    // skipped at once, while r0 had already been called. In the last case the inner post runs in
    // full within r1's handler, r0 to r3, and then the outer one goes on with r2 and r3, which
    // makes eight calls.
    const SCase cases[] = {
        {"removes itself",
         [](SBusScene& s) { s.bus.RemoveRegister(&s.aRecv[1]); },
         {"r0.A", "r1.A", "r2.A", "r3.A"},
         {"r0.A", "r2.A", "r3.A"}},
        {"removes a later one",
         [](SBusScene& s) { s.bus.RemoveRegister(&s.aRecv[2]); },
         {"r0.A", "r1.A", "r3.A"},
         {"r0.A", "r1.A", "r3.A"}},
        {"removes an earlier one",
         [](SBusScene& s) { s.bus.RemoveRegister("Key", &s.aRecv[0]); },
         {"r0.A", "r1.A", "r2.A", "r3.A"},
         {"r1.A", "r2.A", "r3.A"}},
        {"unregisters a later function",
         [](SBusScene& s) { s.bus.UnRegisterMsg("Key", &s.aRecv[3], &CReceiver::OnA); },
         {"r0.A", "r1.A", "r2.A"},
         {"r0.A", "r1.A", "r2.A"}},
        {"subscribes another: called from the next post on",
         [](SBusScene& s) { s.bus.RegisterMsg("Key", &s.extra, &CReceiver::OnB); },
         {"r0.A", "r1.A", "r2.A", "r3.A"},
         {}},
        {"posts another key",
         [](SBusScene& s) { s.bus.DispatchMsg("Inner"); },
         {"r0.A", "r1.A", "r0.B", "r2.A", "r3.A"},
         {"r0.A", "r1.A", "r2.A", "r3.A"}},
        {"posts the same key",
         [](SBusScene& s) { s.bus.DispatchMsg("Key"); },
         {"r0.A", "r1.A", "r0.A", "r1.A", "r2.A", "r3.A", "r2.A", "r3.A"},
         {"r0.A", "r1.A", "r2.A", "r3.A"}},
    };
    for (const SCase& c : cases)
    {
        // A new scene per case, because the actions change the subscriptions for good.
        SBusScene scene;
        bool bDone = false;
        scene.aRecv[1].m_onA = [&](CMsgParam&)
        {
            if (!bDone)
            {
                // Set before the action, since posting the same key enters this handler again and
                // would otherwise never stop. It also keeps the second post below from repeating
                // the action.
                bDone = true;
                c.action(scene);
            }
        };
        g_vecCalls.clear();
        scene.bus.DispatchMsg("Key");
        EXPECT_EQ(c.vecFirst, g_vecCalls) << c.szName;

        g_vecCalls.clear();
        scene.bus.DispatchMsg("Key");
        if (!c.vecSecond.empty())
        {
            EXPECT_EQ(c.vecSecond, g_vecCalls) << c.szName;
        }
        else
        {
            // The added subscription runs exactly once, wherever its address puts it.
            EXPECT_EQ(5u, g_vecCalls.size()) << c.szName;
            EXPECT_EQ(1, std::count(g_vecCalls.begin(), g_vecCalls.end(), "x.B")) << c.szName;
        }
    }
}

TEST_F(MsgCenterMgrTest, AReceiverDestroyedDuringADispatchIsNotCalled)
{
    CReceiver* pVictim = new CReceiver;
    pVictim->m_strName = "victim";
    // With the bus set, deleting the receiver unsubscribes it while the dispatch is still running.
    pVictim->m_pBus = &m_bus;
    CReceiver killer;
    killer.m_strName = "killer";
    killer.m_onA = [&](CMsgParam&)
    {
        delete pVictim;
        pVictim = nullptr;
    };
    // Whatever the two addresses, the second one called must not be the deleted one.
    m_bus.RegisterMsg("Key", pVictim, &CReceiver::OnB);
    m_bus.RegisterMsg("Key", &killer, &CReceiver::OnA);
    // std::less orders unrelated pointers reliably, which a plain comparison does not promise. It
    // is taken before the dispatch, because the handler sets pVictim to null. If the victim comes
    // first it is called while still alive; otherwise it must not be called.
    const bool bVictimFirst = std::less<const void*>()(pVictim, &killer);
    m_bus.DispatchMsg("Key");
    if (bVictimFirst)
        EXPECT_EQ(std::vector<std::string>({"victim.B", "killer.A"}), g_vecCalls);
    else
        EXPECT_EQ(std::vector<std::string>({"killer.A"}), g_vecCalls);
    // Shows that the killer's handler did run.
    EXPECT_EQ(nullptr, pVictim);
}

// A receiver whose engine base is not its first base: a base class's destructor that
// unsubscribes still finds what the derived class subscribed.
class CSideBase
{
public:
    virtual ~CSideBase() {}
    int m_nSide = 0;
};
// CSideBase comes first, so the CReceiver part normally lies at another address than the whole
// object.
class CMixedReceiver : public CSideBase, public CReceiver
{
public:
    void OnMixed(CMsgParam&) { g_vecCalls.push_back("mixed"); }
};

TEST_F(MsgCenterMgrTest, RemovalThroughABasePointerFindsTheSubscription)
{
    CMixedReceiver* pMixed = new CMixedReceiver;
    pMixed->m_pBus = &m_bus; // ~CReceiver unsubscribes through its own pointer
    // Subscribed through the derived pointer but later removed through the base one, so the bus
    // has to bring both to the same receiver.
    EXPECT_TRUE(m_bus.RegisterMsg("Key", pMixed, &CMixedReceiver::OnMixed));
    EXPECT_TRUE(m_bus.RegisterMsg("Key", pMixed, &CReceiver::OnB));
    // The same pair reached through the base pointer counts as a duplicate and is refused.
    EXPECT_FALSE(m_bus.RegisterMsg("Key", static_cast<CReceiver*>(pMixed), &CReceiver::OnB));
    m_bus.DispatchMsg("Key");
    // The second entry has no name in front of the dot because m_strName was never set.
    EXPECT_EQ(std::vector<std::string>({"mixed", ".B"}), g_vecCalls);
    delete pMixed;
    g_vecCalls.clear();
    m_bus.DispatchMsg("Key");
    EXPECT_TRUE(g_vecCalls.empty());
}

TEST_F(MsgCenterMgrTest, ParametersReadZeroWhenUnsetAndTheShortFormsFillOneField)
{
    const CMsgParam empty;
    EXPECT_EQ(0, empty.GetInt());
    EXPECT_EQ(0.0f, empty.GetFloat());
    EXPECT_EQ(nullptr, empty.GetObj());
    EXPECT_EQ("", empty.GetString());
    EXPECT_FALSE(empty.GetBool());

    std::vector<CMsgParam> vecSeen;
    // Copies the parameter, so that it can be examined after the dispatch has returned.
    m_aRecv[0].m_onA = [&](CMsgParam& param) { vecSeen.push_back(param); };
    m_bus.RegisterMsg("Key", &m_aRecv[0], &CReceiver::OnA);
    int nTarget = 0;
    m_bus.DispatchMsg("Key", 42);
    m_bus.DispatchMsg("Key", "text");
    m_bus.DispatchMsg("Key", std::string("string"));
    m_bus.DispatchMsg("Key", static_cast<void*>(&nTarget));
    // A full parameter object can carry several fields at once, here a float and a bool, where the
    // short forms fill one.
    CMsgParam full(2.5f);
    full.SetBool(true);
    m_bus.DispatchMsg("Key", full);
    ASSERT_EQ(5u, vecSeen.size());
    EXPECT_EQ(42, vecSeen[0].GetInt());
    EXPECT_EQ("", vecSeen[0].GetString());
    EXPECT_EQ("text", vecSeen[1].GetString());
    EXPECT_EQ(nullptr, vecSeen[1].m_pObj) << "a text literal is a text, not an object pointer";
    EXPECT_EQ("string", vecSeen[2].GetString());
    EXPECT_EQ(&nTarget, vecSeen[3].m_pObj);
    EXPECT_EQ(0, vecSeen[3].GetInt());
    EXPECT_EQ(2.5f, vecSeen[4].GetFloat());
    EXPECT_TRUE(vecSeen[4].GetBool());
    // The first four messages used the short forms, which leave the bool at false.
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(vecSeen[i].GetBool());
}

} // namespace
