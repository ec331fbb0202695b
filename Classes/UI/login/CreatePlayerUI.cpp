/*
 * Lets the player type or draw a role name and sends it with the hero type received through
 * ShowPlayerType. Focus events of the name field slide the whole panel between a rest and a raised
 * position, both measured in DoEventAdd. A drawn name is remembered in m_strRandomName, which is
 * how a later focus tells an untouched draw from text the player wrote.
 */
#include "UI/login/CreatePlayerUI.h"

#include "engine/Button.h"
#include "engine/ImageView.h"
#include "engine/TextField.h"

#include "Support/Utility.h"
#include "UI/framework/InputStrategy.h"
#include "UI/framework/MoveEffect.h"
#include "UI/framework/UIManager.h"
#include "game/GameLogicMgr.h"
#include "game/GameNetMgr.h"
#include "game/Roots.h"
#include "login/LoginPrompts.h"
#include "login/LoginSend.h"
#include "tables/ConfigMgr.h"
#include "tables/RandomPlayerNameData.h"
#include "tables/TableRandomPlayerName.h"

namespace
{
const int PROMPT_NAME_REFUSED = 19;
const int FIRST_GIVEN_NAME_ID = 1000;

CConfigMgr* Config()
{
    return Logic() != nullptr ? Logic()->GetConfigMgr() : nullptr;
}

// A missing row gives an empty part, so the composed name is just shorter.
std::string NamePart(int nId)
{
    // Both parts come from the "surname" column; the data puts given names there too.
    CRandomPlayerNameData* pRow = FindRecord<CRandomPlayerNameData>(TABLE_RANDOM_NAME, nId);
    return pRow != nullptr ? pRow->GetSurname() : std::string();
}
} // namespace

void CCreatePlayerUI::ShowPlayerType(EPlayerType eType)
{
    // Stored before the picture is tested, so the type reaches the server even when the layout has
    // no picture.
    m_ePlayerType = eType;
    engine::ImageView* pPicture = m_arrImages[0];
    if (pPicture == nullptr)
        return;
    pPicture->setVisible(false);
    if (Screens() != nullptr && Config() != nullptr)
        Screens()->LoadCtrlTexture(pPicture, Config()->GetString(EConfig_CreatePlayerPicture));
}

bool CCreatePlayerUI::InitUI(engine::Widget* pRoot)
{
    CUIBase::InitUI(pRoot);
    // All three pictures start hidden; ShowPlayerType works on the first one only.
    for (engine::ImageView* pImage : m_arrImages)
    {
        if (pImage != nullptr)
            pImage->setVisible(false);
    }
    // Without the configuration the move time keeps its default of 1.0.
    if (Config() != nullptr)
        m_fMoveTime = Config()->GetFloat(EConfig_CreatePlayerMoveTime);
    return true;
}

bool CCreatePlayerUI::DoDataExchange()
{
    // The name panel has to be bound before the field, which is looked up inside it.
    BindCtrl(m_pUnused, 4);
    BindCtrl(m_pEnterBtn, 11);
    BindCtrl(m_pNamePanel, 7);
    BindCtrl(m_pNameField, m_pNamePanel, 9);
    BindCtrl(m_pRandomBtn, 10);
    for (int i = 0; i < 3; ++i)
        BindCtrl(m_arrImages[i], 60 + i);
    m_pInput = CInputStrategy::create();
    // The very high z order places the input layer above its siblings under the root.
    if (m_pInput != nullptr && m_pRoot != nullptr)
        m_pRoot->addChild(m_pInput, INPUT_LAYER_Z);
    return true;
}

bool CCreatePlayerUI::DoEventAdd()
{
    if (m_pEnterBtn != nullptr)
        m_pEnterBtn->addTouchEventListener([this](engine::Ref* pSender, engine::TouchEventType eType)
                                           { ClickEnterGame(pSender, eType); });
    if (m_pNameField != nullptr)
    {
        m_pNameField->addEventListener([this](engine::Ref* pSender, engine::TextFieldEventType eType)
                                       { ClickInputName(pSender, eType); });
        if (m_pInput != nullptr)
        {
            m_pInput->PushInput(m_pNameField);
            // A local copy lets the listener capture the layer itself instead of this screen.
            CInputStrategy* pInput = m_pInput;
            m_pNameField->addTouchEventListener([pInput](engine::Ref* pSender, engine::TouchEventType eType)
                                                { pInput->OnClickInputEdit(pSender, eType); });
        }
    }
    if (m_pRandomBtn != nullptr)
        m_pRandomBtn->addTouchEventListener([this](engine::Ref* pSender, engine::TouchEventType eType)
                                            { ClickRandomPlayerName(pSender, eType); });
    // Read while the panel is still at its layout position; measured during a move, the rest point
    // would be wrong for every later slide. With rest y 100 and a configured rise of 200 the
    // raised y is 300, and without configuration both points coincide.
    if (m_pRoot != nullptr)
        m_ptRest = m_pRoot->getPosition();
    const float fRise =
        Config() != nullptr ? static_cast<float>(Config()->GetInt(EConfig_CreatePlayerRise)) : 0.0f;
    m_ptRaised = engine::Vec2(m_ptRest.x, m_ptRest.y + fRise);
    return true;
}

void CCreatePlayerUI::OnShowPanel()
{
    // A panel left raised when it was last hidden starts at the bottom again.
    if (m_pRoot != nullptr)
        m_pRoot->setPosition(m_ptRest);
}

void CCreatePlayerUI::ClickEnterGame(engine::Ref* pSender, engine::TouchEventType eType)
{
    (void)pSender;
    if (eType != engine::TOUCH_EVENT_BEGAN || m_pNameField == nullptr)
        return;
    // Ends text input before the name is read and sent.
    m_pNameField->detachWithIME();
    CLoginSend* pSend = GameNet() != nullptr ? GameNet()->GetLoginSend() : nullptr;
    // A missing sender and a refused name lead to the same prompt.
    if (pSend == nullptr || !pSend->SendCreateName(m_pNameField->getString(), m_ePlayerType))
        ShowLoginPrompt(PROMPT_NAME_REFUSED);
}

void CCreatePlayerUI::ClickInputName(engine::Ref* pSender, engine::TextFieldEventType eType)
{
    (void)pSender;
    if (eType == engine::TEXTFIELD_EVENT_ATTACH_WITH_IME)
    {
        // An untouched drawn name is cleared so the player can type at once, while an edited one
        // stays. Forgetting the draw afterwards keeps a typed name that happens to be equal from
        // being wiped on the next focus.
        if (m_pNameField != nullptr && !m_strRandomName.empty() &&
            m_pNameField->getString() == m_strRandomName)
        {
            m_pNameField->setText("");
            m_pNameField->setShowInputText(true);
            m_strRandomName.clear();
        }
        MovePanelToUp();
    }
    else if (eType == engine::TEXTFIELD_EVENT_DETACH_WITH_IME)
        MovePanelToDown();
}

void CCreatePlayerUI::MovePanelToUp()
{
    if (m_pRoot == nullptr)
        return;
    // The previous slide is stopped first, as two effects would set the root's position against
    // each other.
    StopEffectEvent(m_nMoveId);
    m_nMoveId = PlayEffectEvent(new CMoveEffect(m_pRoot, m_ptRest, m_ptRaised, m_fMoveTime, 0.0f, false));
}

void CCreatePlayerUI::MovePanelToDown()
{
    if (m_pRoot == nullptr)
        return;
    StopEffectEvent(m_nMoveId);
    // Starts from the current position, not the raised one, so losing focus halfway through the
    // rise brings the panel back without a jump.
    m_nMoveId =
        PlayEffectEvent(new CMoveEffect(m_pRoot, m_pRoot->getPosition(), m_ptRest, m_fMoveTime, 0.0f, false));
}

void CCreatePlayerUI::ClickRandomPlayerName(engine::Ref* pSender, engine::TouchEventType eType)
{
    (void)pSender;
    if (eType != engine::TOUCH_EVENT_BEGAN || m_pNameField == nullptr)
        return;
    CTableRandomPlayerName* pTable =
        Tables() != nullptr ? Tables()->FindTable<CTableRandomPlayerName>(TABLE_RANDOM_NAME) : nullptr;
    const int nSurnames = pTable != nullptr ? pTable->GetSurnameCount() : 0;
    // The highest id plus one.
    const int nRowCount = pTable != nullptr ? pTable->GetInfoCount() - pTable->GetRowByKey(0) : 0;
    const int nSurname = Random(1, nSurnames);
    // Given names start at id 1000, above the surnames that are drawn from 1 up. With a highest id
    // of 1499, nRowCount is 1500 and the bounds are 1000 and 1499.
    const int nGiven = Random(FIRST_GIVEN_NAME_ID, nRowCount - 1);
    const std::string strName = NamePart(nSurname) + NamePart(nGiven);
    m_pNameField->setText("");
    m_pNameField->setText(strName);
    // Must equal the field's text exactly, because ClickInputName compares the two.
    m_strRandomName = strName;
}
