#pragma once

// The orders waiting to be packed, as "/paketleme/paketlenecekler" answers them. Lenient: an odd or
// missing value gives its default, never a failure.

#include "app/tarvix_shared/core/json_fwd.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace tarvix {

struct Paketlenecek {
    QString pazaryeri{}, kanalAdi{}, siparisNo{}, alici{};
    QString paketleme{}; // "devam" half-packed, "sorunlu" on hold with a problem, else not started
    QString kargoFirma{};
    qint64 kalemSayisi = 0, adetToplam = 0, tekrarSayisi = 0;
    QStringList gorseller{}; // the pictures' addresses, empty ones kept in their place
    bool hediyePaketi = false, yurtDisi = false;
    QString yurtDisiUlke{};

    static Paketlenecek fromJson(const Json &m);
    bool yarim() const { return paketleme == u"devam"; }
    bool sorunlu() const { return paketleme == u"sorunlu"; }
    bool operator==(const Paketlenecek &) const = default;
};

struct PaketlenecekListesi {
    qint64 toplam = 0; // may be more than the items listed
    QList<Paketlenecek> ogeler{};
    bool tekrarAcik = false;

    static PaketlenecekListesi fromJson(const Json &m);
    bool operator==(const PaketlenecekListesi &) const = default;
};

} // namespace tarvix
