#pragma once

// The day end against the stand-in, signed in as one of its users: a sale to give the period
// something to close, and a controller whose questions and printer are recordings.
#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/ekranlar/kasa/gunsonu/kasa_gun_sonu_denetleyici.h"
#include "app/ekranlar/kasa/kasa_istemci.h"
#include "demo_sunucu/demo_sunucu.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"

#include <QtTest>

#include <memory>

namespace tarvix::test {

inline QCoro::Task<bool> hazirCevap(bool cevap) {
    co_return cevap;
}

inline QCoro::Task<> hemen(std::chrono::milliseconds) {
    co_return;
}

inline QCoro::Task<KsBaskiSonucu> basildi(KasaFis) {
    co_return KsBaskiSonucu{};
}

struct GunSonuOrtami : DemoOturumu {
    // What the controller asked and printed.
    QList<KasaKapanisOnayi> sorulanlar;
    QStringList bildirimler;
    QList<KasaFis> basilanlar;
    bool onayCevabi = true;

    bool kur(qint64 kullanici = 1) {
        if (!baslat())
            return false;
        // The figures these tests check are those of the sales they make, not the demo history.
        sunucu.veri().belge(QStringLiteral("kasa/fisler")) = demo::Json::array();
        return girisYap(kullanici);
    }
    KasaIstemci &istemci() { return kasaIstemciProvider(k()); }
    qint64 firma() { return kasaOturumProvider(k()).deger().firma; }
    qint64 kullanici() { return kasaOturumProvider(k()).deger().kullanici; }

    // One cash sale of a loaf at 327,70 ₺ on the default till.
    bool satisYap() {
        Json g{{"islem_id", ksIslemIdUret().toStdString()},
               {"kasa_id", 1},
               {"items", {{{"product_id", 51}, {"quantity", 1}, {"unit", "Adet"}}}},
               {"payments", {{{"type", "nakit"}, {"amount", 327.7}}}},
               {"expected_total", 327.7}};
        return bekle(istemci().tamamlaHam(std::move(g))).satisId > 0;
    }

    KasaGunSonuSorulari sorular() {
        KasaGunSonuSorulari s;
        s.onay = [this](const KasaKapanisOnayi &soru) {
            sorulanlar.append(soru);
            return hazirCevap(onayCevabi);
        };
        s.bildirim = [this](QString metin, bool) {
            bildirimler.append(metin);
        };
        return s;
    }

    // A controller over the session, with the pause before the resend skipped.
    std::unique_ptr<KasaGunSonuDenetleyici> denetleyici(qint64 kasa = 1) {
        KasaGunSonuDenetleyici::Bagimliliklar b = KasaGunSonuDenetleyici::oturumdan(k());
        b.yazdir = [this](KasaFis fis) {
            basilanlar.append(fis);
            return basildi(fis);
        };
        auto d = std::make_unique<KasaGunSonuDenetleyici>(b, kasa, QStringLiteral("Merkez Kasa"), sorular());
        d->akis()->beklemeAyarla(&hemen);
        return d;
    }

    // The controller has its figures and is asking nothing.
    static bool hazir(const KasaGunSonuDenetleyici &d) {
        return QTest::qWaitFor([&] { return d.ozet() && !d.yukleniyor() && !d.akis()->sorguluyor(); }, 5000);
    }
};

} // namespace tarvix::test
