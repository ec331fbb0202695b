#pragma once

#include <string>

#include "engine/Ref.h"

#include "Support/FormatArg.h"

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
    explicit CYesNoPrompt(const std::string& strTitle = std::string())
        : m_strTitle(strTitle)
    {
    }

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
