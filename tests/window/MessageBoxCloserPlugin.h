#pragma once

#include <QGenericPlugin>

// The generic plugin that brings a MessageBoxCloser into a program started with
// QT_QPA_GENERIC_PLUGINS=morvelkaclosemessageboxes and this folder's plugins on QT_PLUGIN_PATH.
class MessageBoxCloserPlugin : public QGenericPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "MessageBoxCloserPlugin.json")

public:
    QObject *create(const QString &name, const QString &parameters) override;
};
