/*
 * Equality of form models, comparing only the words and parts written, since array slots beyond
 * the sizes stay unset.
 */
#include "FormModel.h"

#include <algorithm>

namespace mrk {

bool FormModel::Word::operator==(const Word &other) const
{
    return std::ranges::equal(view(), other.view());
}

bool FormModel::operator==(const FormModel &other) const
{
    return m_status == other.m_status && m_endingStressed == other.m_endingStressed
           && std::ranges::equal(words(), other.words());
}

} // namespace mrk
