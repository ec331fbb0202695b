#pragma once

class CNetLogic;
struct _SDynamicNetPackage;

// The kinds of fight that a stage's kind decides: how the fight is entered and how its end is
// reported.
enum EFightKind : int
{
    EFightKind_Fuben = 0,    // a normal dungeon stage
    EFightKind_Activity = 1, // a timed activity stage
    EFightKind_Arena = 2,
    EFightKind_Final = 3, // the tournament
    EFightKind_Pvp = 4,
    EFightKind_Crusade = 5,
};

// The messages of one kind of fight: the enter requests in the order sent (0 when there is
// no second), the fight-start reply, and the requests that report a victory and a failure.
struct SFightMessages
{
    EFightKind eKind;
    unsigned short uEnter;
    unsigned short uEnterNext;
    unsigned short uStartReply;
    unsigned short uVictory;
    unsigned short uFailure;
};

// Sender of the battle requests. Keeps no state: every operation may be called without an
// instance. Each sends the link message on a fresh connection first, then the request on it
// with the wait panel; only the victory is kept for the load-fail panel's resend. An
// operation returns whether the request was queued.
class CBattleSend
{
public:
    CBattleSend() = default;

    // 58: the stage and the number of the line-up in use; nothing when the player record or
    // the saved line-ups are missing or that line-up holds no card.
    static bool SendEnterFuBen(int nStage);
    // 59: exchange count, exam positions, helper id, the treasure boxes won that the fight
    // offered, answer statistics and the answer tools used. Kept for resend.
    static bool SendBattleVictory();
    // 60: exam positions, answer statistics and answer tools used.
    static bool SendBattleFailure();
    // 88: a chapter's star reward.
    static bool SendGetFubenStarReward(int nChapter);
    // 89: sweeps of a stage.
    static bool SendMopUp(int nStage, int nCount);
    // 90: the paid revive; its one byte carries no meaning.
    static bool SendRelive();
    // 91: an answer tool of the bag used; 92: one bought with rune (1 remove two wrong
    // answers, 2 show the right answer).
    static bool SendUseATItem(int nItemId);
    static bool SendDiamondAT(int nKind);

    // The kind of fight of a stage kind (the stage table's "scenetype") and activity type:
    // 4 with an activity type above 0 is an activity stage, 5 to 8 arena, tournament, PvP and
    // crusade, anything else (4 without an activity type too) a dungeon stage.
    static EFightKind GetFightKind(int nStageKind, int nActivityType);
    static const SFightMessages& GetFightMessages(EFightKind eKind);

    // The parts every fight result carries: the exam positions of question classes 1 to 8,
    // the fight's answers per question in ascending question id (i32 count, then question
    // id, right and total answers), and the answer tools used (player numbers 36 to 40).
    static void PushExamIndex(_SDynamicNetPackage& pack);
    static void PushAnswerStatistics(_SDynamicNetPackage& pack);
    static void PushAnswerTools(_SDynamicNetPackage& pack);
};
