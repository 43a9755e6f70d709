#include "WindowAccessibility.h"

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

QAccessibleInterface *factory(const QString &key, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    if (key == u"mrk::MainWindow"_s || key == u"mrk::FormsWindow"_s)
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    if (key == u"mrk::ListBox"_s)
        return new ListBoxAccessible(static_cast<ListBox *>(object));
    if (key == u"mrk::StatusLabel"_s)
        return new StatusAccessible(static_cast<QLabel *>(object));
    return nullptr;
}

} // namespace

void WindowAccessibility::install()
{
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace mrk
