// The warehouse's writes whose outcome is left open, against the stand-in: the server carries the
// write out and the answer goes wrong (dropped, a 5xx, cut), nothing is resent by itself, and the
// read-back cannot be asked. Each write kind is then met by what the user does next (the same
// again, an edited input, a restart of the dialog), and the stand-in holds exactly one record.
// The stock movement's own table is in tst_stok_hareketi.
#include "app/ekranlar/depo/depo_belirsiz_bandi.h"
#include "app/ekranlar/depo/depo_yazma_akisi.h"
#include "app/ekranlar/depo/fiyat/depo_fiyat_istemci.h"
#include "app/ekranlar/depo/fiyat/fiyat_akisi.h"
#include "app/ekranlar/depo/fiyat/fiyat_degisikligi.h"
#include "app/ekranlar/depo/fiyat/fiyat_kayitlari.h"
#include "app/ekranlar/depo/hareket_sorgusu.h"
#include "app/ekranlar/depo/istasyon/istasyon_denetleyici.h"
#include "app/ekranlar/depo/sayim/depo_sayim_istemci.h"
#include "app/ekranlar/depo/sayim/sayim_denetleyici.h"
#include "app/ekranlar/depo/sayim/sayim_kayitlari.h"
#include "app/ekranlar/depo/sayim_sorgusu.h"
#include "app/ekranlar/depo/transfer/depo_transfer_istemci.h"
#include "app/ekranlar/depo/transfer/transfer_denetleyici.h"
#include "app/ekranlar/depo/transfer/transfer_kayitlari.h"
#include "app/ekranlar/depo/urunler/depo_urun_istemci.h"
#include "app/ekranlar/depo/urunler/urun_tablosu.h"
#include "app/ekranlar/depo/zimmet/depo_zimmet_istemci.h"
#include "app/ekranlar/depo/zimmet/zimmet_kayitlari.h"
#include "app/ekranlar/depo/zimmet/zimmet_pencereleri.h"
#include "app/ekranlar/depo/zimmet_sorgusu.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_girdi.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/yakalanan_hata.h"

#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_depo_belirsiz_yazmalar {

namespace {

QCoro::Task<> hemen(std::chrono::milliseconds) {
    co_return;
}

QCoro::Task<bool> evet() {
    co_return true;
}

QCoro::Task<bool> hayir() {
    co_return false;
}

QCoro::Task<> bitti() {
    co_return;
}

QStringList *gFiyatSorulari = nullptr;
QStringList *gFiyatHatalari = nullptr;

// Previews are confirmed; every other question is declined and recorded.
FiyatArayuzu fiyatArayuzu() {
    FiyatArayuzu a;
    a.onizleme = [](QWidget *, FiyatOnizleme, bool, bool) {
        return evet();
    };
    a.onay = [](QWidget *, QString baslik, QString, DpxOnayAyari) {
        *gFiyatSorulari << baslik;
        return hayir();
    };
    a.hata = [](QWidget *, QString baslik, QString) {
        *gFiyatHatalari << baslik;
        return bitti();
    };
    a.bildirim = [](QWidget *, QString, QString) {
    };
    return a;
}

QCoro::Task<std::optional<QString>> dokunma() {
    co_return QStringLiteral("dokunma");
}

struct Ortam {
    DemoOturumu o{DemoOturumu::kucukDepoAyarlari()};
    QStringList hatalar, bildirimler, sorular;
    std::optional<bool> bitti;

    bool kur() { return o.kur(1); }

    // A switch of "/_demo/ayar" for the next n requests under the path.
    void anahtar(const char *ad, Json deger, const char *yol, int n) {
        QString hata;
        QVERIFY2(o.sunucu.anahtarlar().guncelle(Json{{ad, deger}, {"yol_oneki", yol}, {"kalan", n}}, &hata),
                 qPrintable(hata));
    }
    std::optional<BekleyenYazma> bekleyen(const QString &anahtar) {
        auto dosya = depoBekleyenYazmalar(*o.oturum);
        return dosya ? dosya->al(anahtar) : std::nullopt;
    }
    ZimmetPencereSorulari zimmetSorulari() {
        ZimmetPencereSorulari s;
        s.hata = [this](const QString &b, const QString &) {
            hatalar << b;
        };
        s.bildirim = [this](const QString &m) {
            bildirimler << m;
        };
        s.onay = [this](QString baslik, QString, DpxOnayAyari) {
            sorular << baslik;
            return evet();
        };
        s.bitti = [this](bool b) {
            bitti = b;
        };
        return s;
    }
    std::unique_ptr<TransferDenetleyici> transfer(qint64 id) {
        TransferDenetleyici::Sorular s;
        s.hata = [this](const QString &b, const QString &) {
            hatalar << b;
        };
        s.bildirim = [this](const QString &m) {
            bildirimler << m;
        };
        s.onay = [this](TransferDurumSorusu soru) {
            sorular << soru.baslik;
            return evet();
        };
        auto d = std::make_unique<TransferDenetleyici>(*o.oturum, id, QString(), std::move(s));
        d->kalemAkisi()->beklemeAyarla(hemen);
        d->durumAkisi()->beklemeAyarla(hemen);
        TransferDenetleyici *p = d.get();
        if (!QTest::qWaitFor([p] { return p->detay() && !p->mesgul(); }, 10000))
            return nullptr;
        return d;
    }
    std::unique_ptr<SayimDenetleyici> sayim(qint64 id) {
        SayimDenetleyici::Sorular s;
        s.hata = [this](const QString &b, const QString &) {
            hatalar << b;
        };
        s.bildirim = [this](const QString &m) {
            bildirimler << m;
        };
        s.tamamla = [](SayimBasligi, SayimOzeti, qint64) {
            return dokunma();
        };
        s.iptalOnayi = [](SayimBasligi) {
            return evet();
        };
        auto d = std::make_unique<SayimDenetleyici>(*o.oturum, SayimSorgusu{QStringLiteral("acik"), id},
                                                    std::move(s));
        d->kapanisAkisi().beklemeAyarla(hemen);
        SayimDenetleyici *p = d.get();
        if (!QTest::qWaitFor([p] { return p->sayfa() && !p->mesgul(); }, 10000))
            return nullptr;
        return d;
    }
    SayimBasligi sayimBasligi(qint64 id) {
        SayimSorgusu s;
        s.id = id;
        return *bekle(depoSayimIstemciProvider(*o.oturum).sayimSayfasi(s)).aktif;
    }
    TransferDetayi detay(qint64 id) {
        return bekle(depoTransferIstemciProvider(*o.oturum).transferDetay(id));
    }
    qint64 zimmetSayisi() {
        ZimmetSorgusu s;
        s.gorunum = QStringLiteral("kayit");
        return bekle(depoZimmetIstemciProvider(*o.oturum).zimmetSayfasi(s)).toplam;
    }
};

} // namespace

class TstDepoBelirsizYazmalar : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void zimmet_data() {
        QTest::addColumn<QString>("hata");
        QTest::addColumn<QString>("adim");
        for (const char *hata : {"yaz_ve_dusur", "yaz_ve_hata", "yaz_ve_yarim_kes", "yaz_ve_bozuk_govde"})
            for (const char *adim : {"ayni", "duzenle", "yeniden_baslat"})
                QTest::addRow("%s %s", hata, adim) << QString::fromLatin1(hata) << QString::fromLatin1(adim);
    }
    // "Zimmetle": the hand-out and the read-back of the record list both fail after the server
    // stored it.
    void zimmet() {
        QFETCH(QString, hata);
        QFETCH(QString, adim);
        Ortam o;
        QVERIFY(o.kur());
        const qint64 once = o.zimmetSayisi();
        auto g = std::make_unique<YeniZimmetGovdesi>(*o.o.oturum, QList<IdAd>{{1, QStringLiteral("Merkez")}},
                                                     QList<Personel>{}, o.zimmetSorulari());
        g->akis().beklemeAyarla(hemen);
        DepoKarti kart;
        kart.id = 103;
        kart.ad = QStringLiteral("Matkap");
        g->urunSec(kart);
        g->kisiAdiAlani()->setMetin(QStringLiteral("Ali"));
        // The write and the read-back share the path: a fault on both.
        const Json deger = hata == u"yaz_ve_hata" ? Json(500) : Json(true);
        o.anahtar(hata.toLatin1().constData(), deger, "/depo/zimmet", 2);
        QVERIFY(bekle(g->kaydet()));
        QVERIFY(g->belirsiz());
        QVERIFY(o.hatalar.isEmpty());
        QVERIFY(g->belirsizBandi()->metin().contains(QStringLiteral("listeden")));
        QVERIFY(!o.bitti);
        QVERIFY(o.bekleyen(YeniZimmetGovdesi::kAnahtar));
        QCOMPARE(o.zimmetSayisi(), once + 1);

        if (adim == u"ayni") {
            QVERIFY(bekle(g->yenidenGonder()));
            QCOMPARE(o.bitti, std::optional<bool>(true));
        } else if (adim == u"duzenle") {
            g->notAlani()->setMetin(QStringLiteral("proje sonunda"));
            QVERIFY(bekle(g->kaydet()));
            QVERIFY(o.sorular.isEmpty());
            QCOMPARE(o.bitti, std::optional<bool>(true));
        } else {
            g.reset();
            auto yeni =
                std::make_unique<YeniZimmetGovdesi>(*o.o.oturum, QList<IdAd>{{1, QStringLiteral("Merkez")}},
                                                    QList<Personel>{}, o.zimmetSorulari());
            QTRY_VERIFY(!yeni->belirsiz() && !o.bildirimler.isEmpty());
            QVERIFY(o.bildirimler.first().startsWith(QStringLiteral("Önceki zimmet sonuçlandı")));
            QVERIFY(!o.bitti);
        }
        QCOMPARE(o.zimmetSayisi(), once + 1);
        QVERIFY(!o.bekleyen(YeniZimmetGovdesi::kAnahtar));
    }

    void iade_data() { zimmet_data(); }
    // "İadeyi Kaydet": the return and the read-back of the record both fail
    // after the server booked it. The stock comes back once, the record reads returned, and the
    // pending file ends empty whatever the user does next.
    void iade() {
        QFETCH(QString, hata);
        QFETCH(QString, adim);
        Ortam o;
        QVERIFY(o.kur());
        DepoZimmetIstemci &istemci = depoZimmetIstemciProvider(*o.o.oturum);
        ZimmetSorgusu aktifler;
        aktifler.gorunum = QStringLiteral("kayit");
        aktifler.durum = QStringLiteral("aktif");
        const QList<ZimmetSatiri> satirlar = bekle(istemci.zimmetSayfasi(aktifler)).zimmetler;
        QVERIFY(!satirlar.isEmpty());
        const ZimmetSatiri satir = satirlar.first();
        const auto hareketSayisi = [&istemci] {
            return bekle(istemci.hareketler(HareketSorgusu())).toplam;
        };
        const qint64 once = hareketSayisi();
        const QList<IdAd> depolar{{1, QStringLiteral("Merkez")}};
        auto g = std::make_unique<IadeAlGovdesi>(*o.o.oturum, depolar, satir, o.zimmetSorulari());
        g->akis().beklemeAyarla(hemen);
        // The write, then the read-back of the record list.
        const Json deger = hata == u"yaz_ve_hata" ? Json(500) : Json(true);
        o.anahtar(hata.toLatin1().constData(), deger, "/depo/zimmet-iade", 1);
        o.anahtar("hata_durumu", 503, "/depo/zimmet", 1);
        bekle(g->kaydet());
        QVERIFY(g->belirsiz());
        QVERIFY(o.hatalar.isEmpty());
        QVERIFY(!o.bitti);
        QVERIFY(o.bekleyen(IadeAlGovdesi::anahtar(satir.id)));
        QCOMPARE(hareketSayisi(), once + 1);

        if (adim == u"ayni") {
            bekle(g->yenidenGonder());
        } else if (adim == u"duzenle") {
            g->notAlani()->setMetin(QStringLiteral("hasarlı döndü"));
            bekle(g->kaydet());
            QVERIFY(o.sorular.isEmpty()); // the read-back found it: nothing to ask
        } else {
            g.reset();
            g = std::make_unique<IadeAlGovdesi>(*o.o.oturum, depolar, satir, o.zimmetSorulari());
        }
        QTRY_COMPARE(o.bitti, std::optional<bool>(true));
        QVERIFY(!g->belirsiz());
        QVERIFY(o.hatalar.isEmpty());
        QCOMPARE(hareketSayisi(), once + 1);
        QVERIFY(!o.bekleyen(IadeAlGovdesi::anahtar(satir.id)));
    }

    void iadeBarkod_data() { zimmet_data(); }
    // "Barkodla İade Al": the same faults on a record's return from the scanned list. The band
    // names the record, no other return goes meanwhile, and whatever the user does next (the same
    // send, pressing "İade Al" again, a new dialog as after a restart) the stock comes back once
    // and the pending file ends empty. The single return's dialog shares the pending record.
    void iadeBarkod() {
        QFETCH(QString, hata);
        QFETCH(QString, adim);
        Ortam o;
        QVERIFY(o.kur());
        DepoZimmetIstemci &istemci = depoZimmetIstemciProvider(*o.o.oturum);
        ZimmetSorgusu aktifler;
        aktifler.gorunum = QStringLiteral("kayit");
        aktifler.durum = QStringLiteral("aktif");
        const QList<ZimmetSatiri> satirlar = bekle(istemci.zimmetSayfasi(aktifler)).zimmetler;
        QVERIFY(!satirlar.isEmpty());
        const ZimmetSatiri satir = satirlar.first();
        const QString kod = satir.barkod.isEmpty() ? satir.kartKod : satir.barkod;
        const auto hareketSayisi = [&istemci] {
            return bekle(istemci.hareketler(HareketSorgusu())).toplam;
        };
        const qint64 once = hareketSayisi();
        auto ac = [&o, &kod] {
            auto g = std::make_unique<IadeBarkodGovdesi>(*o.o.oturum, o.zimmetSorulari());
            g->beklemeAyarla(hemen);
            g->kodAlani()->setMetin(kod);
            bekle(g->oku());
            return g;
        };
        auto g = ac();
        AktifZimmet z;
        for (const AktifZimmet &a : g->sonuc()->aktifZimmetler)
            if (a.id == satir.id)
                z = a;
        QCOMPARE(z.id, satir.id);
        const Json deger = hata == u"yaz_ve_hata" ? Json(500) : Json(true);
        o.anahtar(hata.toLatin1().constData(), deger, "/depo/zimmet-iade", 1);
        o.anahtar("hata_durumu", 503, "/depo/zimmet", 1);
        bekle(g->iade(z));
        QVERIFY(g->belirsiz());
        QCOMPARE(g->acikZimmet(), std::optional<qint64>(satir.id));
        QVERIFY(g->belirsizBandi()->metin().startsWith(satir.zimmetNo));
        QVERIFY(o.hatalar.isEmpty());
        QVERIFY(o.bekleyen(IadeAlGovdesi::anahtar(satir.id)));
        for (DpxDugme *d : g->iadeDugmeleri())
            QVERIFY(!d->isEnabled());
        QCOMPARE(hareketSayisi(), once + 1);

        if (adim == u"ayni") {
            bekle(g->yenidenGonder());
        } else if (adim == u"duzenle") {
            // Pressing "İade Al" again sends nothing new; the band's own resend settles it.
            const int sorulanlar = o.sorular.size();
            bekle(g->iade(z));
            QCOMPARE(o.sorular.size(), sorulanlar);
            bekle(g->yenidenGonder());
        } else {
            g.reset();
            g = ac();
        }
        QTRY_VERIFY(!g->belirsiz() && !o.bildirimler.isEmpty());
        QVERIFY(o.hatalar.isEmpty());
        QCOMPARE(hareketSayisi(), once + 1);
        QVERIFY(!o.bekleyen(IadeAlGovdesi::anahtar(satir.id)));
        QVERIFY(g->iadeVar() || adim == u"yeniden_baslat");
    }

    void stokGonderimi_data() { zimmet_data(); }
    // A marketplace stock push: the push goes wrong after the stand-in took it (no resend by itself) and
    // the list's read-back fails once. The push is left open (pending on disk, an open DepoHata),
    // another push for the cell waits for it, and whatever the user does next the cell ends with
    // the stock meant and nothing stays open.
    void stokGonderimi() {
        QFETCH(QString, hata);
        QFETCH(QString, adim);
        Ortam o;
        QVERIFY(o.kur());
        DepoUrunIstemci &istemci = depoUrunIstemciProvider(*o.o.oturum);
        istemci.stokGonderimAkisi().beklemeAyarla(hemen);
        bekle(istemci.pazaryeriMatrisi(true));
        std::optional<std::pair<UrunSatiri, MatrisHucresi>> hedef;
        for (const UrunSatiri &u : bekle(istemci.urunler(UrunSorgusu())).items)
            for (const MatrisHucresi &h : u.pazaryerleri.value_or(QList<MatrisHucresi>()))
                if (!hedef && !u.kod.isEmpty() && mpItilebilir(h, true, urunAnaStok(u.mevcutMiktar)))
                    hedef = {u, h};
        QVERIFY(hedef);
        const MatrisHucresi hucre = hedef->second;
        const StokUrunu urun{.kartId = hedef->first.id, .ad = hedef->first.ad, .arama = hedef->first.kod};
        const auto platformda = [&]() -> std::optional<qint64> {
            UrunSorgusu s;
            s.q = urun.arama;
            for (const UrunSatiri &u : bekle(istemci.urunler(s)).items)
                if (u.id == urun.kartId)
                    for (const MatrisHucresi &h : u.pazaryerleri.value_or(QList<MatrisHucresi>()))
                        if (h.mappingId == hucre.mappingId)
                            return h.platformStok;
            return std::nullopt;
        };
        const qint64 stok = platformda().value_or(0) + 7;
        o.anahtar(hata.toLatin1().constData(), hata == u"yaz_ve_hata" ? Json(503) : Json(true),
                  "/eticaret/ssy/stok", 1);
        o.anahtar("hata_durumu", 503, "/depo/urunler", 1);
        const YakalananHata ilk = bekle(hatasi(istemci.pazaryeriStokGonder(hucre, stok, urun)));
        QVERIFY(istisna<DepoHata>(ilk) && istisna<DepoHata>(ilk)->belirsiz());
        QVERIFY(istemci.stokGonderimiBelirsiz());
        QCOMPARE(istemci.stokGonderimi().value("stok", qint64(0)), stok);
        QVERIFY(o.bekleyen(QStringLiteral("pazaryeri-stok")));
        QCOMPARE(platformda(), std::optional<qint64>(stok));

        qint64 beklenen = stok;
        if (adim == u"ayni") {
            QCOMPARE(bekle(istemci.pazaryeriStokGonder(hucre, stok, urun)), std::optional<qint64>(stok));
        } else if (adim == u"duzenle") {
            // Another number for the cell: the list shows the first one stored, then this one goes.
            beklenen = stok + 1;
            QCOMPARE(bekle(istemci.pazaryeriStokGonder(hucre, beklenen, urun)),
                     std::optional<qint64>(beklenen));
        } else {
            // A restart: a client made anew over the same pending file takes the push up open.
            DepoUrunIstemci yeni(*o.o.oturum);
            QVERIFY(yeni.stokGonderimiBelirsiz());
            QVERIFY(bekle(yeni.stokGonderiminiOku()));
            QVERIFY(!yeni.stokGonderimiBelirsiz());
        }
        QCOMPARE(platformda(), std::optional<qint64>(beklenen));
        QVERIFY(!o.bekleyen(QStringLiteral("pazaryeri-stok")));
    }

    void istasyonHareketi_data() { zimmet_data(); }
    // The barcode station's line saved as a movement: the save goes wrong (no resend by itself) after the
    // stand-in stored it and the latest movements cannot be read once. The line stays open and
    // on screen; the same line again, an edited line (the read-back finds the first; the edited
    // one waits for another press) or a station made anew ends with the one movement.
    void istasyonHareketi() {
        QFETCH(QString, hata);
        QFETCH(QString, adim);
        Ortam o;
        QVERIFY(o.kur());
        IstasyonDenetleyici::Sorular s;
        s.bildirim = [&o](const QString &m, const QString &, bool) {
            o.bildirimler << m;
        };
        auto d = std::make_unique<IstasyonDenetleyici>(*o.o.oturum, std::nullopt, s);
        d->yazim().hareketAkisi().beklemeAyarla(hemen);
        d->baslik().listeleriIzle(true);
        QTRY_VERIFY(d->baslik().listeler());
        DepoIstemci &istemci = depoIstemciProvider(*o.o.oturum);
        const auto toplam = [&] {
            return bekle(istemci.hareketler(HareketSorgusu())).toplam;
        };
        const qint64 once = toplam();
        bekle(d->ara(QStringLiteral("8690000100051")));
        QVERIFY(d->satir().urun());
        d->satir().miktarMetniDegisti(QStringLiteral("3"));
        o.anahtar(hata.toLatin1().constData(), hata == u"yaz_ve_hata" ? Json(503) : Json(true),
                  "/depo/hareket", 1);
        o.anahtar("hata_durumu", 503, "/depo/hareketler", 1);
        bekle(d->yazim().kaydet());
        QVERIFY(d->yazim().belirsiz());
        QVERIFY(d->yazim().belirsizMetni().contains(QStringLiteral("son hareketlerden")));
        QVERIFY(d->satir().urun());
        QVERIFY(o.bekleyen(IstasyonYazimi::kHareketAnahtari));
        QCOMPARE(toplam(), once + 1);

        if (adim == u"ayni") {
            bekle(d->yazim().kaydet());
            QVERIFY(!d->satir().urun());
        } else if (adim == u"duzenle") {
            d->satir().miktarMetniDegisti(QStringLiteral("4"));
            bekle(d->yazim().kaydet());
            QVERIFY(o.bildirimler.last().startsWith(QStringLiteral("Önceki satır sonuçlandı")));
            QVERIFY(d->satir().urun()); // the edited line waits for the user
        } else {
            d.reset();
            IstasyonDenetleyici yeni(*o.o.oturum, std::nullopt, s);
            QTRY_VERIFY(!o.bildirimler.isEmpty() &&
                        o.bildirimler.last().startsWith(QStringLiteral("Önceki satır sonuçlandı")));
            QVERIFY(!yeni.yazim().belirsiz());
        }
        QCOMPARE(toplam(), once + 1);
        QVERIFY(!o.bekleyen(IstasyonYazimi::kHareketAnahtari));
    }

    void transferKalemi_data() { zimmet_data(); }
    // A transfer's line "ekle": the line and the detail's read-back fail after the
    // server added it; the line holds the quantity once whatever follows.
    void transferKalemi() {
        QFETCH(QString, hata);
        QFETCH(QString, adim);
        Ortam o;
        QVERIFY(o.kur());
        DepoTransferIstemci &istemci = depoTransferIstemciProvider(*o.o.oturum);
        const qint64 id =
            bekle(istemci.transferAc(QStringLiteral("Deneme"), 1, 2, QStringLiteral("2025-03-05")));
        auto d = o.transfer(id);
        QVERIFY(d);
        const Json deger = hata == u"yaz_ve_hata" ? Json(503) : Json(true);
        o.anahtar(hata.toLatin1().constData(), deger, "/depo/transfer-kalem", 1);
        o.anahtar("hata_durumu", 503, "/depo/transfer/detay", 1);
        QVERIFY(bekle(d->kalem(101, 2)));
        QVERIFY(d->belirsiz());
        QVERIFY(o.hatalar.isEmpty());
        QVERIFY(d->belirsizMetni().contains(QStringLiteral("kalemlerinden")));
        const QString anahtar = QStringLiteral("transfer-kalem:%1").arg(id);
        QVERIFY(o.bekleyen(anahtar));

        if (adim == u"ayni") {
            QVERIFY(bekle(d->yenidenGonder()));
        } else if (adim == u"duzenle") {
            // Another quantity of the same product: the read-back finds the first, nothing else goes.
            QVERIFY(bekle(d->kalem(101, 3)));
            QVERIFY(o.sorular.isEmpty());
        } else {
            d.reset();
            auto yeni = o.transfer(id);
            QVERIFY(yeni);
            QTRY_VERIFY(!yeni->belirsiz() && !o.bildirimler.isEmpty());
            QVERIFY(o.bildirimler.last().startsWith(QStringLiteral("Önceki işlem")));
            d = std::move(yeni);
        }
        QVERIFY(!d->belirsiz());
        const TransferDetayi son = o.detay(id);
        QCOMPARE(son.kalemler.size(), 1);
        QCOMPARE(son.kalemler.first().miktar, 2.0);
        QVERIFY(!o.bekleyen(anahtar));
    }

    void sayimKapanisi_data() { zimmet_data(); }
    // A count's completion: the posting and the count's read-back fail after the
    // server posted it; then the same again, a cancellation instead, or a restart: completed once.
    void sayimKapanisi() {
        QFETCH(QString, hata);
        QFETCH(QString, adim);
        Ortam o;
        QVERIFY(o.kur());
        DepoSayimIstemci &istemci = depoSayimIstemciProvider(*o.o.oturum);
        qint64 id = 0;
        for (qint64 depo = 5; depo >= 1 && id == 0; --depo) {
            try {
                id = bekle(istemci.sayimBaslat(QStringLiteral("Deneme"), depo, QStringLiteral("2025-03-05")));
            } catch (...) {
            }
        }
        QVERIFY(id > 0);
        auto d = o.sayim(id);
        QVERIFY(d);
        QVERIFY(d->sayfa()->aktif && d->sayfa()->aktif->acik());
        const Json deger = hata == u"yaz_ve_hata" ? Json(500) : Json(true);
        o.anahtar(hata.toLatin1().constData(), deger, "/depo/sayim-tamamla", 1);
        o.anahtar("hata_durumu", 503, "/depo/sayim", 1);
        QVERIFY(bekle(d->tamamla()));
        QVERIFY(d->belirsiz());
        QVERIFY(o.hatalar.isEmpty());
        QVERIFY(d->belirsizMetni().contains(QStringLiteral("Tamamlanan sayımlardan")));
        QVERIFY(o.bekleyen(SayimDenetleyici::kAnahtar));

        if (adim == u"ayni") {
            QVERIFY(bekle(d->yenidenGonder()));
        } else if (adim == u"duzenle") {
            // A cancellation instead: the read-back finds the count completed, nothing else goes.
            QVERIFY(bekle(d->iptal()));
        } else {
            d.reset();
            auto yeni = o.sayim(id);
            QVERIFY(yeni);
            QTRY_VERIFY(!yeni->belirsiz() && !o.bildirimler.isEmpty());
            d = std::move(yeni);
        }
        QVERIFY(!d->belirsiz());
        QVERIFY(o.bildirimler.value(0).startsWith(QStringLiteral("Sayım tamamlan")));
        const SayimBasligi son = o.sayimBasligi(id);
        QVERIFY(!son.acik() && son.durum != u"iptal");
        QVERIFY(!o.bekleyen(SayimDenetleyici::kAnahtar));
    }

    // A price apply whose answer is lost after the server applied it (nothing resent by itself, and the
    // history cannot be read then): "Sonuç belirsiz", never "Uygulanamadı"; the user leaves it,
    // takes a new preview of the same change and applies again: the open one is read back from
    // the history first, and the server refuses the identical change without the user's "again".
    void fiyatUygulamasi() {
        Ortam o;
        QVERIFY(o.kur());
        QStringList sorular, hatalar;
        gFiyatSorulari = &sorular;
        gFiyatHatalari = &hatalar;
        DepoFiyatIstemci &istemci = depoFiyatIstemciProvider(*o.o.oturum);
        const FiyatSayfasi sayfa = bekle(istemci.fiyatSayfa());
        FiyatGrubu grup = sayfa.gruplar.value(0);
        for (const FiyatGrubu &g : sayfa.gruplar)
            if (g.uye > 0 && !g.varsayilan) {
                grup = g;
                break;
            }
        const Json degisiklik = fiyatListeYuzdeDegisikligi(grup.id, grup.markaId, 2.5);
        const qint64 once = bekle(istemci.fiyatGecmis(1)).toplam;
        const FiyatArayuzu ui = fiyatArayuzu();
        QWidget ev;
        o.anahtar("yaz_ve_dusur", true, "/depo/fiyat/uygula", 1);
        o.anahtar("hata_durumu", 503, "/depo/fiyat/gecmis", 1);
        const std::optional<FiyatSonucu> ilk =
            bekle(fiyatDegisikligiUygula(&ev, istemci, degisiklik, true, {.arayuz = &ui}));
        QVERIFY(!ilk);
        QCOMPARE(sorular, QStringList{QStringLiteral("Sonuç belirsiz")});
        QVERIFY(hatalar.isEmpty());
        QVERIFY(istemci.fiyatBelirsiz());
        QVERIFY(o.bekleyen(QStringLiteral("fiyat")));

        const std::optional<FiyatSonucu> ikinci =
            bekle(fiyatDegisikligiUygula(&ev, istemci, degisiklik, true, {.arayuz = &ui}));
        QVERIFY(!ikinci);
        QCOMPARE(sorular.value(1), QStringLiteral("Bu değişiklik az önce uygulandı"));
        QVERIFY(hatalar.isEmpty());
        QVERIFY(!istemci.fiyatBelirsiz());
        QVERIFY(!o.bekleyen(QStringLiteral("fiyat")));
        QCOMPARE(bekle(istemci.fiyatGecmis(1)).toplam, once + 1);
        gFiyatSorulari = nullptr;
        gFiyatHatalari = nullptr;
    }
};

} // namespace tst_depo_belirsiz_yazmalar

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_depo_belirsiz_yazmalar::TstDepoBelirsizYazmalar)
#include "tst_depo_belirsiz_yazmalar.moc"
