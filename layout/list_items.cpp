/*
 * Turns a list kind into its item texts by copying pointers from the constant tables; the strings
 * themselves are not copied, and each position in the result equals the position in the table.
 */
#include "layout/list_items.h"

namespace kvantolab {

std::vector<const char*> ListItemTexts(ListItems items) {
    std::vector<const char*> texts;
    switch (items) {
    case ListItems::TimeRange:
        texts.assign(kTimeRangeItemTexts.begin(), kTimeRangeItemTexts.end());
        break;
    case ListItems::BitCount:
        for (const ResolutionItemTexts& item : kResolutionItemTexts)
            texts.push_back(item.bitCount);
        break;
    case ListItems::LevelCount:
        for (const ResolutionItemTexts& item : kResolutionItemTexts)
            texts.push_back(item.levelCount);
        break;
    case ListItems::None:
        break;
    }
    return texts;
}

} // namespace kvantolab
