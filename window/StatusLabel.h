#pragma once

#include <QLabel>

namespace mrk {

// The status line's label. Assistive tools see it as the window's status bar, named by the
// message it shows, and are told of every change of message.
class StatusLabel : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;

    // Shows the caption; the label's width follows it while its left edge stays put.
    void showCaption(const QString &caption);
};

} // namespace mrk
