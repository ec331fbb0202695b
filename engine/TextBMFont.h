#pragma once

#include <string>

#include "engine/Label.h"
#include "engine/Widget.h"

namespace engine
{

// A text widget drawn with a bitmap font (".fnt" text files).
class TextBMFont : public Widget
{
public:
    static TextBMFont* create();
    static TextBMFont* create(const std::string& strText, const std::string& strFntFile);
    bool init() override;
    std::string getDescription() const override { return "TextBMFont"; }

    // false, and the font unchanged, when the file cannot be read.
    bool setFntFile(const std::string& strFntFile);
    const std::string& getFntFile() const { return m_strFntFile; }
    void setString(const std::string& strText);
    void setText(const std::string& strText) { setString(strText); }
    const std::string& getString() const { return m_strText; }
    const std::string& getStringValue() const { return m_strText; }

    Label* getLabel() const { return m_pLabel; }
    Node* getVirtualRenderer() override { return m_pLabel; }
    Size getVirtualRendererSize() const override;

protected:
    TextBMFont() = default;
    Widget* createCloneInstance() override;
    void copySpecialProperties(Widget* pModel) override;
    void onSizeChanged() override;

    Label* m_pLabel = nullptr;
    std::string m_strFntFile;
    std::string m_strText;
};

} // namespace engine
