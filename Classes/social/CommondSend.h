#pragma once

#include <string>

#include "social/TalkHelper.h"

// Sender of the common channel's requests, which screens of several subsystems call
// directly. Keeps no state. Each request is preceded by a game-server link check on a fresh
// connection and goes out on it; each is sent only while the player record exists, and
// the result is whether the network logic accepted the request.
class CCommondSend
{
public:
    // Request 164, the device report that follows the analytics custom event 1: the OS
    // type, then as texts the device UUID, the unique identifier, the device type and the
    // IP address, all from the platform bridge. No wait panel, not kept for resend.
    static bool SendCpaLog();
    // Request 159, the line-up in use: twice the occupied positions, (card id, position) per
    // occupied position 1 to 6, the saved line-up's number, its card count and card ids.
    static bool SendBattleQueue();
    // Request 166, resetting the current stage's entries (the stage id of player number
    // slot 9), after the link message, with the wait panel; timed in slot 216.
    static bool ResetFubenTimes();
    // Request 154, buying gold (a one-byte filler), with the wait panel; timed in slot 161.
    static bool TouchGold();
    // Request 158, buying stamina (a one-byte filler), with the wait panel; timed in slot 161.
    static bool BuyThew();
    // Request 165, the dungeon star ranking (a one-byte filler), with the wait panel.
    static bool SendGetFubenStarRank();
    // Request 160, the task data (a one-byte filler), with the wait panel.
    static bool SendGetTaskData();
    // Request 161, claiming a task's reward: i32 task id, with the wait panel.
    static bool SendGetTaskReward(int nTaskId);
    // Request 167, the treasure box's novice question was shown (a one-byte filler), with
    // the wait panel; timed in slot 217.
    static bool UpdateNoviceQuestionNum();
    // Request 269, the chat switch: i32 on/off (0 when the chat screen opens, 1 when it
    // closes), with the wait panel.
    static bool SendChatOnOff(ETalkOnOffType eValue);
    // Request 268, a chat line: i32 talk type, the text, the name (the player's own role name,
    // or the private partner's).
    static bool SendChat(const std::string& strText, int nType, const std::string& strName);
    // Request 270, one page of a channel: i32 page, i32 talk type. Sent without the player
    // record; nothing is sent for a type above 2 or a page below 0.
    static bool SendChatMessageOnePage(int nType, int nPage);
    // Request 271, a channel's switch: i32 switch value, i32 talk type.
    static bool SendChanelOnOff(int nType, int nChannel);
    // Request 272, the player whose name was touched in a chat row.
    static bool SendSelectName(const std::string& strName);
    // Request 273: i32 shield value, the player's name.
    static bool SendShieldName(ETalkShieldOnOff eOn, const std::string& strName);
};
