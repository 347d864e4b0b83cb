#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

namespace tarvix {

// Plug-ins the host registers on an engine before its entry point runs, found by name.
class EklentiKaydedici {
public:
    void kaydet(const QString &ad, QObject *eklenti);
    QObject *bul(const QString &ad) const;

    template <typename T> T *bul(const QString &ad) const { return qobject_cast<T *>(bul(ad)); }

private:
    QHash<QString, QPointer<QObject>> eklentiler_;
};

} // namespace tarvix
