/*
 * Makes a new MessageBoxCloser on each call, ignoring name and parameters.
 */
#include "MessageBoxCloserPlugin.h"

#include "MessageBoxCloser.h"

QObject *MessageBoxCloserPlugin::create(const QString &, const QString &)
{
    // It has no parent, so the caller must delete it.
    return new MessageBoxCloser;
}
