#pragma once

#include <QCoreApplication>
#include <QGuiApplication>

namespace tarvix {

// Tells yuva of the program's state changes (back from the browser a connection was made in),
// where there is a GUI application to tell.
template <class T> void djUygulamaDurumunaBagla(T *alici, void (T::*yuva)(Qt::ApplicationState)) {
    if (auto *uygulama = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QObject::connect(uygulama, &QGuiApplication::applicationStateChanged, alici, yuva);
}

} // namespace tarvix
