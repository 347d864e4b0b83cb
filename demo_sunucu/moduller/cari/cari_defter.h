#pragma once

// The account ledger of the demo company, computed from the documents on every read so that the
// balance, the summary, the strip and the statement always agree: an account's balance is its
// opening balance plus sales invoices and debit movements, minus purchase invoices and credit
// movements. Invoices cancelled (status 305) do not count; one in another currency counts at its
// stored rate. Dates are kept as days before the server's start ("gun_once").

#include "demo_sunucu/demo_json.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>

namespace tarvix::demo {
class DemoVeri;
}

namespace tarvix::demo::cari {

struct Kalem {
    QDate tarih{};    // invalid: the opening balance
    QDate vade{};     // when it falls due
    QString kaynak{}; // "acilis", "fatura", "hareket"
    QString tur{};    // invoice kind or movement kind
    QString etiket{}; // what the statement shows
    QString belgeNo{};
    QString aciklama{};
    double borc = 0;
    double alacak = 0;
    qint64 refId = 0;
};

struct Hesap {
    double acilis = 0;
    double faturaBorc = 0;
    double faturaAlacak = 0;
    double hareketBorc = 0;
    double hareketAlacak = 0;
    QDate sonHareket{};

    double bakiye() const { return acilis + faturaBorc - faturaAlacak + hareketBorc - hareketAlacak; }
    Json ozetJson() const;
};

class Defter {
public:
    Defter(const DemoVeri &veri, QDate bugun);

    QDate bugun() const { return bugun_; }
    QDate tarih(const Json &kayit, const char *anahtar = "gun_once") const;
    static QString gun(const QDate &tarih);

    // Every account's totals, one pass over the documents.
    QHash<qint64, Hesap> hesaplar() const;
    Hesap hesap(qint64 cariId) const;
    // The account's items oldest first, the opening balance at the head.
    QList<Kalem> kalemler(const Json &cari) const;
    // The open items by age, oldest first against the other side's total.
    Json yaslandirma(const Json &cari) const;
    Json aylik(const Json &cari) const;
    Json faturaOzeti(qint64 cariId) const;
    // The invoices passive accounts got within the last 30 days.
    qint64 pasifFatura30g(const Json &cari) const;

    static double tlTutar(const Json &fatura);
    static bool iptal(const Json &fatura);
    static bool hareketAlacakMi(const QString &tur);
    static QString hareketEtiketi(const QString &tur);

private:
    const DemoVeri &veri_;
    QDate bugun_{};
};

} // namespace tarvix::demo::cari
