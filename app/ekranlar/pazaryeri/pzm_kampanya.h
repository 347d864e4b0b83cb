#pragma once

// The ad-campaign analysis' records: the saved imports, a file's preview, the analysis with its
// totals, product rows and suggestions, the decision colours and the small texts the analysis
// screens share. The server computes every figure; the client reads, formats and colours them.

#include "app/tarvix_shared/core/json_fwd.h"

#include <nlohmann/json.hpp>

#include <QColor>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>
#include <utility>

namespace tarvix {

// One saved import (one report file) with its figures as seen under the current filter.
struct PzmKaAktarim {
    qint64 id = 0;
    QString kampanya{}, dosyaAdi{}, donemBas{}, donemBit{}, aktaran{}, olusturma{};
    qint64 satirSayisi = 0;
    bool harcamaKdvDahil = false;
    bool filtreDisi = false;
    double oran = 1, harcama = 0, ciro = 0;
    std::optional<double> roas{}, net{};
    static PzmKaAktarim json(const Json &o);
};

// The server's reading of one uploaded report file.
struct PzmKaOnizleme {
    struct Ornek {
        QString urunAdi{};
        bool eslesti = false;
        double harcama = 0, ciro = 0, adet = 0;
    };
    bool ok = false;
    QString hata{}, kampanya{}, donemBas{}, donemBit{};
    qint64 satir = 0, eslesmeyen = 0;
    double harcama = 0, ciro = 0, adet = 0, tiklama = 0, baskaHarcama = 0;
    QList<QString> uyarilar{}, cakisan{};
    QList<Ornek> ornek{};
    static PzmKaOnizleme json(const Json &o);
};

// A save's answer: the text to show and whether the import was stored.
struct PzmKaKayitSonucu {
    QString metin{};
    bool ok = false;
};

// One raw figure object (the totals or a product row), read by key on demand.
class PzmKaMetrik {
public:
    PzmKaMetrik() = default;
    explicit PzmKaMetrik(Json ham) : ham_(std::move(ham)) {}

    double d(const char *anahtar) const;
    std::optional<double> dn(const char *anahtar) const;
    bool b(const char *anahtar) const;
    const Json &ham() const { return ham_; }

    double harcama() const { return d("harcama"); }
    double ciro() const { return d("ciro"); }
    double adet() const { return d("adet"); }
    double tiklama() const { return d("tiklama"); }
    double net() const { return d("net"); }
    double karOncesi() const { return d("kar_oncesi"); }
    double harcamaKdv() const { return d("harcama_kdv"); }
    double ciroDl() const { return d("ciro_dl"); }
    double adetDl() const { return d("adet_dl"); }
    std::optional<double> roas() const { return dn("roas"); }
    std::optional<double> basabas() const { return dn("basabas"); }
    std::optional<double> getiri() const { return dn("getiri"); }
    std::optional<double> tbm() const { return dn("tbm"); }
    std::optional<double> acos() const { return dn("acos"); }
    bool bilinmiyor() const { return b("bilinmiyor"); }
    bool basabasSonsuz() const { return b("basabas_sonsuz"); }

private:
    Json ham_ = Json::object();
};

struct PzmKaUrun {
    PzmKaMetrik metrik{};
    QString ad{}, barkod{};
    QString karar = QStringLiteral("belirsiz");
    std::optional<QString> gorsel{};
    QList<QString> kampanyalar{}, notlar{};
    bool roasIyi = false;
    static PzmKaUrun json(const Json &o);
};

struct PzmKaOneri {
    QString metin{}, tur{}, urun{};
};

struct PzmKampanyaAnalizi {
    static constexpr qint64 kMaksDosya = 20;
    static constexpr qint64 kMaksBayt = 5 * 1024 * 1024;

    QList<PzmKaAktarim> aktarimlar{};
    qint64 seciliSay = 0, oransalRapor = 0;
    std::optional<PzmKaMetrik> toplam{};
    double satisliHarcama = 0, satissizHarcama = 0, satisliNet = 0;
    qint64 satissizUrun = 0;
    QString donemBas{}, donemBit{};
    QList<PzmKaOneri> oneriler{};
    QList<PzmKaUrun> urunler{};
    QMap<QString, QString> kararlar{};
    QList<QString> kararSirasi{}; // the keys of "kararlar" in the server's order
    QMap<QString, qint64> kararSira{};
    qint64 maksDosya = kMaksDosya, maksBayt = kMaksBayt;
    static PzmKampanyaAnalizi json(const Json &veri);
};

// (strong, light) colour of a decision key; a pill shows the light as background.
std::pair<QColor, QColor> pzmKaKararRengi(const QString &karar);
// "2025-03-07T10:00" → "07.03.2025"; a text of at most 9 characters or without "-" as its fifth
// character unchanged.
QString pzmKaTarih(const QString &metin);
// A ratio: "∞" when sonsuz, "—" without a value, else two decimals.
QString pzmKaKat(std::optional<double> deger, bool sonsuz = false);
// A quantity: no decimals when whole, else one.
QString pzmKaAdet(double deger);
// The sign's colour of an amount: red below −0.004, green above 0.004, else the text colour.
QColor pzmKaIsaretRengi(double deger);

} // namespace tarvix
