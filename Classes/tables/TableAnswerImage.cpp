/*
 * Reads picture options with the text table's reader, from columns named "image" plus a number.
 */
#include "tables/TableAnswerImage.h"

#include "tables/TableAnswerText.h"

CTableBaseInfo* CTableAnswerImage::ReadRow()
{
    return CTableAnswerText::ReadOptions(*this, "image");
}
