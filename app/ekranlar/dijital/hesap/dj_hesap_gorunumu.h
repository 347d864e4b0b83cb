#pragma once

#include "app/kit/dpx_hucre.h"

#include <QDate>
#include <QDateTime>
#include <QImage>
#include <QRgb>
#include <QString>
#include <QStringList>

#include <optional>

namespace tarvix {
struct DjHesap;
struct DjHesapConfig;
} // namespace tarvix

// What the social accounts screen shows of one account: its name, kind, days left, the three
// read-only cells and the rules for its buttons. Pure functions over the record; none talks to
// the server or keeps state.
namespace tarvix::dijital {

// "@name" (leading at-signs folded into one), else the external id, else the name, else
// "Hesap #<id>".
QString hesapAdi(const DjHesap &hesap);
// The Turkish label of an account kind ("business" → "İşletme hesabı"); an unknown code as it
// came (trimmed), the empty code empty.
QString hesapTuruAdi(const QString &kod);
// Days until the access ends, negative once ended; none without the server's count or a
// readable end. Counted in local calendar days from simdi's day; an end earlier today is -1.
std::optional<int> kalanGun(const DjHesap &hesap, const QDateTime &simdi);
QString iki(int n);
QString gunTarihi(const QDate &gun); // "05.03.2025"
// At most 400 characters, a longer text cut with "…".
QString kisa(const QString &metin);
QString yapilandirilmamisIpucu(const QString &platform);

// The access has run out on a platform whose access can run out (never Facebook's pages).
bool suresiDolmus(const DjHesap &hesap, const QDateTime &simdi);
// "Yeniden bağla" instead of "Şimdi yenile": run out, or not connected and not renewable.
bool yenidenBaglanmali(const DjHesap &hesap, const QDateTime &simdi);

// The access cell's value, its colour, the date line (empty: none) and the info icon's lines.
struct DjErisim {
    QString deger;
    QRgb renk = 0;
    QString tarih;
    QStringList ipucu;
};
DjErisim erisimBilgisi(const DjHesap &hesap, const QDateTime &simdi);

// The status pill's label and tone ("giris", "cikis", "muted", "transfer", "fire") and its
// tooltip ("Son hata: …", empty without an error).
struct DjHesapDurumu {
    QString etiket;
    QString ton;
    QString ipucu;
};
DjHesapDurumu hesapDurumu(const DjHesap &hesap);

// The three read-only cells of the accounts table. avatar: the account's picture when it has
// arrived; the platform badge stands in for it until then.
DpxHucre hesapHucresi(const DjHesap &hesap, const QImage &avatar = {});
DpxHucre erisimHucresi(const DjHesap &hesap, const QDateTime &simdi);
DpxHucre durumHucresi(const DjHesap &hesap);

// The table's small button: white with a grey rim (a red one for danger); without an action it
// is half transparent and does nothing; busy shows the spinner and stays opaque.
DpxParca kucukDugme(const QString &etiket, Ikon ikon, std::function<void()> eylem, bool tehlike, bool mesgul,
                    const QString &ipucu = {});

} // namespace tarvix::dijital
