#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/Ref.h"

#include "tables/NewbieContion.h"
#include "tutorial/FindCtrlBase.h"

#include "tutorial/Contion.h"
class CMsgParam;
class CNewbieInfo;

namespace engine
{
class Widget;
}

// The tutorial step engine: shows the step the scripts enter, waits for the player's action
// or the named reply, records the step in its group and tells the scripts. Driven only
// through message-centre keys; main thread only.
class CNewbieLogic : public engine::Ref
{
public:
    CNewbieLogic() = default;
    ~CNewbieLogic() override;

    // Completion events by a step's "CompleteEvent".
    enum ENewbieEvent
    {
        NewbieEvent_None = 0,
        NewbieEvent_KeZhi = 1,
        NewbieEvent_Count
    };
    using NewbieEvent = void (CNewbieLogic::*)(const CNewbieInfo*);

    // Registers the finders, the keys, the conditions and the completion events, in that
    // order.
    virtual bool Init();
    // Drops every subscription of the engine.
    virtual void Release();
    virtual bool IsComplete(int nStep) const;
    virtual uint16_t GetLastMsgID() const { return m_nLastMsgId; }
    virtual bool IsUserComplete() const { return m_bUserComplete; }

    void SetLastMsgId(uint16_t nMsgId) { m_nLastMsgId = nMsgId; }
    void SetUserComplete(bool bComplete) { m_bUserComplete = bComplete; }

    // The tutorial step on screen; 0 for none. The screen manager sets -1 before it goes
    // back to the login, so that any step can be entered again.
    int GetShowNewbie() const { return m_nShowNewbie; }
    void SetShowNewbie(int nStep) { m_nShowNewbie = nStep; }

    // A second object for a type already held is ignored.
    void RegisterFindCtrl(EFindType eType, CFindCtrlBase* pFinder);
    void RegisterContion(EContionType eType, CContion* pContion);
    // Only event 1 takes a function.
    void RegisterEvent(int nEvent, NewbieEvent pEvent);
    CFindCtrlBase* FindCtrl(int nType) const;
    engine::Widget* FindCtrl(engine::Widget* pRoot, int nType, const std::string& strParam) const;

    // Records a step of the tutorial table as completed in its group of the player's
    // tutorial record; a step the table lacks is ignored.
    void AddSpacialStep(int nStep);
    void SaveSpacialStep(int nStep);
    void AddAndSaveSpacialStep(int nStep);

    bool CheckContion(int nStep) const;
    bool CheckCompleteContion(int nStep) const;

    // The story line being typed, in UTF-16 units.
    int GetPlotUnitCount() const { return static_cast<int>(m_strPlot.size()); }
    int GetPlotShownCount() const { return m_nPlotShown; }
    float GetPlotUnitTime() const { return m_fUnitTime; }

    // UTF-8 to UTF-16 and back; every byte of an invalid or cut sequence and every lone
    // surrogate becomes one U+FFFD.
    static std::u16string Utf8ToUtf16(const std::string& str);
    static std::string Utf16ToUtf8(const std::u16string& str);

private:
    void RegisterAllFindCtrl();
    void RegisterAllMsg();
    void RegisterAllContion();
    void RegisterAllEvent();
    void NewbieComplete(const CNewbieInfo* pInfo);
    // Shows the battle scene's element-restraint chart, moving it in from the screen centre.
    void NewbieEvent_KeZhiMove(const CNewbieInfo* pInfo);

    void OnEnterNewbie(CMsgParam& param);
    void OnCompleteStep(CMsgParam& param);
    void OnUserComplete(CMsgParam& param);
    void OnMsgBack(CMsgParam& param);
    void OnPlayerClickPlot(CMsgParam& param);
    void OnCloseNewbie(CMsgParam& param);
    void OnServerVerify(CMsgParam& param);

    void OnEnterStep(int nStep);
    void OnEnterStepPanel(const CNewbieInfo* pInfo);
    void OnEnterStepPlot(const CNewbieInfo* pInfo);
    void StartTypeWait(float fDelay);
    void OnTimeReach(int nId);
    bool CheckRecord(int nContionId) const;

    std::map<int, std::unique_ptr<CFindCtrlBase>> m_mapFindCtrl;
    std::u16string m_strPlot;
    int m_nPlotShown = 0;
    float m_fUnitTime = 0.0f;
    std::map<int, std::unique_ptr<CContion>> m_mapContion;
    bool m_bEnabled = true;
    NewbieEvent m_pEvent[NewbieEvent_Count] = {};
    int m_nShowNewbie = 0;
    uint16_t m_nLastMsgId = 0;
    bool m_bUserComplete = false;
};
