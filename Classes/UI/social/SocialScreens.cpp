/*
 * Ties the mail, friend and chat screen types to the classes that implement them, so that
 * CUIManager can be asked for a screen by its type alone.
 */
#include "UI/social/SocialScreens.h"

#include "UI/framework/UIManager.h"
#include "UI/social/FriendFightAffirmUI.h"
#include "UI/social/FriendHelpFightUI.h"
#include "UI/social/FriendInfoUI.h"
#include "UI/social/FriendListUI.h"
#include "UI/social/HintAddFriendUI.h"
#include "UI/social/MailListUI.h"
#include "UI/social/MailSendUI.h"
#include "UI/social/NoticeUI.h"
#include "UI/social/ReceiveAllMailUI.h"
#include "UI/social/TalkPlayerChatUI.h"
#include "UI/social/TalkPrivateUI.h"
#include "UI/social/TalkSpeakUI.h"
#include "UI/social/TalkUI.h"

void RegisterSocialScreens()
{
    CUIManager::RegisterScreen<CMailListUI>(EUIType_MailListUI);
    CUIManager::RegisterScreen<CReceiveAllMailUI>(EUIType_ReceiveAllMailUI);
    CUIManager::RegisterScreen<CNoticeUI>(EUIType_NoticeUI);
    CUIManager::RegisterScreen<CFriendListUI>(EUIType_FriendListUI);
    CUIManager::RegisterScreen<CFriendHelpFightUI>(EUIType_FriendHelpFightUI);
    CUIManager::RegisterScreen<CFriendFightAffirmUI>(EUIType_FriendFightAffirmUI);
    CUIManager::RegisterScreen<CFriendInfoUI>(EUIType_FriendInfoUI);
    CUIManager::RegisterScreen<CMailSendUI>(EUIType_MailSendUI);
    CUIManager::RegisterScreen<CHintAddFriendUI>(EUIType_HintAddFriendUI);
    // CTalkPrivateUI casts the screen it gets for this type to CTalkSpeakUI; with an unrelated
    // class here the cast would give null and the private name would not be handed over.
    CUIManager::RegisterScreen<CTalkSpeakUI>(EUIType_TalkSpeakUI);
    CUIManager::RegisterScreen<CTalkUI>(EUIType_TalkUI);
    // CTalkUI creates its row objects itself and asks the manager for a widget of this type to use
    // as their template.
    CUIManager::RegisterScreen<CTalkPlayerChatUI>(EUIType_TalkPlayerChatUI);
    CUIManager::RegisterScreen<CTalkPrivateUI>(EUIType_TalkPrivateUI);
}
