/*
 * Free helpers that set up the account forms' fields, read and write their text, and check new
 * passwords. They reach game services through the Logic() root and fall back to an empty, null or
 * false result when it is absent, so forms can call them without testing the root first.
 */
#include "UI/login/AccountFormTools.h"

#include "engine/Layout.h"
#include "engine/TextField.h"

#include "UI/framework/InputStrategy.h"
#include "UI/framework/UIToolHelper.h"
#include "game/GameLogicMgr.h"
#include "game/Roots.h"
#include "login/LoginPrompts.h"
#include "tables/ConfigMgr.h"
#include "tables/GameConfigMgr.h"

// Without a focus layer the field is still styled, but no touch listener is added.
void PrepareAccountField(engine::TextField* pField, CInputStrategy* pInput, bool bPassword)
{
    if (pField == nullptr)
        return;
    pField->setSingleShow(true);
    if (bPassword)
        pField->setPasswordEnabled(true);
    if (pInput == nullptr)
        return;
    pInput->PushInput(pField);
    // The listener keeps a raw pInput, so the layer must live as long as the field can be touched.
    pField->addTouchEventListener([pInput](engine::Ref* pSender, engine::TouchEventType eType)
                                  { pInput->OnClickInputEdit(pSender, eType); });
}

void ClipAccountPanel(engine::Layout* pPanel)
{
    if (pPanel != nullptr)
        pPanel->setClippingEnabled(true);
}

bool AccountChecksOn()
{
    // A missing root or configuration counts as checks off.
    const CGameConfigMgr* pConfig = Logic() != nullptr ? Logic()->GetGameConfigMgr() : nullptr;
    return pConfig != nullptr && pConfig->GetInt(EGameConfig_AccountChecks) == 1;
}

std::string AccountClientVersion()
{
    const CConfigMgr* pConfig = Logic() != nullptr ? Logic()->GetConfigMgr() : nullptr;
    return pConfig != nullptr ? pConfig->GetVersion() : std::string();
}

CLoginLogic* AccountLoginLogic()
{
    return Logic() != nullptr ? Logic()->GetLoginLogic() : nullptr;
}

void SetAccountField(engine::TextField* pField, const std::string& strText)
{
    if (CUIToolHelper* pHelper = Logic() != nullptr ? Logic()->GetUIToolHelper() : nullptr)
        pHelper->SetTextField(pField, strText);
    else if (pField != nullptr)
        pField->setText(strText);
}

std::string AccountFieldText(const engine::TextField* pField)
{
    return pField != nullptr ? pField->getString() : std::string();
}

bool RefuseAccountInput(int nTextId)
{
    ShowLoginMessage(nTextId);
    return false;
}

bool CheckAccountPassword(const std::string& strPassword, const std::string& strAgain)
{
    // Tested before the comparison, because two empty entries are equal and would otherwise get
    // past it.
    if (strPassword.empty())
        return RefuseAccountInput(62);
    if (strPassword != strAgain)
        return RefuseAccountInput(61);
    if (!CUIToolHelper::VerifyPassword(strPassword))
        return RefuseAccountInput(60);
    return true;
}
