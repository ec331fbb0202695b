/*
 * Turns XML property list text into a tree of PlistValue objects and converts their scalars on
 * request. parseFile() hands the file's text to parse(), which finds the root value and lets
 * readValue() descend through dictionaries and arrays. The text is copied into the tree, so the
 * result does not depend on the XML document, which is gone when parse() returns.
 */
#include "engine/PropertyList.h"

#include <cstdlib>
#include <cstring>
#include <tinyxml2.h>

#include "engine/FileUtils.h"

namespace engine
{

namespace
{

// One shared static object, so that operator[] can return a reference that stays valid even when
// the key is missing.
const PlistValue& emptyValue()
{
    static const PlistValue s_empty;
    return s_empty;
}

// Depth limit for nested containers: a hostile file cannot exhaust the stack.
constexpr int MAX_DEPTH = 64;

// Recurses one level per container, with the root at depth 0. An element deeper than MAX_DEPTH
// becomes a null value while its siblings and parents are still read, so the parse as a whole does
// not fail.
PlistValue readValue(const tinyxml2::XMLElement* pElement, int nDepth)
{
    if (pElement == nullptr || nDepth > MAX_DEPTH)
    {
        return PlistValue();
    }
    const char* pszName = pElement->Name();
    const char* pszText = pElement->GetText();
    std::string strText = pszText != nullptr ? pszText : "";
    if (std::strcmp(pszName, "dict") == 0)
    {
        PlistValue dict = PlistValue::makeDict();
        const tinyxml2::XMLElement* pChild = pElement->FirstChildElement();
        // Walks the children as key and value pairs. A key directly followed by another key, or by
        // nothing, gets a null value: key a, key b, integer 3 yields a null and b 3. An element
        // with no key before it is skipped.
        while (pChild != nullptr)
        {
            if (std::strcmp(pChild->Name(), "key") == 0)
            {
                const char* pszKey = pChild->GetText();
                const tinyxml2::XMLElement* pValue = pChild->NextSiblingElement();
                if (pValue != nullptr && std::strcmp(pValue->Name(), "key") != 0)
                {
                    dict.setEntry(pszKey != nullptr ? pszKey : "", readValue(pValue, nDepth + 1));
                    // The value has been consumed with its key, so the walk continues after it and
                    // skips the single step at the loop's end.
                    pChild = pValue->NextSiblingElement();
                    continue;
                }
                dict.setEntry(pszKey != nullptr ? pszKey : "", PlistValue());
            }
            pChild = pChild->NextSiblingElement();
        }
        return dict;
    }
    if (std::strcmp(pszName, "array") == 0)
    {
        PlistValue array = PlistValue::makeArray();
        for (const tinyxml2::XMLElement* pChild = pElement->FirstChildElement(); pChild != nullptr;
             pChild = pChild->NextSiblingElement())
        {
            array.pushItem(readValue(pChild, nDepth + 1));
        }
        return array;
    }
    if (std::strcmp(pszName, "string") == 0)
    {
        return PlistValue::makeScalar(PlistValue::Type::STRING, strText);
    }
    if (std::strcmp(pszName, "integer") == 0)
    {
        return PlistValue::makeScalar(PlistValue::Type::INTEGER, strText);
    }
    if (std::strcmp(pszName, "real") == 0)
    {
        return PlistValue::makeScalar(PlistValue::Type::REAL, strText);
    }
    if (std::strcmp(pszName, "true") == 0)
    {
        return PlistValue::makeScalar(PlistValue::Type::BOOLEAN, "true");
    }
    if (std::strcmp(pszName, "false") == 0)
    {
        return PlistValue::makeScalar(PlistValue::Type::BOOLEAN, "false");
    }
    if (std::strcmp(pszName, "data") == 0)
    {
        return PlistValue::makeScalar(PlistValue::Type::DATA, strText);
    }
    // An element of an unknown name is kept as a string rather than rejected.
    return PlistValue::makeScalar(PlistValue::Type::STRING, strText);
}

} // namespace

std::string PlistValue::asString() const
{
    return m_strText;
}

// Booleans need their own case because their text is a word, which strtol would read as 0. Other
// text is read up to the first character that does not fit, so "12.5" gives 12.
int PlistValue::asInt() const
{
    if (m_eType == Type::BOOLEAN)
    {
        return m_strText == "true" ? 1 : 0;
    }
    return static_cast<int>(std::strtol(m_strText.c_str(), nullptr, 10));
}

float PlistValue::asFloat() const
{
    if (m_eType == Type::BOOLEAN)
    {
        return m_strText == "true" ? 1.0f : 0.0f;
    }
    return std::strtof(m_strText.c_str(), nullptr);
}

// Strings count as true only for these exact spellings, so the string "2" is false, while an
// integer 2 goes through asFloat() and is true.
bool PlistValue::asBool() const
{
    if (m_eType == Type::BOOLEAN || m_eType == Type::STRING)
    {
        return m_strText == "true" || m_strText == "1" || m_strText == "YES";
    }
    return asFloat() != 0.0f;
}

// Never inserts, unlike std::map's own operator. Chained look-ups through a missing key are fine,
// as the empty value has no entries either.
const PlistValue& PlistValue::operator[](const std::string& strKey) const
{
    auto it = m_mapEntries.find(strKey);
    return it != m_mapEntries.end() ? *it->second : emptyValue();
}

bool PlistValue::hasKey(const std::string& strKey) const
{
    return m_mapEntries.count(strKey) != 0;
}

PlistValue PlistValue::makeScalar(Type eType, std::string strText)
{
    PlistValue value;
    value.m_eType = eType;
    value.m_strText = std::move(strText);
    return value;
}

PlistValue PlistValue::makeDict()
{
    PlistValue value;
    value.m_eType = Type::DICT;
    return value;
}

PlistValue PlistValue::makeArray()
{
    PlistValue value;
    value.m_eType = Type::ARRAY;
    return value;
}

// A repeated key keeps its first place in m_vecKeys but takes the last value. Copies of a
// dictionary share their entries through the shared pointers, so replacing an existing entry shows
// in the copies too, whereas a new key does not.
void PlistValue::setEntry(const std::string& strKey, PlistValue value)
{
    auto it = m_mapEntries.find(strKey);
    if (it == m_mapEntries.end())
    {
        m_vecKeys.push_back(strKey);
        m_mapEntries.emplace(strKey, std::make_shared<PlistValue>(std::move(value)));
    }
    else
    {
        *it->second = std::move(value);
    }
}

void PlistValue::pushItem(PlistValue value)
{
    m_vecItems.push_back(std::move(value));
}

PlistValue PropertyList::parse(const std::string& strText, bool* pOk)
{
    if (pOk != nullptr)
    {
        *pOk = false;
    }
    tinyxml2::XMLDocument doc;
    if (strText.empty() || doc.Parse(strText.c_str(), strText.size()) != tinyxml2::XML_SUCCESS)
    {
        return PlistValue();
    }
    const tinyxml2::XMLElement* pRoot = doc.RootElement();
    if (pRoot == nullptr)
    {
        return PlistValue();
    }
    // The root is normally a "plist" wrapper; a bare value is read as well.
    const tinyxml2::XMLElement* pValue =
        std::strcmp(pRoot->Name(), "plist") == 0 ? pRoot->FirstChildElement() : pRoot;
    // An empty wrapper counts as a failure; in a wrapper with several children only the first is
    // read.
    if (pValue == nullptr)
    {
        return PlistValue();
    }
    PlistValue value = readValue(pValue, 0);
    if (pOk != nullptr)
    {
        *pOk = !value.isNull();
    }
    return value;
}

// There is no separate error for an unreadable file: if the text comes back empty, parse() reports
// the failure through pOk.
PlistValue PropertyList::parseFile(const std::string& strFile, bool* pOk)
{
    return parse(FileUtils::getInstance()->getStringFromFile(strFile), pOk);
}

} // namespace engine
