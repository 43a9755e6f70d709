/*
 * Watches the whole application for windows being shown, reports each on stderr and then dismisses
 * it. The filter writes the report at once but leaves pressing OK or closing to a zero-delay
 * timer, so that happens only after the show event is through. Tooltips and child widgets are
 * passed over.
 */
#include "MessageBoxCloser.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace {

void report(const QStringList &fields)
{
    const QByteArray line = u"observed|"_s.toUtf8() + fields.join(u'|').toUtf8() + '\n';
    std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stderr);
    std::fflush(stderr);
}

} // namespace

MessageBoxCloser::MessageBoxCloser(QObject *parent)
    : QObject(parent)
{
    // The application object must exist before this one is made.
    QCoreApplication::instance()->installEventFilter(this);
}

bool MessageBoxCloser::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Show || !watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    if (!widget->isWindow() || widget->windowType() == Qt::ToolTip)
        return false;

    if (auto *box = qobject_cast<QMessageBox *>(widget)) {
        QStringList buttons;
        for (QAbstractButton *button : box->buttons())
            buttons.append(QString::number(box->standardButton(button)));
        report({u"box"_s, QString::number(box->icon()), box->windowTitle(), box->text(),
                buttons.join(u',')});
        // The box may be deleted before the timer fires, which the guarded pointer detects. A box
        // without an OK button is reported but left open.
        QPointer<QMessageBox> guarded(box);
        QTimer::singleShot(0, this, [guarded] {
            if (guarded && guarded->button(QMessageBox::Ok))
                guarded->button(QMessageBox::Ok)->click();
        });
    } else {
        report({u"window"_s, widget->objectName(), widget->windowTitle()});
        QPointer<QWidget> guarded(widget);
        QTimer::singleShot(0, this, [guarded] {
            if (guarded)
                guarded->close();
        });
    }
    return false;
}
