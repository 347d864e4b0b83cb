#pragma once

// The kitchen's tickets as the display and the ticket printers read them from the server.

#include "app/ekranlar/kafe/kafe_adisyon.h"

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace tarvix {

// An order ticket (lines to prepare) or a cancellation ticket (lines to stop).
enum class KafeFisTuru { siparis, iptal };
KafeFisTuru kafeFisTuruOku(const Json &v);

struct KafeMutfakKalemi {
    qint64 id = 0;
    qint64 fisId = 0;
    qint64 adisyonId = 0;
    QString ad;
    double adet = 1;
    QString varyant;
    QStringList opsiyonlar;
    QStringList notlar;
    KafeKalemDurumu durum = KafeKalemDurumu::yeni;
    KafeIstasyon istasyon = KafeIstasyon::mutfak;
    QString iptalSebebi;

    static KafeMutfakKalemi json(const Json &m);
    bool operator==(const KafeMutfakKalemi &) const = default;
};

struct KafeMutfakFisi {
    qint64 id = 0; // 0: a ticket the server has not stored
    QString no;
    KafeFisTuru tur = KafeFisTuru::siparis;
    qint64 adisyonId = 0;
    QString adisyonNo;
    QString masa;
    QString salon;
    QString garson;
    KafeIstasyon istasyon = KafeIstasyon::mutfak;
    std::optional<QDateTime> gonderim;
    QString not_;
    QList<KafeMutfakKalemi> kalemler;
    bool yenidenBasim = false;
    QString basimDurumu;

    // "f" and the id, or "a" and the ticket's bill id when it has no id.
    QString anahtar() const;
    QList<KafeMutfakKalemi> bekleyenler() const;
    bool tamamlandi() const;
    KafeMutfakFisi kalemlerle(QList<KafeMutfakKalemi> yeni) const;

    static KafeMutfakFisi json(const Json &m);
    bool operator==(const KafeMutfakFisi &) const = default;
};

struct KafeMutfakListesi {
    QList<KafeMutfakFisi> fisler; // by send time, then anahtar
    QString rev;
    bool degismedi = false;
    std::optional<QDateTime> sunucuZamani;

    QSet<qint64> iptalFisIdleri() const;
    QSet<qint64> kalemIdleri() const;

    static KafeMutfakListesi json(const Json &veri);
    bool operator==(const KafeMutfakListesi &) const = default;
};

} // namespace tarvix
