#pragma once

#include "app/tarvix_shared/core/json_fwd.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QtGlobal>

#include <stdexcept>

namespace tarvix {

// A summary whose fields have the wrong type. The text names the field.
class AsistanOzetBicimHatasi : public std::runtime_error {
public:
    explicit AsistanOzetBicimHatasi(const QString &neden) : std::runtime_error(neden.toStdString()) {}
};

// Orders per source, in the server's order.
using AsistanKaynaklari = QList<QPair<QString, qint64>>;

// The company's day as the assistant panel opens with it ("data" of GET "/asistan/ozet").
struct AsistanOzet {
    QString gun;                       // "gun"
    QString tarih;                     // "tarih"
    qint64 kargosuz = 0;               // "kargosuz": orders waiting for a shipment
    qint64 bugun = 0;                  // "bugun": today's orders
    qint64 outStock = 0;               // "out_stock"
    qint64 pendingFat = 0;             // "pending_fat"
    qint64 activeNotif = 0;            // "active_notif"
    AsistanKaynaklari kargoKaynaklari; // "kargo_kaynaklari": source → count, counts above 0
    AsistanKaynaklari bugunKaynaklari; // "bugun_kaynaklari"
    bool eticaretAktif = false;        // "eticaret_aktif"

    // Missing or null fields read as empty, 0, an empty map or false; a per-source map that is no
    // object reads as empty. A field of the wrong type (a text for a count, a number for "gun")
    // throws AsistanOzetBicimHatasi.
    static AsistanOzet fromJson(const Json &json);

    bool operator==(const AsistanOzet &) const = default;
};

} // namespace tarvix
