#pragma once

#include "platform/yazici_sistemi.h"

namespace tarvix {

// The printer system of this machine: the print scheduler, reached through libcups on the
// server the environment names (CUPS_SERVER, else the local one). Every call opens its own
// connection, so calls from several threads never share one. A queue name reaches the scheduler
// only as the name of a destination in an IPP request, never through a command line.
class CupsYaziciSistemi final : public YaziciSistemi {
public:
    std::optional<QList<YaziciKaydi>> yazicilar() override;
    QString varsayilan() override;
    YaziciBulma durum(const QString &ad, YaziciDurumBilgisi *bilgi) override;
    std::optional<int> dpi(const QString &ad) override;
    IsSonucu hamIs(const QString &ad, const QString &belgeAdi, const QByteArray &veri) override;
    IsSonucu sayfaIsi(const QString &ad, const QString &belgeAdi, QSizeF olcuMm, int dpi,
                      const QList<BaskiSayfasi> &sayfalar) override;
    int dosyaIsi(const QString &ad, const QString &belgeAdi, const QString &yol,
                 const QByteArray &bicim) override;
};

} // namespace tarvix
