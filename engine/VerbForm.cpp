/*
 * Equality compares only the ranges that words() and view() give, in order and length.
 */
#include "VerbForm.h"

#include <algorithm>

namespace mrk {

bool VerbForm::Word::operator==(const Word &other) const
{
    return std::ranges::equal(view(), other.view());
}

bool VerbForm::operator==(const VerbForm &other) const
{
    return std::ranges::equal(words(), other.words());
}

} // namespace mrk
