/*
 * Reads a row through CTableAnswerText's option reader, passing "image" as the name.
 */
#include "TableAnswerImage.h"

#include "TableAnswerText.h"

CTableBaseInfo* CTableAnswerImage::ReadRow()
{
    return CTableAnswerText::ReadOptions(*this, "image");
}
