#ifndef CLASSES_SUPPORT_FXSEPREADER_H
#define CLASSES_SUPPORT_FXSEPREADER_H

// Forward tokenizer over a zero-terminated text, for table cells that hold lists:
//   CFxSepReader reader(szCell, '|');
//   while (!reader.SepEnd()) { use(reader.GetCurItem()); reader.SepAdd(); }
// "1|2||3" gives 1, 2, an empty item and 3; a separator at the very end adds no empty item.
// The reader points into the text, which must outlive it.
class CFxSepReader
{
public:
    static constexpr int ITEM_BUFFER_SIZE = 200;

    CFxSepReader(const char* szText, char cSeparator);
    CFxSepReader(char* szText, char cSeparator);

    // The current item, cut to 199 bytes, in the reader's own buffer (valid until the next call).
    const char* GetCurItem();
    void SepAdd();
    bool SepEnd() const;

private:
    void Start(const char* szText, char cSeparator);

    char m_szItem[ITEM_BUFFER_SIZE];
    const char* m_pSep; // the separator that ends the current item, or the end of the text
    const char* m_pCur; // start of the current item
    const char* m_pText;
    char m_cSep;
};

#endif
