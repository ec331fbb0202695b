/*
 * Fills the content text that all prompts share. PromptParam takes a table row through
 * FormatContent and PromptTips takes a ready text through SetContent; both keep at most 1023
 * bytes, and the next call on any prompt overwrites the result.
 */
#include "UI/framework/YesNoPrompt.h"

#include "Support/TextFormat.h"
#include "tables/TableDataMgr.h"
#include "tables/TextConfig.h"

std::string CYesNoPrompt::s_strInfoBuff;

void CYesNoPrompt::PromptParam(int nTextId, const CFormatArgs& vecArgs)
{
    // Set before the lookup, so the type changes even when the row is missing and the old content
    // stays.
    m_nType = nTextId;
    CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
    CTextConfig* pText =
        pTables != nullptr ? pTables->GetData<CTextConfig>(TABLE_TEXT_CONFIG, nTextId) : nullptr;
    if (pText == nullptr)
        return;
    FormatContent(pText->GetText(), vecArgs);
}

void CYesNoPrompt::PromptTips(int nTextId, const std::string& strText)
{
    m_nType = nTextId;
    SetContent(strText);
}

void CYesNoPrompt::FormatContent(const std::string& strFormat, const CFormatArgs& vecArgs)
{
    s_strInfoBuff = CTextFormat::Format(strFormat, vecArgs, INFO_BUFF_SIZE - 1);
}

void CYesNoPrompt::SetContent(const std::string& strText)
{
    s_strInfoBuff = strText;
    CTextFormat::CutUtf8(s_strInfoBuff, INFO_BUFF_SIZE - 1);
}
