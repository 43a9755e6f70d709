/*
 * Gives assistive tools their view of the windows through adapters over Qt's own accessible
 * widgets. install() registers factory(), which Qt calls with a class name and an object when it
 * needs an interface; the name picks the adapter, and null leaves the choice to Qt. hide() and the
 * main window's adapter meet only in a dynamic property on the control, set by one and read by the
 * other at each listing of children.
 */
#include "WindowAccessibility.h"

#include "LinkLabel.h"
#include "ListBox.h"
#include "ListBoxAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>

using namespace Qt::Literals::StringLiterals;

namespace mrk {

namespace {

class StatusAccessible : public QAccessibleWidget
{
public:
    explicit StatusAccessible(QLabel *label)
        : QAccessibleWidget(label, QAccessible::StatusBar)
    {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<QLabel *>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

constexpr const char *HiddenProperty = "mrkAccessibleHidden";

bool isHidden(const QAccessibleInterface *child)
{
    // A control never marked has no such property, and the invalid QVariant converts to false, so
    // children are shown by default.
    return child && child->object() && child->object()->property(HiddenProperty).toBool();
}

// The main window: a frame, whose children are those of its controls that mean something
// to a listener; the footer's " | " separators are drawn, not read.
class WindowAccessible : public QAccessibleWidget
{
public:
    explicit WindowAccessible(QWidget *window)
        : QAccessibleWidget(window, QAccessible::Window)
    {}

    // The count, child() and indexOfChild() must number children alike, so all three use
    // shownChildren(). With a link, a hidden separator and a link, the count is 2 and the second
    // link has index 1.
    int childCount() const override
    {
        return int(shownChildren().size());
    }
    QAccessibleInterface *child(int index) const override
    {
        // value() gives null for an index out of range, where at() would assert.
        return shownChildren().value(index);
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return int(shownChildren().indexOf(child));
    }

private:
    QList<QAccessibleInterface *> shownChildren() const
    {
        QList<QAccessibleInterface *> shown;
        // The base class is named because the unqualified calls would reach the overrides above,
        // which call this method again without end.
        const int count = QAccessibleWidget::childCount();
        for (int i = 0; i < count; ++i) {
            QAccessibleInterface *child = QAccessibleWidget::child(i);
            if (child && !isHidden(child))
                shown.append(child);
        }
        return shown;
    }
};

// A footer link: a link named by its caption, which the press action follows.
class LinkAccessible : public QAccessibleWidget
{
public:
    explicit LinkAccessible(LinkLabel *link)
        : QAccessibleWidget(link, QAccessible::Link)
    {}

    QString text(QAccessible::Text t) const override
    {
        // An accessible name set on the widget takes precedence over the caption.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return link()->text();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.linked = true;
        return s;
    }

    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &actionName) override
    {
        if (actionName == pressAction())
            emit link()->clicked();
        else
            QAccessibleWidget::doAction(actionName);
    }

private:
    LinkLabel *link() const
    {
        return static_cast<LinkLabel *>(widget());
    }
};

QAccessibleInterface *factory(const QString &key, QObject *object)
{
    // The static casts below rely on the key matching the object's class or a base of it.
    if (!object || !object->isWidgetType())
        return nullptr;
    if (key == u"mrk::MainWindow"_s)
        return new WindowAccessible(static_cast<QWidget *>(object));
    if (key == u"mrk::FormsWindow"_s || key == u"mrk::PracticeWindow"_s)
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    if (key == u"mrk::LinkLabel"_s)
        return new LinkAccessible(static_cast<LinkLabel *>(object));
    if (key == u"mrk::ListBox"_s)
        return new ListBoxAccessible(static_cast<ListBox *>(object));
    if (key == u"mrk::StatusLabel"_s)
        return new StatusAccessible(static_cast<QLabel *>(object));
    return nullptr;
}

} // namespace

void WindowAccessibility::hide(QWidget *control)
{
    control->setProperty(HiddenProperty, true);
}

void WindowAccessibility::install()
{
    // A local static's initialiser runs once, even when threads race to it.
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace mrk
