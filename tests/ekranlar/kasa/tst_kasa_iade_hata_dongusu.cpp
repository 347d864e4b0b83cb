// Returns from a till process against the stand-in, with random faults on the return endpoint and
// one SIGKILL of the till between the pending record and the reply. The till side is this
// program again under the entry "kasa_iade_surucusu": for each return it sells a few pieces
// (the receipt to take back from) and opens a returns controller, as a window would, which keeps
// the open return in its pending file and takes it up again after the kill. At the end every
// return the till started is on the server exactly once or was refused for certain, the one
// killed in flight reads "İade zaten kaydedilmişti" after the restart, and no record is left.
#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/ekranlar/kasa/iade/kasa_iade_denetleyici.h"
#include "tests/destek/bekle.h"
#include "tests/ekranlar/kasa/kasa_hata_dongusu.h"

#include <QRandomGenerator>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;
using namespace std::chrono_literals;

namespace tst_kasa_iade_hata_dongusu {

namespace {

constexpr qint64 kFirma = 1;
constexpr qint64 kSahip = 1; // holds the refund right: returns by receipt need no PIN
constexpr int kIadeSayisi = 60;

// ---- The till side ----

// A returns window without a window, over the till process's session; it logs each return's
// pending record.
struct Surucu {
    KasaSurucusu &k;

    std::unique_ptr<KasaIadeDenetleyici> pencere() {
        KasaIadeDenetleyici::Bagimliliklar b;
        b.firma = kFirma;
        b.kullanici = kSahip;
        b.kasaId = 1;
        b.yerel = &k.yerel;
        b.istemci = &k.istemci;
        b.yetki = [] {
            return KasaYetki{.erisim = true, .satis = true, .iade = true};
        };
        b.otomatikYazdir = [] {
            return false;
        };
        b.akisAyari = KsAkisAyari{.gecikme = 40ms, .otomatikTekrar = 1};
        auto d = std::make_unique<KasaIadeDenetleyici>(std::move(b), KasaIadeSorulari{});
        // The pending record is on disk before each send.
        KasaIadeDenetleyici *p = d.get();
        QObject::connect(p->akis(), &KsIslemAkisiTemel::degisti, p, [this, p] {
            if (p->akis()->kayitli() && p->akis()->islemId() &&
                p->akis()->asama() == KsAkisAsamasi::gonderiliyor)
                k.yaz(QStringLiteral("kayit ") + *p->akis()->islemId());
        });
        return d;
    }
    void bitti(KasaIadeDenetleyici &d, const QString &id) {
        k.bitti(id, d.akis()->asama());
        if (d.akis()->asama() == KsAkisAsamasi::basarili)
            k.yaz(QStringLiteral("baslik ") + id + QLatin1Char(' ') + d.sonucBasligi());
    }
};

QCoro::Task<int> iadeSurucusu() {
    KasaSurucusu k;
    Surucu s{k};

    // An open return of the last run: the window takes it up and asks the server at once.
    if (const auto onceki = co_await k.yerel.bekleyenOku(KasaBekleyenTur::iade, kFirma, kSahip)) {
        k.yaz(QStringLiteral("kayit ") + onceki->islemId);
        auto d = s.pencere();
        d->baslat();
        KasaIadeDenetleyici *p = d.get();
        const std::function<bool()> soruldu = [p] {
            return p->bekleyenKontrolEdildi() && !p->akis()->sorguluyor();
        };
        co_await bekleYoklayarak(soruldu);
        co_await sonuclandir(p->akis());
        s.bitti(*p, onceki->islemId);
    }

    QList<Json> urunler;
    const KasaUrunSayfasi sayfa = co_await k.istemci.urunler();
    for (const Json &u : sayfa.urunler)
        if (ksB(azAlan(u, "satisa_acik")) && ksB(azAlan(u, "fiyat_tanimli")) &&
            ksD(azAlan(u, "stock")) >= 50 && ksS(azAlan(u, "unit")) == u"Adet")
            urunler.append(u);
    if (urunler.isEmpty())
        co_return 2;

    for (int i = 0; i < k.adet; ++i) {
        // The receipt to take back from: three pieces of one product.
        const Json urun = urunler.at(QRandomGenerator::global()->bounded(int(urunler.size())));
        const qint64 urunId = ksI(azAlan(urun, "id"));
        const Json satis{{"islem_id", ksIslemIdUret().toStdString()},
                         {"items", Json::array({{{"product_id", urunId}, {"quantity", 3}}})},
                         {"kasa_id", 1}};
        KasaSatisSonucu satildi;
        try {
            satildi = co_await k.istemci.tamamlaHam(satis);
        } catch (const std::exception &) {
            co_return 3;
        }
        auto d = s.pencere();
        d->baslat();
        KasaIadeDenetleyici *p = d.get();
        const std::function<bool()> bakildi = [p] {
            return p->bekleyenKontrolEdildi();
        };
        co_await bekleYoklayarak(bakildi);
        p->fisKoy(
            KasaIadeFisi{.satisId = satildi.satisId,
                         .fisNo = satildi.satisNo,
                         .toplam = satildi.toplam,
                         .odemeler = {KasaOdeme{
                             .tip = KsOdemeTipi::nakit, .tutar = satildi.toplam, .alinan = std::nullopt}}},
            {KasaIadeFisSatiri{.urunId = urunId,
                               .ad = ksS(azAlan(urun, "title")),
                               .birim = QStringLiteral("Adet"),
                               .tabanBirim = QStringLiteral("Adet"),
                               .miktar = 3,
                               .iadeEdilebilir = 3,
                               .tutar = satildi.toplam}});
        p->miktarAyarla(0, 1 + QRandomGenerator::global()->bounded(2));
        co_await p->gonder();
        if (!p->akis()->islemId())
            co_return 1;
        const QString id = *p->akis()->islemId();
        co_await sonuclandir(p->akis());
        s.bitti(*p, id);
    }
    co_return 0;
}

[[maybe_unused]] const bool kSurucuKaydi = testKaydet("kasa_iade_surucusu", &surucuAna<&iadeSurucusu>);

} // namespace

class TstKasaIadeHataDongusu : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void hicbirIadeKaybolmazVeCiftlenmez() {
        KasaHataDongusu dongu({.surucu = QStringLiteral("kasa_iade_surucusu"),
                               .yol = QStringLiteral("/kasa/refund"),
                               .kullanici = kSahip,
                               .adet = kIadeSayisi,
                               .sonrakiKaydiBekle = false,
                               .ikinciCalismaMs = 60000,
                               .tutmaMs = kKasaTutmaMs});
        dongu.calistir();
        if (QTest::currentTestFailed())
            return;
        const QString oldurulen = dongu.yarimKalan();
        QVERIFY(!oldurulen.isEmpty());

        Json iadeler;
        QVERIFY(dongu.demoListesi(QStringLiteral("/_demo/kasa/iadeler"), "iadeler", &iadeler));
        dongu.kayipVeCiftYok(iadeler, "iade");
        if (QTest::currentTestFailed())
            return;

        // The return killed in flight was recorded once and found again after the restart.
        QCOMPARE(dongu.sunucuda().value(oldurulen), 1);
        QCOMPARE(dongu.gunluk().basliklar.value(oldurulen), QStringLiteral("İade zaten kaydedilmişti"));

        KasaDosyaDepo depo(KasaDosyaDepo::varsayilanKlasor());
        KasaYerel yerel(depo);
        QVERIFY(!bekle(yerel.bekleyenOku(KasaBekleyenTur::iade, kFirma, kSahip)));
    }
};

} // namespace tst_kasa_iade_hata_dongusu

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_kasa_iade_hata_dongusu::TstKasaIadeHataDongusu)
#include "tst_kasa_iade_hata_dongusu.moc"
