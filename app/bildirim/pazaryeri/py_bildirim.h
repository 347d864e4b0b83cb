#pragma once

#include "app/tarvix_shared/core/json_fwd.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace tarvix {

// One marketplace alert of the server's list: a new order or a new customer question that came
// in on a connected marketplace. Read leniently from one item of "/notifications".
struct PyBildirim {
    static inline const QString kSiparis = QStringLiteral("new_order");
    static inline const QString kSoru = QStringLiteral("new_question");

    qint64 id = 0;
    QString tur; // "new_order", "new_question" or whatever else the server sends
    QString baslik;
    QString govde;
    QString pazaryeriKodu; // lower case: "trendyol", "hepsiburada", …
    QString referansId;    // the marketplace's order number of an order alert
    QString olusturma;     // "created_at" as it came
    bool okunmus = false;

    static PyBildirim fromJson(const Json &oge);

    bool siparis() const { return tur == kSiparis; }
    bool soru() const { return tur == kSoru; }
    // One of the two kinds this client asks for.
    bool bilinenTur() const { return siparis() || soru(); }
    // "created_at" read as an ISO 8601 date-time (local time without an offset); none when it
    // does not read.
    std::optional<QDateTime> zaman() const;
    // For the logs.
    QString metin() const;

    // The server's identity of an alert is its id together with its kind.
    bool operator==(const PyBildirim &diger) const { return id == diger.id && tur == diger.tur; }
};

// What yeniler reads: the new alerts, ascending id, and the watermark to keep after them.
struct PyYanit {
    QList<PyBildirim> bildirimler;
    qint64 sonraId = 0;
};

// What okunmamislar reads: the unread alerts, descending id; whether the scan ended by itself
// (false when it stopped at its page limit); and the smallest id seen on its pages (0: none).
struct PyOkunmamislar {
    QList<PyBildirim> bildirimler;
    bool tam = true;
    qint64 enKucukId = 0;
};

// An ISO 8601 date-time as the server writes it, "T" or a blank between date and time; local time
// without an offset. None for anything else.
std::optional<QDateTime> pyTarihOku(const QString &metin);

} // namespace tarvix
