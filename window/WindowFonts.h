#pragma once

#include <QFont>
#include <QString>

namespace mrk {

// "Tahoma" 8.25 pt in its three styles. Linux rarely has Tahoma installed; the wine fonts
// package ships a metric-compatible one outside fontconfig's path, which is registered
// with the application on first use. Without either, the platform's sans stands in.
class WindowFonts
{
public:
    static constexpr double PointSize = 8.25;

    // The family the window's texts use; registers the wine Tahoma the first time.
    static QString family();

    static QFont regular();
    static QFont bold();
    static QFont underlined();
};

} // namespace mrk
