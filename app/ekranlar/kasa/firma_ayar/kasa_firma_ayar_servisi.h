#pragma once

#include "app/ekranlar/kasa/cekirdek/ks_hata.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QByteArray>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace tarvix {

class KasaIstemci;

// The company settings views' server calls, each outcome a value the view only draws: the
// settings or the error of a load, the stored settings or the Turkish text of a failed save, and
// the label logo's upload and removal.
class KasaFirmaAyarServisi {
public:
    struct Okuma {
        std::optional<Json> ayarlar;
        std::optional<KsHata> hata;
    };
    // The stored settings back, or the failure's text.
    struct Yazma {
        std::optional<Json> ayarlar;
        QString hata;
    };
    struct LogoSonucu {
        bool tamam = false;
        QString yol; // the stored path of an upload
        QString hata;
    };

    explicit KasaFirmaAyarServisi(KasaIstemci &istemci) : istemci_(istemci) {}

    // The settings of a kind ("fis", "barkod").
    QCoro::Task<Okuma> oku(QString tur);
    QCoro::Task<Yazma> kaydet(QString tur, Json degerler);
    QCoro::Task<LogoSonucu> logoYukle(QString dosyaAdi, QByteArray icerik);
    QCoro::Task<LogoSonucu> logoSil();

private:
    KasaIstemci &istemci_;
};

} // namespace tarvix
