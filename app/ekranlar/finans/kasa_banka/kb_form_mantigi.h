#pragma once

// What the account, movement and transfer windows check and send, without a window: the values
// as typed, the field errors by the body's keys, the bodies, and the balances a window shows.

#include "app/ekranlar/finans/kasa_banka/kb_veri.h"

#include <QDate>
#include <QMap>
#include <QString>

#include <optional>

namespace tarvix {

using KbAlanHatalari = QMap<QString, QString>; // body key → message

struct KbHesapDegerleri {
    QString tip = QStringLiteral("kasa");
    QString ad;
    QString banka;
    QString iban;
    QString acilis; // the opening balance as typed
    std::optional<QDate> acilisTarihi;
    bool varsayilan = false;

    static KbHesapDegerleri hesaptan(const std::optional<FinHesap> &hesap, const QDate &bugun);
    bool bankali() const { return tip != u"kasa"; }
    bool operator==(const KbHesapDegerleri &) const = default;
};

KbAlanHatalari kbHesapHatalari(const KbHesapDegerleri &d);
// A new account's whole body, or an edit's changed keys only (empty: nothing to send).
Json kbHesapGovdesi(const KbHesapDegerleri &d, const std::optional<FinHesap> &eski);

struct KbHareketDegerleri {
    qint64 hesapId = 0;
    QString yon = QStringLiteral("giris");
    QString tutar;
    QDate tarih;
    QString belgeNo;
    QString aciklama;
    bool operator==(const KbHareketDegerleri &) const = default;
};

KbAlanHatalari kbHareketHatalari(const KbHareketDegerleri &d);
// The body without its request key (the writer adds it to a new movement).
Json kbHareketGovdesi(const KbHareketDegerleri &d);
// The account's balance after the movement; the edited movement's own effect is taken out first.
double kbHareketSonrasi(const KbHareketDegerleri &d, const FinHesap &hesap,
                        const std::optional<KbHareket> &duzenlenen);

struct KbVirmanDegerleri {
    qint64 kaynak = 0;
    qint64 hedef = 0;
    QString tutar;
    QDate tarih;
    QString aciklama;
    bool operator==(const KbVirmanDegerleri &) const = default;
};

KbAlanHatalari kbVirmanHatalari(const KbVirmanDegerleri &d);
Json kbVirmanGovdesi(const KbVirmanDegerleri &d);

// The balances of the accounts a window holds, taken from a newer list (by id); others stay.
void kbBakiyeleriGuncelle(QList<FinHesap> &hesaplar, const QList<FinHesap> &yeni);

// The account preselected in a movement window.
qint64 kbIlkHesap(const QList<FinHesap> &aktifler, qint64 hesapId,
                  const std::optional<KbHareket> &duzenlenen);

} // namespace tarvix
