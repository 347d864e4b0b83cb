#pragma once

// The sale screen's side of the payment: its write flow on the scripted server, the print status
// and the card note it keeps, and what the payment handed on. Also the server's answers and the
// rows that the controller's test runs in full and the window's test runs a few of, end to end.

#include "app/ekranlar/kasa/cekirdek/kasa_islem_akisi.h"
#include "app/ekranlar/kasa/kasa_istemci.h"
#include "app/ekranlar/kasa/kasa_satis_istegi.h"
#include "app/ekranlar/kasa/odeme/kasa_odeme_denetleyici.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/betikli_sunucu.h"

#include <QStringList>
#include <QtTest>

#include <qcoro/qcorosignal.h>

#include <stdexcept>

namespace tarvix::test {

// The pause before the flow's automatic resend, run by hand.
class OdemeBeklemesi : public QObject {
    Q_OBJECT
public:
    int istendi = 0;
    void ilerle() { Q_EMIT tetik(); }
Q_SIGNALS:
    void tetik();
};

class EkranTarafi : public QObject {
    Q_OBJECT
public:
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(QStringLiteral("/api/mobile"))};
    KasaIstemci istemci{*auth.client};
    OdemeBeklemesi bekleme;
    KsIslemAkisi<KasaSatisSonucu> akis{[](std::optional<QString>) { return hicbirSey(); },
                                       [this](QString id) {
                                           return ksSatisSorgula(istemci, std::move(id));
                                       }};
    bool gonderir = true; // false: the payments are only recorded, the flow stays idle
    QList<QList<KasaOdeme>> verilen;
    QList<double> beklenen;
    QString baski;
    std::optional<KasaPosNotu> pos;
    QList<KasaSes> sesler;
    int gecmis = 0;
    int yazdir = 0;

    EkranTarafi() {
        akis.beklemeAyarla([this](std::chrono::milliseconds) { return elleBekle(&bekleme); });
    }

    KasaOdemeBaglami baglam(double toplam) {
        KasaOdemeBaglami b;
        b.akis = &akis;
        b.toplam = toplam;
        b.gonder = [this](QList<KasaOdeme> odemeler, double t) {
            return satisGonder(this, std::move(odemeler), t);
        };
        b.yazdir = [this] {
            ++yazdir;
            return hicbirSey();
        };
        b.gecmisAc = [this] {
            ++gecmis;
            return hicbirSey();
        };
        b.baskiDurumu = [this] {
            return baski;
        };
        b.pos = [this] {
            return pos;
        };
        b.posAyarla = [this](std::optional<KasaPosNotu> n) {
            pos = std::move(n);
            Q_EMIT degisti();
        };
        b.izle = [this](QObject *alici, std::function<void()> f) {
            return connect(this, &EkranTarafi::degisti, alici, std::move(f));
        };
        b.ses = [this](KasaSes s) {
            sesler << s;
        };
        return b;
    }

    void baskiAyarla(const QString &metin) {
        baski = metin;
        Q_EMIT degisti();
    }

    QList<AlinanIstek> satislar() const {
        return sunucu.istekler("POST", QStringLiteral("/api/mobile/kasa/complete"));
    }

    static QCoro::Task<> hicbirSey() { co_return; }

    static QCoro::Task<> elleBekle(OdemeBeklemesi *b) {
        ++b->istendi;
        co_await qCoro(b, &OdemeBeklemesi::tetik);
    }

    // What the sale screen does with the payments: the body, a new id, the flow.
    static QCoro::Task<> satisGonder(EkranTarafi *o, QList<KasaOdeme> odemeler, double toplam) {
        o->verilen << odemeler;
        o->beklenen << toplam;
        if (!o->gonderir || !o->akis.yeniIslemeAcik())
            co_return;
        const QString id = ksIslemIdUret();
        const Json govde = KasaSatisIstegi::sepetten(KasaSepet{}, odemeler, 1, toplam).kimlikle(id).toJson();
        KasaIstemci *istemci = &o->istemci;
        KsIslemAkisi<KasaSatisSonucu>::Gonderim g = [istemci, govde](QString) {
            return istemci->tamamlaHam(govde);
        };
        co_await o->akis.baslat(std::move(g), id);
    }

Q_SIGNALS:
    void degisti();
};

inline const QString kOdemeSatisYolu = QStringLiteral("/api/mobile/kasa/complete");

inline Yanit odemeSatisKaydi(double toplam, double paraUstu, bool tekrar = false) {
    return Yanit::zarf(200, true, QStringLiteral("ok"),
                       {{"satis_id", 7},
                        {"satis_no", "F-000007"},
                        {"toplam", toplam},
                        {"kdv", 7.63},
                        {"para_ustu", paraUstu},
                        {"odeme_yontemi", "nakit"},
                        {"tekrar", tekrar}});
}

inline Yanit odemeTutarDegisti(double toplam) {
    return Yanit::json(409, {{"success", false},
                             {"message", "Tutar değişti"},
                             {"code", "TUTAR_DEGISTI"},
                             {"data", {{"toplam", toplam}}}});
}

inline QCoro::Task<KasaSatisSonucu> odemeGonderilmez(QString) {
    throw std::logic_error("gönderilmemeli");
    co_return KasaSatisSonucu{};
}

// ---- Rows ----

// Quick amounts for a due amount, the one clicked, what the field and the change then show.
struct HizliSatiri {
    const char *ad;
    double toplam;
    QStringList etiketler;
    int tiklanan;
    QString alanda;
    QString paraUstu;
};

inline const QList<HizliSatiri> &hizliSatirlari() {
    static const QList<HizliSatiri> l{
        {"37,50", 37.5, {"Tam: 37,50", "40", "50", "100", "200"}, 1, "40,00", "2,50 ₺"},
        {"yuvarlak 100", 100.0, {"Tam: 100,00", "200", "500"}, 0, "100,00", "—"},
        {"beşte durur",
         1234.56,
         {"Tam: 1.234,56", "1.240", "1.250", "1.300", "1.400"},
         4,
         "1.400,00",
         "165,44 ₺"},
    };
    return l;
}

// Cash typed against a due amount: the payment handed on, or the refusal.
struct NakitSatiri {
    const char *ad;
    double toplam;
    QString alinan;
    double odenen;     // the cash payment handed on; 0: none
    double alinanPara; // its amount received
    QString mesaj;
};

inline const QString kOlaganDisi5011 =
    QStringLiteral("Alınan para (5.011,00 ₺) ödenecek tutara (10,00 ₺) göre olağan dışı yüksek — okutulmuş "
                   "barkod ya da fazladan sıfır olabilir. Tutar doğruysa \"Tutar doğru, tamamla\"ya basın.");

inline const QList<NakitSatiri> &nakitSatirlari() {
    static const QList<NakitSatiri> l{
        {"boş alan tam tutar", 100.0, "", 100.0, 100.0, ""},
        {"üçüncü ondalık reddedilir", 100.0, "99,997", 0.0, 0.0,
         "“99,997” kabul edilmez: virgülden sonra en çok 2 rakam yazılabilir."},
        {"iki virgül reddedilir, tam tutar sayılmaz", 100.0, "1,000,00", 0.0, 0.0,
         "“1,000,00” okunamadı: ondalık virgülü bir kez yazılır (ör. 1.250,50)."},
        {"99,99 eksik", 100.0, "99,99", 0.0, 0.0, "Alınan para (99,99 ₺) ödenecek tutardan az."},
        {"5000 sınırın altında", 10.0, "5000", 10.0, 5000.0, ""},
        {"5010 sınırda", 10.0, "5010", 10.0, 5010.0, ""},
        {"5011 sorulur", 10.0, "5011", 0.0, 0.0, kOlaganDisi5011},
        // A dot between groups of three is a thousands separator in Turkish.
        {"99.997 doksan dokuz bin", 100.0, "99.997", 0.0, 0.0,
         "Alınan para (99.997,00 ₺) ödenecek tutara (100,00 ₺) göre olağan dışı yüksek — okutulmuş barkod ya "
         "da fazladan sıfır olabilir. Tutar doğruysa \"Tutar doğru, tamamla\"ya basın."},
    };
    return l;
}

// The split against a due amount of 100.
struct ParcaliSatiri {
    const char *ad;
    QString nakit;
    QString kart; // "-": left as the payment filled it
    QString kartAlani;
    QList<KasaOdeme> odemeler;
    QString mesaj;
};

inline const QList<ParcaliSatiri> &parcaliSatirlari() {
    using O = QList<KasaOdeme>;
    static const QList<ParcaliSatiri> l{
        {"nakit 30, kart kendiliğinden", "30", "-", "70,00",
         O{{KsOdemeTipi::nakit, 30, 30}, {KsOdemeTipi::kart, 70, std::nullopt}}, ""},
        {"nakit 120, kart 0", "120", "0", "0", O{{KsOdemeTipi::nakit, 100, 120}}, ""},
        {"ikisi boş", "", "-", "", O{{KsOdemeTipi::kart, 100, std::nullopt}}, ""},
        {"kart 101", "", "101", "101", O{},
         "Kart tutarı (101,00 ₺) ödenecek tutarı aşamaz; para üstü yalnız nakitte verilir."},
        {"parçalar eksik", "20", "30", "30", O{}, "Parçaların toplamı (50,00 ₺) ödenecek tutardan az."},
        {"ikisi sıfır", "0", "0", "0", O{}, "Nakit ve kart tutarlarını girin."},
        {"nakit olağan dışı", "6000", "0", "0", O{},
         "Alınan para (6.000,00 ₺) ödenecek tutara (100,00 ₺) göre olağan dışı yüksek — okutulmuş barkod ya "
         "da fazladan sıfır olabilir. Tutar doğruysa \"Tutar doğru, tamamla\"ya basın."},
    };
    return l;
}

// Keys into an amount field, aralik ms apart, then the scanner's Enter against a due amount of 100.
struct OkutmaSatiri {
    const char *ad;
    KasaOdemeAlani alan;
    QString girdi;
    int aralik;
    bool okutma;
};

inline const QList<OkutmaSatiri> &okutmaSatirlari() {
    using A = KasaOdemeAlani;
    static const QList<OkutmaSatiri> l{
        {"13 haneli barkod", A::alinan, "8690504012345", 20, true},
        {"barkod yavaş da olsa 8. hanede", A::alinan, "8690504012345", 100, true},
        {"dört hızlı tuş", A::alinan, "1234", 10, true},
        {"üç hızlı tuş geçer", A::alinan, "120", 10, false},
        {"elle yazılan tutar", A::alinan, "1250,50", 120, false},
        {"parçalı nakit alanına barkod", A::nakit, "8690504012345", 20, true},
        {"parçalı kart alanına barkod", A::kart, "8690504012345", 20, true},
    };
    return l;
}

// A sale of 100 refused with a new total after a payment in the mode: the card note and its
// warning.
struct PosSatiri {
    const char *ad;
    KasaOdemeKipi kip;
    QString nakit; // the split's cash part
    double yeniToplam;
    QString etiket; // the card note's; empty: none
    QString metinParcasi;
};

inline const QList<PosSatiri> &posSatirlari() {
    using K = KasaOdemeKipi;
    static const QList<PosSatiri> l{
        {"kart, toplam düştü", K::kart, "", 90.0, "Kart",
         "POS'tan 100,00 ₺ çekildiyse: fark 10,00 ₺ için iade yapın ya da POS işlemini iptal edip 90,00 ₺ "
         "çekin. Müşteriden iki kez çekmeyin."},
        {"kart, toplam arttı", K::kart, "", 112.5, "Kart", "fark 12,50 ₺ için ek çekim yapın"},
        {"yemek kartı", K::yemek, "", 90.0, "Yemek kartı", "için iade yapın"},
        {"parçalı", K::parcali, "30", 90.0, "Kart kısmı",
         "Kart kısmı olarak POS'tan 70,00 ₺ çekildiyse formdaki kart tutarı bununla AYNI olmalı; "
         "değiştirdiyseniz POS'ta farkı düzeltin. Güncel toplam 90,00 ₺; kalanı nakit alınır."},
        {"nakitte POS yok", K::nakit, "", 90.0, "", ""},
    };
    return l;
}

// A card note of 100 the sale screen kept, and the due amount of the window opened again.
struct PosAcilisSatiri {
    const char *ad;
    double toplam;
    bool parcali;
    bool uyari;
};

inline const QList<PosAcilisSatiri> &posAcilisSatirlari() {
    static const QList<PosAcilisSatiri> l{
        {"çekilenden farklı", 90.0, false, true},
        {"çekilenle aynı", 100.0, false, false},
        {"yarım kuruştan az fark", 100.004, false, false},
        {"parçalıda her zaman", 100.0, true, true},
    };
    return l;
}

// Adds one column "satir" of S and a row per record; with yalniz, only the rows it names.
template <class S> void satirlariEkle(const QList<S> &l, const QStringList &yalniz = {}) {
    QTest::addColumn<S>("satir");
    for (const S &s : l) {
        if (yalniz.isEmpty() || yalniz.contains(QString::fromUtf8(s.ad)))
            QTest::newRow(s.ad) << s;
    }
}

} // namespace tarvix::test

Q_DECLARE_METATYPE(tarvix::test::HizliSatiri)
Q_DECLARE_METATYPE(tarvix::test::NakitSatiri)
Q_DECLARE_METATYPE(tarvix::test::ParcaliSatiri)
Q_DECLARE_METATYPE(tarvix::test::OkutmaSatiri)
Q_DECLARE_METATYPE(tarvix::test::PosSatiri)
Q_DECLARE_METATYPE(tarvix::test::PosAcilisSatiri)
