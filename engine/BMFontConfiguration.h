#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace engine
{

// A bitmap font read from a ".fnt" file in the text form: lines "common" (lineHeight,
// base), "page" (id, file), "char" (id, x, y, width, height, xoffset, yoffset,
// xadvance) and "kerning" (first, second, amount). Unknown lines and keys are ignored.
class BMFontConfiguration
{
public:
    struct CharDef
    {
        float x = 0, y = 0, width = 0, height = 0;
        float xOffset = 0, yOffset = 0, xAdvance = 0;
    };

    // Cached by file; null (and one engine log line) when it cannot be read.
    static std::shared_ptr<const BMFontConfiguration> getConfiguration(const std::string& strFntFile);
    static void purgeCache();
    // Parses text; null when it has no "common" line with a positive line height.
    static std::shared_ptr<BMFontConfiguration> parse(const std::string& strText,
                                                      const std::string& strFntFile);

    float getLineHeight() const { return m_fLineHeight; }
    float getBase() const { return m_fBase; }
    // The first page's picture, beside the font file.
    const std::string& getAtlasFile() const { return m_strAtlasFile; }
    const CharDef* getChar(uint32_t nCode) const;
    int getKerning(uint32_t nFirst, uint32_t nSecond) const;
    std::size_t getCharCount() const { return m_mapChars.size(); }

private:
    float m_fLineHeight = 0.0f;
    float m_fBase = 0.0f;
    std::string m_strAtlasFile;
    std::map<uint32_t, CharDef> m_mapChars;
    std::map<uint64_t, int> m_mapKerning;
};

} // namespace engine
