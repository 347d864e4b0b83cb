// The cheques and notes against the stand-in: the pages, summary, history, options in both table
// forms and the export it makes; a collection whose reply was lost settled by reading the record back (one
// movement in the ledger, collected once); a new record once per key with its account entry; a
// ledger posting without the customer right refused under that right; a step on a record that
// moved on meanwhile refused with the status it is in now.
#include "app/ekranlar/finans/cek_senet/cs_durum.h"
#include "app/ekranlar/finans/cek_senet/cs_istemci.h"
#include "app/ekranlar/finans/cek_senet/cs_yazma.h"
#include "app/ekranlar/finans/kasa_banka/kb_istemci.h"
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/yakalanan_hata.h"

#include <QtTest>

#include <qcoro/qcorotimer.h>

using namespace tarvix;
using namespace tarvix::test;
using namespace std::chrono_literals;

namespace tst_cs_demo {

namespace {

constexpr qint64 kSahip = 1, kFinans = 35;

void anahtar(DemoOturumu &d, const Json &ayar) {
    QString hata;
    QVERIFY2(d.sunucu.anahtarlar().guncelle(ayar, &hata), qPrintable(hata));
}

QCoro::Task<> kisa(std::chrono::milliseconds) {
    co_await QCoro::sleepFor(5ms);
}

// The first record of the page in that status.
std::optional<CekSenet> ilk(CsIstemci &c, const QString &yon, const QString &durum) {
    CsSorgusu s;
    s.yon = yon;
    s.durum = durum;
    s.limit = 200;
    const CsListesi l = bekle(c.liste(s));
    if (l.kayitlar.isEmpty())
        return std::nullopt;
    return l.kayitlar.front();
}

// The cash and bank movements of a cheque, found by its number.
qint64 hareketSayisi(DemoOturumu &d, const QString &belgeNo) {
    KbHareketSorgusu s;
    s.tur = QStringLiteral("cek_senet");
    s.q = belgeNo;
    return bekle(kbIstemciProvider(*d.oturum).hareketler(s)).sayfa.toplam;
}

qsizetype cariKayitlari(DemoOturumu &d) {
    const Json &h = d.sunucu.veri().belge(QStringLiteral("cari/hareketler"));
    return h.is_array() ? qsizetype(h.size()) : 0;
}

} // namespace

class TstCsDemo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void okumalar() {
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kSahip));
        CsIstemci &c = csIstemciProvider(*d.oturum);
        const CsListesi l = bekle(c.liste(CsSorgusu{}));
        QCOMPARE(l.kayitlar.size(), 50);
        QVERIFY(l.sayfa.toplam > 150);
        QVERIFY(l.izinler.value("delete", false));
        QVERIFY(l.ozet.portfoyAdet > 0 && l.ozet.verilenAdet > 0 && l.ozet.gecenAdet > 0);
        for (const QString &durum : csYonDurumlari(QStringLiteral("alinan")))
            QVERIFY2(l.ozet.sayi(QStringLiteral("alinan"), durum).value_or(0) > 0, qPrintable(durum));
        for (const QString &durum : csYonDurumlari(QStringLiteral("verilen")))
            QVERIFY2(l.ozet.sayi(QStringLiteral("verilen"), durum).value_or(0) > 0, qPrintable(durum));
        // Every day has a record due today and one within the week.
        CsSorgusu bugun;
        bugun.durum = QStringLiteral("portfoyde");
        bugun.limit = 200;
        bool bugunVar = false, yakinVar = false;
        for (const CekSenet &k : bekle(c.liste(bugun)).kayitlar) {
            bugunVar = bugunVar || k.gunKaldi == 0;
            yakinVar = yakinVar || (k.vadesiYakin() && k.gunKaldi > 0);
        }
        QVERIFY(bugunVar && yakinVar);
        // The overdue filter gives open records only.
        CsSorgusu gecen;
        gecen.durum = QStringLiteral("vadesi_gecen");
        const CsListesi g = bekle(c.liste(gecen));
        QVERIFY(!g.kayitlar.isEmpty());
        for (const CekSenet &k : g.kayitlar)
            QVERIFY(k.acik() && k.vadesiGecti);

        const CsDetay detay = bekle(c.detay(l.kayitlar.front().id));
        QCOMPARE(detay.kayit.id, l.kayitlar.front().id);
        QVERIFY(!detay.gecmis.isEmpty());

        // The table in its object form and in its list form reads the same.
        const CsFormSecenekleri nesne = bekle(c.formSecenekleri());
        QVERIFY(nesne.gecisler);
        QCOMPARE(*nesne.gecisler, csYerlesikGecisler());
        QVERIFY(!nesne.hesaplar.isEmpty());
        QVERIFY(nesne.cariYetkisi);
        QVERIFY(nesne.varsayilanHesap > 0);
        const FinDosya csv = bekle(c.disaAktar(gecen));
        QVERIFY(csv.ad.startsWith(QStringLiteral("cek-senet-")));
        QCOMPARE(csv.baytlar.count("\r\n"), int(g.sayfa.toplam) + 1);
    }

    void listeBicimindeTablo() {
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kSahip));
        CsIstemci &c = csIstemciProvider(*d.oturum);
        KbIstemci &kb = kbIstemciProvider(*d.oturum);
        bekle(kb.yaz(QStringLiteral("/_demo/finans"), Json{{"gecis_tablosu", "liste"}},
                     QStringLiteral("ayar-1")));
        const CsFormSecenekleri s = bekle(c.formSecenekleri());
        QVERIFY(s.gecisler);
        QCOMPARE(*s.gecisler, csYerlesikGecisler());
    }

    // The collection was written and its reply lost: nothing goes again by itself; the record
    // read back shows the collection, which settles the write without asking, and the ledger has
    // one movement, the record one collection.
    void dusenTahsilTekHareket() {
        GeciciVeriKlasoru gecici;
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kSahip));
        CsIstemci &c = csIstemciProvider(*d.oturum);
        const std::optional<CekSenet> k = ilk(c, QStringLiteral("alinan"), QStringLiteral("portfoyde"));
        QVERIFY(k);
        const qint64 once = hareketSayisi(d, k->belgeNo);
        const QString yol = QStringLiteral("/finans/cek-senet/%1/durum").arg(k->id);
        anahtar(d, Json{{"yaz_ve_dusur", true}, {"yol_oneki", yol.toStdString()}, {"kalan", 1}});
        CsYazici yazici(*d.oturum, CsYazici::Tur::durum, k->id);
        yazici.akis().beklemeAyarla(kisa);
        const Json govde{{"durum", "tahsil"},
                         {"islem_tarihi", DemoOturumu::testGunu().toString(Qt::ISODate).toStdString()},
                         {"deftere_isle", true},
                         {"beklenen_durum", "portfoyde"},
                         {"hesap_id", 2}};
        QCOMPARE(bekle(yazici.gonder(govde)), CsYazici::Sonuc::kaydedildi);
        QCOMPARE(yazici.akis().gonderimSayisi(), 1);
        QCOMPARE(yazici.sonuc()->durum, QStringLiteral("tahsil"));
        QCOMPARE(hareketSayisi(d, k->belgeNo), once + 1);
        const CsDetay sonra = bekle(c.detay(k->id));
        QCOMPARE(sonra.kayit.durum, QStringLiteral("tahsil"));
        QVERIFY(sonra.kayit.finansHareketId > 0);
        QCOMPARE(std::count_if(sonra.gecmis.cbegin(), sonra.gecmis.cend(),
                               [](const CsGecmisSatiri &s) { return s.yeniDurum == u"tahsil"; }),
                 1);
        // Pressed again from a window that still thinks it is in the portfolio: the record moved on.
        const auto h =
            istisna<FinHata>(bekle(hatasi(c.durumDegistir(k->id, govde, QStringLiteral("baska-id")))));
        QVERIFY(h);
        QCOMPARE(h->kod(), std::optional<int>(409));
        QCOMPARE(QString::fromStdString(h->veri().value("durum", "")), QStringLiteral("tahsil"));
        QCOMPARE(hareketSayisi(d, k->belgeNo), once + 1);
        // Taken back: the movement goes and the collection shows undone.
        const Json geri{{"durum", "portfoyde"}, {"deftere_isle", true}, {"beklenen_durum", "tahsil"}};
        QCOMPARE(bekle(c.durumDegistir(k->id, geri, QStringLiteral("geri-1"))).durum,
                 QStringLiteral("portfoyde"));
        QCOMPARE(hareketSayisi(d, k->belgeNo), once);
        const CsDetay geriSonra = bekle(c.detay(k->id));
        QVERIFY(std::any_of(geriSonra.gecmis.cbegin(), geriSonra.gecmis.cend(), [](const CsGecmisSatiri &s) {
            return s.yeniDurum == u"tahsil" && s.geriAlindi;
        }));
    }

    // A new record once per key, with its account's entry; the viewer of accounts cannot post.
    void yeniKayitVeCariHakki() {
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kSahip));
        CsIstemci &c = csIstemciProvider(*d.oturum);
        const qsizetype cariOnce = cariKayitlari(d);
        const Json govde{{"tur", "cek"},
                         {"yon", "alinan"},
                         {"tutar", 1500.25},
                         {"vade_tarihi", "2030-01-15"},
                         {"duzenleme_tarihi", ""},
                         {"belge_no", "T-1"},
                         {"banka_adi", "Akbank"},
                         {"cari_id", 201},
                         {"kesideci", ""},
                         {"aciklama", ""},
                         {"islem_tarihi", "2026-01-01"},
                         {"deftere_isle", true},
                         {"istek_anahtari", "dsk-test-1"}};
        const CsKayitSonucu a = bekle(c.kaydet(0, govde, QStringLiteral("k-1")));
        const CsKayitSonucu b = bekle(c.kaydet(0, govde, QStringLiteral("k-2")));
        QVERIFY(a.id > 0);
        QCOMPARE(b.id, a.id);
        QCOMPARE(cariKayitlari(d), cariOnce + 1);
        const CsDetay yeni = bekle(c.detay(a.id));
        QCOMPARE(yeni.kayit.cariAdi.isEmpty(), false);
        QVERIFY(yeni.kayit.deftereIslendi);
        // An edit of a locked record's amount is refused; its note may change.
        const Json banka{{"durum", "bankada"}, {"deftere_isle", true}, {"beklenen_durum", "portfoyde"}};
        bekle(c.durumDegistir(a.id, banka, QStringLiteral("b-1")));
        const auto kilit =
            istisna<FinHata>(bekle(hatasi(c.kaydet(a.id, Json{{"tutar", 10}}, QStringLiteral("e-1")))));
        QVERIFY(kilit);
        QCOMPARE(kilit->kod(), std::optional<int>(409));
        bekle(c.kaydet(a.id, Json{{"aciklama", "Not"}}, QStringLiteral("e-2")));
        QCOMPARE(bekle(c.detay(a.id)).kayit.aciklama, QStringLiteral("Not"));
        // Deleting takes its entry back.
        bekle(c.sil(a.id, QStringLiteral("s-1")));
        QCOMPARE(cariKayitlari(d), cariOnce);

        DemoOturumu f(DemoOturumu::ogleAyarlari());
        QVERIFY(f.kur(kFinans));
        CsIstemci &fc = csIstemciProvider(*f.oturum);
        QVERIFY(!bekle(fc.formSecenekleri()).cariYetkisi);
        Json posta = govde;
        posta["istek_anahtari"] = "dsk-test-2";
        const auto h = istisna<FinHata>(bekle(hatasi(fc.kaydet(0, posta, QStringLiteral("k-3")))));
        QVERIFY(h && h->yetkiReddi());
        QCOMPARE(h->kod(), std::optional<int>(403));
        QVERIFY(yetkiReddiProvider(*f.oturum).reddedildi(QStringLiteral("customers.edit")));
        QVERIFY(!yetkiReddiProvider(*f.oturum).reddedildi(QStringLiteral("finance.create")));
        // Without the posting the same user may record it.
        posta["deftere_isle"] = false;
        QVERIFY(bekle(fc.kaydet(0, posta, QStringLiteral("k-4"))).id > 0);
    }
};

} // namespace tst_cs_demo

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_cs_demo::TstCsDemo)
#include "tst_cs_demo.moc"
