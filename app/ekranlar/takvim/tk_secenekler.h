#pragma once

// The calendar's drop-down options: a fixed table, with a stored value outside it offered last,
// and the reminder offsets the event form and the settings share.

#include "app/kit/dpx_secici.h"

#include <QList>
#include <QString>

#include <initializer_list>
#include <utility>

namespace tarvix {

template <class T>
QList<DpxSecenek<T>> tkSecenekler(std::initializer_list<std::pair<T, const char *>> liste) {
    QList<DpxSecenek<T>> s;
    for (const auto &[d, e] : liste)
        s << DpxSecenek<T>{d, QString::fromUtf8(e)};
    return s;
}

// A value outside the fixed options is offered as the last one.
template <class T>
QList<DpxSecenek<T>> tkSecenekEkle(QList<DpxSecenek<T>> s, const T &deger, const QString &etiket) {
    for (const auto &o : s)
        if (o.deger == deger)
            return s;
    s << DpxSecenek<T>{deger, etiket};
    return s;
}

// The early reminder's offsets: "Başlangıç saatinde" … "1 hafta önce".
inline QList<DpxSecenek<qint64>> tkHatirlatmaSecenekleri() {
    return tkSecenekler<qint64>({{0, "Başlangıç saatinde"},
                                 {5, "5 dakika önce"},
                                 {10, "10 dakika önce"},
                                 {15, "15 dakika önce"},
                                 {30, "30 dakika önce"},
                                 {60, "1 saat önce"},
                                 {120, "2 saat önce"},
                                 {1440, "1 gün önce"},
                                 {2880, "2 gün önce"},
                                 {10080, "1 hafta önce"}});
}

} // namespace tarvix
