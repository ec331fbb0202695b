#pragma once

#include <string>

#include "engine/Ref.h"

#include "ECurrencyType.h"
#include "EShopType.h"
#include "TextFormat.h"

// One question or message shown in the message box (screen type 8): the text id it was
// formatted from, a title, a content text, the buttons the box shows and what confirm and
// cancel do. Callers make a prompt with its Create, format it and hand it to
// CMsgYesNoHelper::PromptInfo right away; from then on the box owns it.
//
// The content lives in one buffer shared by all prompts: formatting a prompt overwrites
// the content of any prompt formatted before, and the box copies it when the prompt is
// handed over.
class CYesNoPrompt : public engine::Ref
{
public:
    // Bytes of the shared content, the terminating zero included.
    static constexpr size_t INFO_BUFF_SIZE = 1024;

    ~CYesNoPrompt() override = default;

    // Type = the text id; the row of the text table goes through the checked formatter with
    // the arguments into the shared content (cut at a UTF-8 boundary). A missing row leaves
    // the content as it was.
    virtual void PromptParam(int nTextId, const CFormatArgs& vecArgs = CFormatArgs());
    // Type = the text id; the text, cut to fit, becomes the content.
    virtual void PromptTips(int nTextId, const std::string& strText);
    virtual void OnClickConfirBtn() {}
    virtual void OnClickCancleBtn() {}
    virtual bool IsLeftConfirVisible() { return false; }
    virtual bool IsRightCancleVisible() { return false; }
    virtual bool IsCenterConfirVisible() { return false; }
    virtual bool IsRechargeVisible() { return false; }
    // Whether confirming closes the box (the box destroys the prompt then).
    virtual bool IsOKClosePanel() { return true; }
    virtual bool IsEleLineFeed() { return false; }

    void SetTitle(const std::string& strTitle) { m_strTitle = strTitle; }
    const std::string& GetTitle() const { return m_strTitle; }
    int GetType() const { return m_nType; }
    // A copy of the shared content.
    static std::string GetContent() { return s_strInfoBuff; }

protected:
    explicit CYesNoPrompt(const std::string& strTitle = std::string()) : m_strTitle(strTitle) {}

    // Formats a data row into the shared content.
    static void FormatContent(const std::string& strFormat, const CFormatArgs& vecArgs);
    static void SetContent(const std::string& strText);

    template <class T>
    static T* MakePrompt(T* pPrompt)
    {
        pPrompt->autorelease();
        return pPrompt;
    }

    int m_nType = 0;
    std::string m_strTitle;

private:
    static std::string s_strInfoBuff;
};

// Left confirm and right cancel.
class CConfirCanclePrompt : public CYesNoPrompt
{
public:
    static CConfirCanclePrompt* Create(const std::string& strTitle) { return MakePrompt(new CConfirCanclePrompt(strTitle)); }
    bool IsLeftConfirVisible() override { return true; }
    bool IsRightCancleVisible() override { return true; }

protected:
    using CYesNoPrompt::CYesNoPrompt;
};

// The centre confirm only.
class CConfirPrompt : public CYesNoPrompt
{
public:
    static CConfirPrompt* Create(const std::string& strTitle) { return MakePrompt(new CConfirPrompt(strTitle)); }
    // Also formats the text without arguments.
    static CConfirPrompt* Create(const std::string& strTitle, int nTextId);
    bool IsCenterConfirVisible() override { return true; }

protected:
    using CYesNoPrompt::CYesNoPrompt;
};

// Cancel and recharge; the recharge button opens the recharge screen.
class CRechargePrompt : public CYesNoPrompt
{
public:
    static CRechargePrompt* Create(const std::string& strTitle) { return MakePrompt(new CRechargePrompt(strTitle)); }
    bool IsRightCancleVisible() override { return true; }
    bool IsRechargeVisible() override { return true; }
    // Hides the screens that lead to a purchase and shows the recharge screen.
    void OnClickConfirBtn() override;

protected:
    using CYesNoPrompt::CYesNoPrompt;
};

// A hint without buttons, laid out with line feeds; its raiser closes the box.
class CTipsPrompt : public CYesNoPrompt
{
public:
    static CTipsPrompt* Create(const std::string& strTitle) { return MakePrompt(new CTipsPrompt(strTitle)); }
    static CTipsPrompt* Create(int nTextId, const std::string& strText);
    bool IsEleLineFeed() override { return true; }

protected:
    using CYesNoPrompt::CYesNoPrompt;
};

// An error code of a server reply, from the server-error text table; the type stays 0.
class CServerErrorPrompt : public CConfirPrompt
{
public:
    static CServerErrorPrompt* Create(const std::string& strTitle) { return MakePrompt(new CServerErrorPrompt(strTitle)); }
    void PromptParam(int nErrorId, const CFormatArgs& vecArgs = CFormatArgs()) override;

protected:
    using CConfirPrompt::CConfirPrompt;
};

// Ends the game: the engine, the root managers' Stop, then the process with status 0.
class CCloseGame : public CConfirPrompt
{
public:
    static CCloseGame* Create(const std::string& strTitle) { return MakePrompt(new CCloseGame(strTitle)); }
    void OnClickConfirBtn() override;

protected:
    using CConfirPrompt::CConfirPrompt;
};

// A newer client is out: confirm opens its download.
class CUpdateGameSdk : public CConfirPrompt
{
public:
    static CUpdateGameSdk* Create(const std::string& strTitle) { return MakePrompt(new CUpdateGameSdk(strTitle)); }
    void OnClickConfirBtn() override;

protected:
    using CConfirPrompt::CConfirPrompt;
};

// A failed resource download: confirm downloads again, cancel leaves it.
class CUpdateRetryPrompt : public CConfirCanclePrompt
{
public:
    static CUpdateRetryPrompt* Create(const std::string& strTitle) { return MakePrompt(new CUpdateRetryPrompt(strTitle)); }
    void OnClickConfirBtn() override;

protected:
    using CConfirCanclePrompt::CConfirCanclePrompt;
};

// The server sent the player back to the login: the fight and creation screens close.
class CBackToLogin : public CConfirPrompt
{
public:
    static CBackToLogin* Create(const std::string& strTitle) { return MakePrompt(new CBackToLogin(strTitle)); }
    void OnClickConfirBtn() override;

protected:
    using CConfirPrompt::CConfirPrompt;
};

// The system menu's back-to-login: how depends on the login strategy.
class CBackLogin : public CConfirCanclePrompt
{
public:
    static CBackLogin* Create(const std::string& strTitle) { return MakePrompt(new CBackLogin(strTitle)); }
    void OnClickConfirBtn() override;

protected:
    using CConfirCanclePrompt::CConfirCanclePrompt;
};

// Not raised by any screen; confirm and cancel do nothing.
class CFubenResetTimesNoEnoughConfir : public CConfirCanclePrompt
{
public:
    static CFubenResetTimesNoEnoughConfir* Create(const std::string& strTitle)
    {
        return MakePrompt(new CFubenResetTimesNoEnoughConfir(strTitle));
    }
    bool IsRechargeVisible() override { return false; }

protected:
    using CConfirCanclePrompt::CConfirCanclePrompt;
};

// Not raised by any screen; keeps a battle position.
class CUseActiveSkill : public CConfirCanclePrompt
{
public:
    static CUseActiveSkill* Create(const std::string& strTitle, int nPos)
    {
        CUseActiveSkill* pPrompt = MakePrompt(new CUseActiveSkill(strTitle));
        pPrompt->m_nPos = nPos;
        return pPrompt;
    }
    int GetPos() const { return m_nPos; }

protected:
    using CConfirCanclePrompt::CConfirCanclePrompt;

private:
    int m_nPos = 0;
};

// Buying PvP challenges: confirm sends the purchase.
class CPVPBuyNumberConfir : public CConfirCanclePrompt
{
public:
    static CPVPBuyNumberConfir* Create(const std::string& strTitle) { return MakePrompt(new CPVPBuyNumberConfir(strTitle)); }
    void OnClickConfirBtn() override;

protected:
    using CConfirCanclePrompt::CConfirCanclePrompt;
};

// Clearing the PvP cool-down: confirm sends the clearing.
class CPVPClearTimeConfir : public CConfirCanclePrompt
{
public:
    static CPVPClearTimeConfir* Create(const std::string& strTitle) { return MakePrompt(new CPVPClearTimeConfir(strTitle)); }
    void OnClickConfirBtn() override;

protected:
    using CConfirCanclePrompt::CConfirCanclePrompt;
};

// A card operation that costs gold: confirm shows tip 17 when the gold held is below the
// cost, else sends the operation's request with the card id.
class CCardCostConfirm : public CConfirCanclePrompt
{
public:
    void SetCardId(int nCardId) { m_nCardId = nCardId; }
    void SetCost(long long nCost) { m_nCost = nCost; }
    void SetHeld(long long nHeld) { m_nHeld = nHeld; }
    int GetCardId() const { return m_nCardId; }
    void OnClickConfirBtn() override;

protected:
    using CConfirCanclePrompt::CConfirCanclePrompt;
    virtual void SendRequest() = 0;

    int m_nCardId = 0;
    long long m_nCost = 0;
    long long m_nHeld = 0;
};

// Summoning a card from its chips; the summon reply closes the box.
class CBlendChipConfirm : public CCardCostConfirm
{
public:
    static CBlendChipConfirm* Create(const std::string& strTitle) { return MakePrompt(new CBlendChipConfirm(strTitle)); }
    bool IsOKClosePanel() override { return false; }

protected:
    using CCardCostConfirm::CCardCostConfirm;
    void SendRequest() override;
};

// Raising a card's stars.
class CCardStarAddConfirm : public CCardCostConfirm
{
public:
    static CCardStarAddConfirm* Create(const std::string& strTitle) { return MakePrompt(new CCardStarAddConfirm(strTitle)); }

protected:
    using CCardCostConfirm::CCardCostConfirm;
    void SendRequest() override;
};

// Advancing a card.
class CCardAdvance : public CCardCostConfirm
{
public:
    static CCardAdvance* Create(const std::string& strTitle) { return MakePrompt(new CCardAdvance(strTitle)); }

protected:
    using CCardCostConfirm::CCardCostConfirm;
    void SendRequest() override;
};

// Removing the friend shown on the friend information screen.
class CDeleteFriend : public CConfirCanclePrompt
{
public:
    static CDeleteFriend* Create(const std::string& strTitle) { return MakePrompt(new CDeleteFriend(strTitle)); }
    void OnClickConfirBtn() override;

protected:
    using CConfirCanclePrompt::CConfirCanclePrompt;
};

// Not raised by any screen; confirm asks for the fight-helper candidates.
class CFubenBaseNeedSwordConfirm : public CConfirCanclePrompt
{
public:
    static CFubenBaseNeedSwordConfirm* Create(const std::string& strTitle)
    {
        return MakePrompt(new CFubenBaseNeedSwordConfirm(strTitle));
    }
    void OnClickConfirBtn() override;

protected:
    using CConfirCanclePrompt::CConfirCanclePrompt;
};

// Not raised by any screen; confirm buys one more reset of the current stage for the
// day's next reset price, or offers the recharge when rune is short.
class CResetFubenTimesPrompt : public CConfirCanclePrompt
{
public:
    static CResetFubenTimesPrompt* Create(const std::string& strTitle)
    {
        return MakePrompt(new CResetFubenTimesPrompt(strTitle));
    }
    bool IsOKClosePanel() override { return false; }
    void OnClickConfirBtn() override;

protected:
    using CConfirCanclePrompt::CConfirCanclePrompt;
};

// The question submission went through: confirm clears the submission form and puts the
// focus back on the question.
class CInputQuestionSendOKPrompt : public CConfirPrompt
{
public:
    static CInputQuestionSendOKPrompt* Create(const std::string& strTitle)
    {
        return MakePrompt(new CInputQuestionSendOKPrompt(strTitle));
    }
    void OnClickConfirBtn() override;

protected:
    using CConfirPrompt::CConfirPrompt;
};

// Making up a missed sign-in day: confirm sends the make-up when the sign-in state allows
// it; when rune is short the recharge prompt takes the box in its place.
class CSignInPatchConfirm : public CConfirCanclePrompt
{
public:
    static CSignInPatchConfirm* Create(const std::string& strTitle) { return MakePrompt(new CSignInPatchConfirm(strTitle)); }
    void OnClickConfirBtn() override;

protected:
    using CConfirCanclePrompt::CConfirCanclePrompt;
};

// A paid refresh of a shop's goods. Enough money: the shop stops its own refresh check and
// the paid refresh is asked for; the goods reply closes the box. Short of rune: the
// recharge prompt takes the box; short of another currency: the box closes (the money
// check has shown its tip).
class CReflushShopPrompt : public CConfirCanclePrompt
{
public:
    static CReflushShopPrompt* Create(const std::string& strTitle) { return MakePrompt(new CReflushShopPrompt(strTitle)); }
    void SetShopType(EShopType eShop) { m_eShopType = eShop; }
    EShopType GetShopType() const { return m_eShopType; }
    void SetCost(int nCost) { m_nCost = nCost; }
    int GetCost() const { return m_nCost; }
    void SetCurrency(ECurrencyType eCurrency) { m_eCurrency = eCurrency; }
    ECurrencyType GetCurrency() const { return m_eCurrency; }
    bool IsOKClosePanel() override { return false; }
    void OnClickConfirBtn() override;

protected:
    using CConfirCanclePrompt::CConfirCanclePrompt;

private:
    EShopType m_eShopType = EShopType_First;
    int m_nCost = 0;
    ECurrencyType m_eCurrency = CURRENCY_GOLD;
};

// Deleting one of the player's own plaza questions; nothing when the question is no longer
// in the player's list.
class CQuestion_DeleteQuestionPrompt : public CConfirCanclePrompt
{
public:
    static CQuestion_DeleteQuestionPrompt* Create(const std::string& strTitle, int nQuestionId)
    {
        CQuestion_DeleteQuestionPrompt* pPrompt = MakePrompt(new CQuestion_DeleteQuestionPrompt(strTitle));
        pPrompt->m_nQuestionId = nQuestionId;
        return pPrompt;
    }
    int GetQuestionId() const { return m_nQuestionId; }
    void OnClickConfirBtn() override;

protected:
    using CConfirCanclePrompt::CConfirCanclePrompt;

private:
    int m_nQuestionId = 0;
};

// Paying rune for the answer tool chosen on the answer screen: confirm applies the tool to
// the current question and takes its price from the rune (no request; the fight's result
// reports the rune spent).
class CUseATItemPrompt : public CConfirCanclePrompt
{
public:
    // Rune prices of the tools.
    static const int REMOVE_TWO_WRONG_COST = 5;
    static const int SHOW_RIGHT_COST = 10;

    static CUseATItemPrompt* Create(const std::string& strTitle) { return MakePrompt(new CUseATItemPrompt(strTitle)); }
    void OnClickConfirBtn() override;

protected:
    using CConfirCanclePrompt::CConfirCanclePrompt;
};

// Leaving a fight from the battle scene's exit button: confirm ends the fight at once while
// no victory or failure effect runs.
class CExitFightPrompt : public CConfirCanclePrompt
{
public:
    static CExitFightPrompt* Create(const std::string& strTitle) { return MakePrompt(new CExitFightPrompt(strTitle)); }
    void OnClickConfirBtn() override;

protected:
    using CConfirCanclePrompt::CConfirCanclePrompt;
};

// The paid revive when the heroes have fallen: confirm asks for the revive, cancel loses the
// fight.
class CRelivePropmpt : public CConfirCanclePrompt
{
public:
    static constexpr int TEXT_RELIVE = 149;
    static constexpr int TEXT_RELIVE_SHORT = 150;

    static CRelivePropmpt* Create(const std::string& strTitle) { return MakePrompt(new CRelivePropmpt(strTitle)); }
    // Text 149 with the cost and the rune held, or 150 with the same values when the rune is
    // short; then shown, its confirm disabled when short.
    static void Show(int nCost, int nRune);
    void OnClickConfirBtn() override;
    void OnClickCancleBtn() override;

protected:
    using CConfirCanclePrompt::CConfirCanclePrompt;
};
