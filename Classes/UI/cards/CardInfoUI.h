#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Color3B.h"
#include "engine/Vec2.h"

#include "UI/framework/UIBase.h"

class CCardWholeBodyUI;
class CEquipHeadBig;
class CMsgParam;

namespace engine
{
class Button;
class ImageView;
class Layout;
class LoadingBar;
class Text;
}

// A card's details (screen type 17): the card of the card table, owned or not, with its
// header values, a skill page and a property page, six equipment slots and, for an owned card
// in the improvement view, star raising, advancing, feeding, quick equip and the material
// sources.
class CCardInfoUI : public CUIBase
{
public:
    // What GetNextUpgradeSkill looks for.
    enum skilltype
    {
        skilltype_Active = 0,  // the record's skill2
        skilltype_Perfect = 1, // its perfectanswer
        skilltype_Talent = 2,  // its answer talent
    };

    static constexpr int SLOTS = 6;
    static constexpr int PROPS = 18;
    static constexpr int STARS = 5;
    static constexpr int PAGE_PROPS = 8;
    // Slot holders 123 to 128; a placed slot widget's root takes the holder tag + 10000.
    static constexpr int TAG_SLOT_FIRST = 123;
    static constexpr int SLOT_TAG_OFFSET = 10000;
    // Star pictures 719 (one star) up to 723.
    static constexpr int TAG_STAR_FIRST = 719;
    // The properties of the property page, in the page's order, and their tags.
    static const int PAGE_PROP_INDEX[PAGE_PROPS];
    static const int PAGE_PROP_VALUE_TAG[PAGE_PROPS];
    static const int PAGE_PROP_BONUS_TAG[PAGE_PROPS];

    // The effect combinations the screen plays.
    static constexpr int EFFECT_EQUIP = 118;
    static constexpr int EFFECT_ADVANCE = 119;
    static constexpr int EFFECT_STAR = 142;
    // UI texts of the two confirmations.
    static constexpr int TEXT_STAR_ADD = 77;
    static constexpr int TEXT_ADVANCE = 219;

    CCardInfoUI();
    ~CCardInfoUI() override;

    bool InitUI(engine::Widget* pRoot) override;
    bool ReleaseUI() override;
    bool DoDataExchange() override;
    bool DoEventAdd() override;
    void OnShowPanel() override;

    // The skill or talent of the nearest later advance form of the card's hero (advance forms
    // of one hero have consecutive card ids); -1 when none has it.
    static int GetNextUpgradeSkill(int nCardId, int nType);

    // Marks the screen as reopened by the stage list's back button.
    void SetFromFubenList(bool bFrom) { m_bFromFubenList = bFrom; }
    bool IsFromFubenList() const { return m_bFromFubenList; }

    // Fills the screen for the card; the trigger mode says where the back button leads (1
    // card bag, 5 leader picker, 6 member picker; 0 refreshes nothing). Nothing beyond
    // applying the view mode without the player record or a card record.
    virtual void RefreshUIByItemID(int nCardId, int nTriggerMode);
    // The star-raise staging, after the star-raise reply has been applied.
    virtual void PlayAdvanceEffect();

    int GetItemId() const { return m_nItemId; }
    int GetMode() const { return m_nMode; }
    bool IsTouchAllowed() const { return m_bCanTouch; }

    // The view mode to the buttons: the improvement buttons in mode 1, else acquire and close.
    void SetNoSendCardType();
    // Hides quick equip, star add and back (the equipment composition's view).
    void SetButColse();

    // --- pages
    void SetShowType(int nType);
    void SetSelectButton(int nType);
    void SetSkillParamByItemID(int nCardId);
    void SetPropertyParamByItemID(int nCardId);
    void SetAttackValueByItemID(int nCardId);
    void SetLifeValueByItemID(int nCardId);

    // --- slots
    void CreateEquipInfo();
    void CreateEquipInfo(int nSlot);
    void RefEquipUIInfo(int nSlot);
    void SetEquipByItemId(int nCardId);
    void SetEquipByItemId(int nCardId, int nSlot);
    CEquipHeadBig* GetEquipInfo(int nSlot) const;
    bool CalcCanEquip(int nCardId) const;
    void CalcEquip(int nCardId);
    void OnClickEquip(CEquipHeadBig* pEquip);
    int GetLastTouchedSlot() const { return m_nLastSlot; }
    // One attribute word over the card, after the delay; only while screen 156 exists.
    void PlayFlyWorld(float fDelay, const std::string& strText, const engine::Color3B& colour);

    // --- advance staging
    void CardAdvanceSucBefore(CMsgParam& param);
    void CardAdvanceSucAfter(CMsgParam& param);
    const std::vector<engine::Widget*>& GetFlyingIcons() const { return m_vFlyIcons; }
    int GetAdvanceCardId() const { return m_nAdvanceCardId; }

    CCardWholeBodyUI* GetWholeBody() const { return m_pWholeBody; }

    // 1 improvement view of an owned card; 0 and 2 view only (2 also refuses slot touches).
    int m_nNoSendCardType = 0;

private:
    void BindSkillPage();
    void BindPropertyPage();
    void SetLevelAndExp(int nCardId);
    void SetChips(int nCardId);
    void SetCombatValue(int nCardId);
    void SetStars(int nCardId);
    void SetMarker(engine::Widget* pMarker, bool bShow);
    // Back and close: by the stored trigger mode.
    void GoBack();
    void OpenCardSource();

    void OnBack(engine::Ref* pSender, engine::TouchEventType eType);
    void OnClose(engine::Ref* pSender, engine::TouchEventType eType);
    void OnMaterial(engine::Ref* pSender, engine::TouchEventType eType);
    void OnAcquire(engine::Ref* pSender, engine::TouchEventType eType);
    void OnUpgrade(engine::Ref* pSender, engine::TouchEventType eType);
    void OnStarAdd(engine::Ref* pSender, engine::TouchEventType eType);
    void OnAdvance(engine::Ref* pSender, engine::TouchEventType eType);
    void OnQuickEquip(engine::Ref* pSender, engine::TouchEventType eType);
    void OnSkillTab(engine::Ref* pSender, engine::TouchEventType eType);
    void OnPropertyTab(engine::Ref* pSender, engine::TouchEventType eType);

    // Message-centre keys.
    void OnRefEquip(CMsgParam& param);
    void OnEquipSuc(CMsgParam& param);
    void OnQuickEquipSuc(CMsgParam& param);
    void OnRefQuickEquip(CMsgParam& param);

    void PlayEquipEffect(CEquipHeadBig* pEquip);
    void OnEquipEffectTrigger(int nId);
    void PlayEquipWords(int nSlot);
    // One word per property above 0, in property order, the k-th k steps late.
    void PlayPropertyWords(const float (&fGain)[PROPS]);

    void PlayAdvanceEffectOver(int nId);
    void ClearFlyIcons();
    void FlyEquipHead();
    void OnFlyEquipHeadBegin(int nId);
    void OnFlyEquipHeadEnd(int nId);
    void OnNoFlyWaitEnd(int nId);
    void PlayCardEffect();
    void OnPlayCardEffectAdvance(int nId);
    // Total minus equipment part of the owned card's properties; false when it is not owned.
    static bool OwnValues(int nCardId, float (&fValues)[PROPS]);

    bool m_bFromFubenList = false;
    int m_nItemId = 0;
    int m_nMode = 0;
    bool m_bCanTouch = true;
    int m_nLastSlot = 0;
    CCardWholeBodyUI* m_pWholeBody = nullptr;
    CEquipHeadBig* m_pEquips[SLOTS] = {};
    engine::ImageView* m_pSlotHolders[SLOTS] = {};
    float m_fBefore[PROPS] = {};
    float m_fAfter[PROPS] = {};
    int m_nAdvanceCardId = 0;
    std::vector<engine::Widget*> m_vFlyIcons;
    // Move effect id to the slot and the icon it flies.
    std::map<int, std::pair<int, engine::Widget*>> m_mapFlyMove;
    bool m_bCardEffectStarted = false;
    engine::Vec2 m_ptEffect;

    // Frame controls.
    engine::Text* m_pName = nullptr;
    engine::Text* m_pLevel = nullptr;
    engine::LoadingBar* m_pExpBar = nullptr;
    engine::Text* m_pExpText = nullptr;
    engine::Text* m_pCombat = nullptr;
    engine::Layout* m_pBodyHolder = nullptr;
    engine::Button* m_pBack = nullptr;
    engine::LoadingBar* m_pChipsBar = nullptr;
    engine::Text* m_pChipsText = nullptr;
    engine::Widget* m_pMaxStars = nullptr;
    engine::Button* m_pStarAdd = nullptr;
    engine::Button* m_pAdvance = nullptr;
    engine::Button* m_pQuickEquip = nullptr;
    engine::Widget* m_pAdvanceMark = nullptr;
    engine::Widget* m_pStarAddMark = nullptr;
    engine::Button* m_pMaterial = nullptr;
    engine::Button* m_pUpgrade = nullptr;
    engine::Button* m_pAcquire = nullptr;
    engine::Button* m_pClose = nullptr;
    engine::Button* m_pSkillTab = nullptr;
    engine::Button* m_pPropTab = nullptr;
    engine::Layout* m_pSkillPage = nullptr;
    engine::Layout* m_pPropPage = nullptr;
    engine::Layout* m_pStarPanel = nullptr;
    engine::Widget* m_pStars[STARS] = {};
    engine::Widget* m_pUnused = nullptr;

    // Skill page.
    engine::Text* m_pExplain = nullptr;
    engine::Text* m_pTalentName = nullptr;
    engine::Text* m_pTalentTips = nullptr;
    engine::Text* m_pActiveName = nullptr;
    engine::Text* m_pActiveTips = nullptr;
    engine::Widget* m_pActiveLabel = nullptr;
    engine::Text* m_pActiveAnger = nullptr;
    engine::Widget* m_pActiveMark = nullptr;
    engine::Text* m_pPerfectName = nullptr;
    engine::Text* m_pPerfectTips = nullptr;
    engine::Widget* m_pPerfectMark = nullptr;
    engine::Widget* m_pSkillUnused[3] = {};

    // Property page.
    engine::Text* m_pAttack = nullptr;
    engine::Text* m_pAttackBonus = nullptr;
    engine::Text* m_pLife = nullptr;
    engine::Text* m_pLifeBonus = nullptr;
    engine::Text* m_pAttackGrow = nullptr;
    engine::Text* m_pLifeGrow = nullptr;
    engine::Text* m_pPropValues[PAGE_PROPS] = {};
    engine::Text* m_pPropBonus[PAGE_PROPS] = {};
    engine::Widget* m_pPropUnused[10] = {};
};
