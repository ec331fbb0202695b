/*
 * Turns a node tree into indented text by walking it depth first, parents before their children.
 * The public methods pick the root and pass one string down the recursion, to which each node
 * appends its own line. A null root gives an empty string, while a missing running scene gives a
 * fixed message.
 */
#include "engine/SceneTreePrinter.h"

#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

#include "engine/Button.h"
#include "engine/Director.h"
#include "engine/LoadingBar.h"
#include "engine/Node.h"
#include "engine/RichText.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "engine/TextBMFont.h"
#include "engine/Widget.h"

namespace engine
{

namespace
{

// Deeper trees are cut off in the printout.
constexpr int MAX_DEPTH = 256;

// The %g format keeps six significant digits and drops trailing zeros, so 100.0 prints as 100 and
// 0.5 as 0.5.
std::string number(float f)
{
    char buffer[32];
    std::snprintf(buffer, sizeof(buffer), "%g", static_cast<double>(f));
    return buffer;
}

// What a text, label, rich text, button or bar shows, so that a printout can be read like the screen.
std::string shownValue(const Node* pNode)
{
    std::string strText;
    if (const Text* pText = dynamic_cast<const Text*>(pNode))
    {
        strText = pText->getString();
    }
    else if (const TextBMFont* pFont = dynamic_cast<const TextBMFont*>(pNode))
    {
        strText = pFont->getString();
    }
    else if (const Button* pButton = dynamic_cast<const Button*>(pNode))
    {
        strText = pButton->getTitleText();
    }
    else if (const RichText* pRich = dynamic_cast<const RichText*>(pNode))
    {
        for (const RichElement* pElement : pRich->getElements())
        {
            // Pictures and custom nodes have no text and are skipped; the text parts are joined
            // without a separator.
            if (const RichElementText* pPart = dynamic_cast<const RichElementText*>(pElement))
            {
                strText += pPart->getText();
            }
        }
    }
    else if (const LoadingBar* pBar = dynamic_cast<const LoadingBar*>(pNode))
    {
        // A bar returns here directly because its value is a number and must not get the quoted
        // text form below.
        return " percent=" + number(pBar->getPercent());
    }
    return strText.empty() ? std::string() : " text=\"" + strText + "\"";
}

void describeNode(const Node* pNode, int nDepth, std::string& strOut)
{
    strOut.append(static_cast<std::size_t>(nDepth) * 2, ' ');
    // The root has depth 0, so nodes down to depth 256 are printed and a child at depth 257
    // becomes a line of dots. This also bounds the recursion.
    if (nDepth > MAX_DEPTH)
    {
        strOut += "...\n";
        return;
    }
    const Vec2& position = pNode->getPosition();
    const Size& size = pNode->getContentSize();
    strOut += SceneTreePrinter::kindOf(pNode);
    strOut += " tag=" + std::to_string(pNode->getTag());
    strOut += " name=\"" + pNode->getName() + "\"";
    strOut += " pos=(" + number(position.x) + "," + number(position.y) + ")";
    strOut += " size=(" + number(size.width) + "x" + number(size.height) + ")";
    strOut += pNode->isVisible() ? " visible" : " hidden";
    strOut += shownValue(pNode);
    strOut += "\n";
    const Widget* pWidget = dynamic_cast<const Widget*>(pNode);
    for (const Node* pChild : pNode->getChildren())
    {
        // A renderer is skipped together with its whole subtree; children of nodes that are not
        // widgets are all printed.
        if (pWidget == nullptr || !pWidget->isRenderer(pChild))
        {
            describeNode(pChild, nDepth + 1, strOut);
        }
    }
}

} // namespace

std::string SceneTreePrinter::kindOf(const Node* pNode)
{
    if (const Widget* pWidget = dynamic_cast<const Widget*>(pNode))
    {
        return pWidget->getDescription();
    }
    // Dereferencing the pointer makes typeid report the object's actual class instead of Node.
    const char* pszMangled = typeid(*pNode).name();
    int nStatus = 0;
    // The demangler allocates its result with malloc, so it has to be released with free, not
    // delete. If it fails, the mangled name is used.
    std::unique_ptr<char, void (*)(void*)> pDemangled(
        abi::__cxa_demangle(pszMangled, nullptr, nullptr, &nStatus), std::free);
    std::string strName = nStatus == 0 && pDemangled ? pDemangled.get() : pszMangled;
    std::string::size_type nColon = strName.rfind("::");
    // Skips the two colons as well: engine::Sprite becomes Sprite.
    return nColon == std::string::npos ? strName : strName.substr(nColon + 2);
}

std::string SceneTreePrinter::describe(const Node* pRoot)
{
    std::string strOut;
    if (pRoot != nullptr)
    {
        describeNode(pRoot, 0, strOut);
    }
    return strOut;
}

std::string SceneTreePrinter::describeRunningScene()
{
    Scene* pScene = Director::getInstance()->getRunningScene();
    return pScene != nullptr ? describe(pScene) : std::string("(no running scene)\n");
}

} // namespace engine
