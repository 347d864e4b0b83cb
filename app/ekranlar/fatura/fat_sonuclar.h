#pragma once

// The small records of the invoice client's operations: write results, account candidates,
// despatch notes and a downloaded file.

#include "app/ekranlar/fatura/fat_veri.h"

#include <QByteArray>

namespace tarvix {

struct FatNotSonucu {
    bool tekrar = false; // the server had already applied a write with this request id
    static FatNotSonucu json(const Json &v);
};

struct FatKategoriSonucu {
    QString etiket{};
    static FatKategoriSonucu json(const Json &v);
};

struct FatSilSonucu {
    qint64 silindi = 0, entegrasyon = 0, bagliOdeme = 0, bulunamadi = 0;
    static FatSilSonucu json(const Json &v);
    bool operator==(const FatSilSonucu &) const = default;
};

struct FatCariAday {
    qint64 id = 0;
    QString ad{}, vkn{}, tipEtiketi{};
    static FatCariAday json(const Json &v);
    bool operator==(const FatCariAday &) const = default;
};

struct FatCariBagSonucu {
    std::optional<FatAd> cari{};
    qint64 baglanan = 0;
    bool olusturuldu = false;
    static FatCariBagSonucu json(const Json &v);
};

struct FatKuyrukIslemSonucu {
    QString mesaj{};
    qint64 taslakId = 0;
    QString url{};
    static FatKuyrukIslemSonucu json(const Json &v);
};

struct FatIrsaliyeYanit {
    QString tur{}, notu{}, tarih{};
    bool operator==(const FatIrsaliyeYanit &) const = default;
};

struct FatIrsaliye {
    qint64 id = 0;
    QString yon, irsaliyeNo, uuid, zarf, senaryo, tip, durumKodu, gibDurumKodu, paraBirimi, tarih, sevkTarihi;
    FatKisi gonderen{}, alici{};
    std::optional<double> tutar{};
    bool okundu = false;
    std::optional<FatIrsaliyeYanit> yanit{};
    static FatIrsaliye json(const Json &v);
    bool operator==(const FatIrsaliye &) const = default;
};

struct FatIrsaliyeSayfasi {
    QList<FatIrsaliye> irsaliyeler{};
    qint64 toplam = 0, sayfaBoyutu = 50, gelen = 0, giden = 0;
    static FatIrsaliyeSayfasi json(const Json &v);
    bool operator==(const FatIrsaliyeSayfasi &) const = default;
};

// A downloaded file: its bytes, the name from Content-Disposition, the content type (lower case)
// and every header (names lower-cased, values joined by ",").
struct FatDosya {
    QByteArray baytlar{};
    QString ad{};
    QString icerikTuru{};
    QList<std::pair<QString, QString>> basliklar{};

    QString baslik(const QString &ad) const;
    // "x-fatura-belge-anahtari" with everything but A-Z, a-z, 0-9 removed.
    QString anahtar() const;
    QString kaynak() const;
    // The missing-document headers of a ZIP: how many, and which invoices.
    qint64 eksik() const;
    QList<qint64> eksikIdler() const;
};

// The file name of a Content-Disposition value, reduced to what Windows allows.
QString dosyaAdiOku(const QString &baslik);

} // namespace tarvix
