#pragma once

#include <QObject>

// Watches a program from inside: every message box that opens is written to stderr and
// closed with its OK button, and so is every other window, so that a program run under
// QT_QPA_PLATFORM=offscreen never waits for a user. Loaded as a Qt generic plugin.
class MessageBoxCloser : public QObject
{
    Q_OBJECT

public:
    explicit MessageBoxCloser(QObject *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
