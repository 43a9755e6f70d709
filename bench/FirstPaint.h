#pragma once

#include <QCoreApplication>
#include <QGuiApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

#include <cstdlib>

// Ends the program once the watched window has painted for the first time, so that a
// whole process run measures start-up to the first painted window. It ends there and then,
// with what the paint sent to the X server flushed: the teardown of the windows and of Qt's
// D-Bus connection (which can wait tens of milliseconds on the session bus) belongs to
// no start-up.
class FirstPaint : public QObject
{
public:
    explicit FirstPaint(QObject *window)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_painted) {
            m_painted = true;
            // After this paint has been delivered.
            QTimer::singleShot(0, qApp, [] {
                QGuiApplication::sync();
                std::_Exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_painted = false;
};
