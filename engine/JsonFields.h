/*
 * Looks up JSON fields by name and converts them to plain values. Every getter goes through
 * member(), which gives null for a missing field, then checks the type before reading, because
 * rapidjson's typed accessors assert on a mismatch.
 */
#pragma once

#include <string>

#include <rapidjson/document.h>

namespace engine
{

// Typed field reads of JSON objects with defaults: a missing field, or one of another
// type, reads as the default, so unknown and malformed fields never fail a read.
namespace json
{

// Tests for an object first, since FindMember asserts on other types. The result points into the
// document and is valid only while that value lives unchanged.
inline const rapidjson::Value* member(const rapidjson::Value& object, const char* pszName)
{
    if (!object.IsObject())
    {
        return nullptr;
    }
    auto it = object.FindMember(pszName);
    return it != object.MemberEnd() ? &it->value : nullptr;
}

inline float getFloat(const rapidjson::Value& object, const char* pszName, float fDefault)
{
    const rapidjson::Value* pValue = member(object, pszName);
    return pValue != nullptr && pValue->IsNumber() ? static_cast<float>(pValue->GetDouble()) : fDefault;
}

inline int getInt(const rapidjson::Value& object, const char* pszName, int nDefault)
{
    const rapidjson::Value* pValue = member(object, pszName);
    if (pValue == nullptr || !pValue->IsNumber())
    {
        return nDefault;
    }
    if (pValue->IsInt())
    {
        return pValue->GetInt();
    }
    double d = pValue->GetDouble();
    // Casting an out-of-range double to int is undefined, so such values give the default; the
    // negated test also catches NaN. 3.9 reads as 3, and 3000000000 as nDefault.
    if (!(d > -2147483648.0 && d < 2147483647.0))
    {
        return nDefault;
    }
    return static_cast<int>(d);
}

inline bool getBool(const rapidjson::Value& object, const char* pszName, bool bDefault)
{
    const rapidjson::Value* pValue = member(object, pszName);
    if (pValue == nullptr)
    {
        return bDefault;
    }
    if (pValue->IsBool())
    {
        return pValue->GetBool();
    }
    if (pValue->IsNumber())
    {
        // Numbers count as flags: 0 is false, 2 is true.
        return pValue->GetDouble() != 0.0;
    }
    return bDefault;
}

inline std::string getString(const rapidjson::Value& object, const char* pszName,
                             const std::string& strDefault = "")
{
    const rapidjson::Value* pValue = member(object, pszName);
    // Passing the length keeps text with embedded zero characters whole.
    return pValue != nullptr && pValue->IsString()
               ? std::string(pValue->GetString(), pValue->GetStringLength())
               : strDefault;
}

// Null also covers a wrong type, so callers must test before iterating.
inline const rapidjson::Value* getArray(const rapidjson::Value& object, const char* pszName)
{
    const rapidjson::Value* pValue = member(object, pszName);
    return pValue != nullptr && pValue->IsArray() ? pValue : nullptr;
}

inline const rapidjson::Value* getObject(const rapidjson::Value& object, const char* pszName)
{
    const rapidjson::Value* pValue = member(object, pszName);
    return pValue != nullptr && pValue->IsObject() ? pValue : nullptr;
}

} // namespace json

} // namespace engine
