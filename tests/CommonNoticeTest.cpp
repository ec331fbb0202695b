/*
 * Feeds server replies to the notice and mail counter handlers and checks what reaches the prompt
 * queue and the mail helper. Deliver picks the handler by reply id and PopAll drains the queued
 * texts. A malformed notice reply must leave both the queue and the count of posted events at
 * zero.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devserver/BodyBuilder.h"
#include "support/PlayerFixture.h"

#include "UI/framework/PromptHelper.h"
#include "game/GameLogicMgr.h"
#include "social/CommondHandle.h"
#include "social/MailHelper.h"
#include "tables/Prompt.h"

// The server's notices and the mail counter of the common channel.

namespace
{
using testsupport::Body;
using Bytes = Body::Bytes;

class CommonNoticeTest : public testsupport::PlayerTest
{
protected:
    void SetUp() override
    {
        PlayerTest::SetUp();
        CPrompt* pPrompt = AddRecord<CPrompt>(TABLE_PROMPT, 8);
        pPrompt->SetInfo("^ won ^ at ^");
        pPrompt->SetType(2);
        Listen("Notice_Msg");
    }

    // 30119 goes to the notice handler and any other id to the mail counter. The body is taken by
    // value so that data() gives writable bytes.
    static bool Deliver(unsigned short uId, Bytes body)
    {
        auto pReply = uId == 30119 ? &CCommondHandle::HandleNotice : &CCommondHandle::UpdatMail;
        return pReply(uId, 0, 0, 0, body.data(), static_cast<unsigned short>(body.size()));
    }
    static CPromptHelper& Prompts() { return *CGameLogicMgr::m_pInstance->GetPromptHelper(); }
    std::vector<std::string> PopAll()
    {
        std::vector<std::string> vTexts;
        CPromptHelper::SPrompt prompt;
        while (Prompts().PopNomalNotice(prompt))
            vTexts.push_back(prompt.strText);
        return vTexts;
    }
};

TEST_F(CommonNoticeTest, NoticesAreQueuedInOrderAndAnnouncedOnce)
{
    // Two notices for prompt 8. The first has four parameters, each opened by a kind byte: 7 is
    // text, 9 has no value, 3 is the int -12 and 5 is the float. Kind 9 uses up no ^, so -12 fills
    // the second one. The other notice has a single value, which leaves two blanks.
    Body body;
    body.I(2);
    body.I(8).I(4).Byte(7).Text("Ann").Byte(9).Byte(3).I(-12).Byte(5);
    body.Add(Body().I(0x40200000)); // 2.5f
    body.I(8).I(1).Byte(7).Text("Bob");
    ASSERT_TRUE(Deliver(30119, body));
    EXPECT_EQ(1, PostCount("Notice_Msg"));
    // The kind-9 parameter adds no text; the placeholders beyond the values vanish.
    EXPECT_EQ((std::vector<std::string>{"Ann won -12 at 2.50", "Bob won  at "}), PopAll());
}

TEST_F(CommonNoticeTest, ShortOrLyingNoticesQueueNothing)
{
    // The first body holds one whole notice, and even that one is not queued, so a body has to be
    // read to its end before anything is stored.
    const std::vector<Bytes> vBad = {
        Body().I(3).I(8).I(0),                // three notices, one follows
        Body().I(1).I(8).I(500).Byte(3).I(1), // 500 parameters
        Body().I(1).I(8).I(1).Byte(5),        // the float is missing
        Body().I(1).I(8).I(1).Byte(7).Text("Ann").Cut(1),
        Body().I(-1),
    };
    for (const Bytes& bad : vBad)
        EXPECT_FALSE(Deliver(30119, bad));
    EXPECT_EQ(0u, Prompts().GetNoticeCount());
    EXPECT_EQ(0, PostCount("Notice_Msg"));
}

TEST_F(CommonNoticeTest, TheMailCounterSetsTheUnreadCount)
{
    ASSERT_TRUE(Deliver(30126, Body().I(4)));
    EXPECT_EQ(4, CGameLogicMgr::m_pInstance->GetMailHelper()->GetNoReadMailNum());
    EXPECT_FALSE(Deliver(30126, Body().Byte(1)));
    EXPECT_EQ(4, CGameLogicMgr::m_pInstance->GetMailHelper()->GetNoReadMailNum());
}
} // namespace
