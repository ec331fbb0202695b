#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine
{

// One value of an XML property list: a dictionary, an array or a scalar. Scalars keep
// their text and convert on demand, so "12", "12.5" and "<true/>" read sensibly as
// any scalar type. Look-ups of a missing key give an empty value, which reads as 0,
// false or "".
class PlistValue
{
public:
    enum class Type
    {
        NONE,
        DICT,
        ARRAY,
        STRING,
        INTEGER,
        REAL,
        BOOLEAN,
        DATA
    };

    PlistValue() = default;

    Type getType() const { return m_eType; }
    bool isNull() const { return m_eType == Type::NONE; }
    bool isDict() const { return m_eType == Type::DICT; }
    bool isArray() const { return m_eType == Type::ARRAY; }

    std::string asString() const;
    int asInt() const;
    float asFloat() const;
    bool asBool() const;

    // Dictionary access; keys keep their file order in getKeys().
    const PlistValue& operator[](const std::string& strKey) const;
    bool hasKey(const std::string& strKey) const;
    const std::vector<std::string>& getKeys() const { return m_vecKeys; }
    // Array access.
    const std::vector<PlistValue>& getItems() const { return m_vecItems; }

    static PlistValue makeScalar(Type eType, std::string strText);
    static PlistValue makeDict();
    static PlistValue makeArray();
    void setEntry(const std::string& strKey, PlistValue value);
    void pushItem(PlistValue value);

private:
    Type m_eType = Type::NONE;
    std::string m_strText;
    std::vector<std::string> m_vecKeys;
    std::map<std::string, std::shared_ptr<PlistValue>> m_mapEntries;
    std::vector<PlistValue> m_vecItems;
};

// Reads property lists: a "plist" element holding one value, where a "dict" holds
// "key" elements each followed by its value element.
class PropertyList
{
public:
    // The root value of the text; an empty value (and false from ok) for text that is
    // not a property list.
    static PlistValue parse(const std::string& strText, bool* pOk = nullptr);
    // Reads the file through FileUtils (so marked files are decoded first). A file that
    // cannot be read or parsed yields an empty value.
    static PlistValue parseFile(const std::string& strFile, bool* pOk = nullptr);
};

} // namespace engine
