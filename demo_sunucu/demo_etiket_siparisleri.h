#pragma once

// The marketplace orders whose shipping labels the stand-in prints, as its modules share them:
// the automatic label queue (moduller/etiket_baski) owns them and puts this in place
// (DemoSunucu::etiketSiparisleriKoy), and the manual label printing (moduller/kargo_etiket) reads
// them and tells which it printed, so a label printed by hand no longer waits in the queue.

#include "demo_sunucu/demo_json.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace tarvix::demo {

class DemoEtiketSiparisleri {
public:
    struct Siparis {
        QString kanal, kanalAdi, siparisNo, alici, takipNo;
        QDateTime tarih;
        // One label data map per parcel (the order's number and tracking number filled in).
        QList<Json> etiketler;
        // The printer computer holds a lease on it now.
        bool kirada = false;
        // When the automatic queue last reported its label printed (invalid: never), and on
        // which computer; the manual printing counts it among the order's prints.
        QDateTime otomatikBasim{};
        QString otomatikCihaz{};
    };

    virtual ~DemoEtiketSiparisleri() = default;

    virtual QList<Siparis> siparisler() = 0;
    // Adds an order of its own module: {"kanal", "kanal_adi", "siparis_no", "alici", "takip_no",
    // "tarih" ("-3g", "-40d"), "etiketler": [...], "tur" ("elle": outside the automatic queue, the
    // default; "yeni"), "kira": true (leased by the printer computer)}.
    virtual void ekle(const Json &siparis) = 0;
    // The order's label was printed elsewhere.
    virtual void elleBasildi(const QString &kanal, const QString &siparisNo) = 0;
};

} // namespace tarvix::demo
