#pragma once

#include "app/ekranlar/dijital/dj_ajans_kayitlari.h"
#include "app/kit/dpx_pill.h"

#include <QDateTime>
#include <QRgb>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace tarvix {

class DpxTablo;

// An account kind as the agency shows it ("business" → "İşletme"); an unknown kind as sent.
QString hesapTuruAdi(const QString &tur);
// The connection state's pill: "Bağlı" green, "Hata" and "Süresi Doldu" red, "Pasif" and "—"
// muted, any other state its own text in orange.
DpxPill::Veri baglantiPili(const QString &durum);

// What the "Yetki Bitişi" cell shows for an account at simdi: the end date (or "Süresiz", "—",
// "Otomatik yenilenir" when the server gave none) and, when the days left are known, the badge
// in its colour. The days left are the server's "kalan_gun", else counted in local calendar days
// to the end (never for Facebook, whose page tokens carry no day count).
struct DjYetkiBitisi {
    QString metin;
    QString rozet; // empty: none
    QRgb rozetRengi = 0;
    bool otoYenilenir = false; // the grey "Otomatik yenilenir" under the date
};
DjYetkiBitisi yetkiBitisi(const DjHesap &hesap, const QDateTime &simdi);

// "Bağlı Sosyal Hesaplar" of a client's window: its connected accounts with their kind, state
// and the authorisation's end, "Yenile" and "Yönet →" in its header.
class DjHesaplarKarti : public QWidget {
    Q_OBJECT
public:
    DjHesaplarKarti(const QList<DjHesap> &hesaplar, std::function<void()> yenile, std::function<void()> yonet,
                    const QDateTime &simdi = QDateTime::currentDateTime(), QWidget *ust = nullptr);

    DpxTablo *tablo() const { return tablo_; }

private:
    DpxTablo *tablo_ = nullptr;
};

// Which platform to connect: Instagram, Facebook and LinkedIn, those the server has no app
// settings for greyed out with the reason. None when the user leaves.
QCoro::Task<std::optional<QString>> djPlatformSec(QWidget *baglam, DjHesapConfig ayar);
// The dialog's body, for tests: the rows by platform (disabled when not ready) and the notice.
QWidget *djPlatformSecimi(const DjHesapConfig &ayar, std::function<void(const QString &)> secildi);

} // namespace tarvix
