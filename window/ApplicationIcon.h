#pragma once

#include <QIcon>

namespace mrk {

// The application's icon: the window's and the program's, 16 x 16 and 48 x 48.
class ApplicationIcon
{
public:
    static QIcon icon();
};

} // namespace mrk
