// The expenses against the stand-in: the generated list with the cases every day shows, its
// filters, summary, options, rates and export; a payment whose answer was lost, taken up again
// by the next window from the pending file and sent under its id (one movement in the ledger),
// and taken back; a multipart save whose document is stored and served back, once per key; a
// document the client would refuse refused here too; categories (a used one only deactivated)
// and templates (made with their periods, paused, resumed, deleted); the viewer's refusals.
#include "app/ekranlar/finans/kasa_banka/kb_istemci.h"
#include "app/ekranlar/finans/masraf/masraf_istemci.h"
#include "app/ekranlar/finans/masraf/masraf_yazma.h"
#include "app/ekranlar/ortak/bekleyen_yazmalar.h"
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

namespace tst_masraf_demo {

namespace {

constexpr qint64 kSahip = 1, kFinans = 35, kIzleyici = 36;

void anahtar(DemoOturumu &d, const Json &ayar) {
    QString hata;
    QVERIFY2(d.sunucu.anahtarlar().guncelle(ayar, &hata), qPrintable(hata));
}

QCoro::Task<> kisa(std::chrono::milliseconds) {
    co_await QCoro::sleepFor(5ms);
}

// The ledger's movements that lead to the expense.
qsizetype odemeHareketleri(DemoOturumu &d, qint64 masrafId) {
    KbHareketSorgusu s;
    s.tur = QStringLiteral("masraf");
    s.limit = 100;
    const QString rota = QStringLiteral("/masraflar?id=%1").arg(masrafId);
    qsizetype n = 0;
    for (int sayfa = 1;; ++sayfa) {
        s.sayfa = sayfa;
        const KbHareketListesi l = bekle(kbIstemciProvider(*d.oturum).hareketler(s));
        for (const KbHareket &h : l.hareketler)
            n += h.kaynakRotasi() == rota;
        if (sayfa >= l.sayfa.sayfaSayisi())
            return n;
    }
}

std::optional<MasrafSatiri> ilk(MasrafIstemci &c, const QString &durum) {
    const MasrafListesi l = bekle(c.liste(MasrafSorgusu{}.kopya({.durum = durum})));
    if (l.satirlar.isEmpty())
        return std::nullopt;
    return l.satirlar.front();
}

MasrafTaslagi taslak(const QString &aciklama) {
    return {.masrafTarihi = DemoOturumu::testGunu(),
            .kalemId = 2,
            .aciklama = aciklama,
            .tutar = 240,
            .kdvTutari = 40,
            .kdvOrani = 20};
}

} // namespace

class TstMasrafDemo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void okumalar() {
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kSahip));
        MasrafIstemci &c = masrafIstemciProvider(*d.oturum);
        const MasrafListesi l = bekle(c.liste(MasrafSorgusu{}));
        QCOMPARE(l.satirlar.size(), 50);
        QVERIFY(l.sayfa.toplam > 1500);
        QVERIFY(l.izinler.value("delete", false));
        QVERIFY(l.ozet.gecikmisAdet > 0 && l.ozet.odenecekAdet > l.ozet.gecikmisAdet);
        QVERIFY(l.ozet.buAy > 0);
        // Due today, overdue and later, among the unpaid.
        MasrafSorgusu acik = MasrafSorgusu{}.kopya({.durum = QStringLiteral("odenecek"), .limit = 200});
        bool bugun = false, gecen = false, sonra = false;
        for (int s = 1; s <= 20; ++s)
            for (const MasrafSatiri &m : bekle(c.liste(acik.kopya({.sayfa = s}))).satirlar) {
                QVERIFY(!m.odendi());
                const QDate v = QDate::fromString(m.vadeTarihi, Qt::ISODate);
                bugun = bugun || v == DemoOturumu::testGunu();
                gecen = gecen || (m.gecikmis && v < DemoOturumu::testGunu());
                sonra = sonra || v > DemoOturumu::testGunu();
            }
        QVERIFY(bugun && gecen && sonra);
        const MasrafListesi gec =
            bekle(c.liste(MasrafSorgusu{}.kopya({.durum = QStringLiteral("gecikmis")})));
        QCOMPARE(gec.sayfa.toplam, l.ozet.gecikmisAdet);
        for (const MasrafSatiri &m : gec.satirlar)
            QVERIFY(m.gecikmis);
        // Paid ones name their account; foreign ones carry amount and rate.
        const MasrafListesi odenen =
            bekle(c.liste(MasrafSorgusu{}.kopya({.durum = QStringLiteral("odendi"), .limit = 200})));
        bool doviz = false;
        for (const MasrafSatiri &m : odenen.satirlar) {
            QVERIFY(m.odendi() && m.hesapId > 0 && !m.hesapAdi.isEmpty());
            doviz = doviz || (m.dovizli() && m.dovizKuru > 0);
        }
        QVERIFY(doviz);
        // A month and a category.
        const QString ay = DemoOturumu::testGunu().toString(QStringLiteral("yyyy-MM"));
        const MasrafListesi aylik = bekle(c.liste(MasrafSorgusu{}.kopya({.kalemId = 1, .ay = ay})));
        for (const MasrafSatiri &m : aylik.satirlar)
            QVERIFY(m.kalemId == 1 && m.masrafTarihi.startsWith(ay));

        const MasrafFormSecenekleri s = bekle(c.formSecenekleri());
        QVERIFY(s.kalemler.size() >= 20);
        QVERIFY(!s.hesaplar.isEmpty());
        QVERIFY(s.varsayilanHesap() > 0);
        const QList<MasrafKalemi> kalemler = bekle(c.kalemler());
        QVERIFY(kalemler.size() > s.kalemler.size());
        const MasrafTekrarListesi t = bekle(c.tekrarlar());
        QVERIFY(t.tekrarlar.size() >= 12);
        QVERIFY(std::any_of(t.tekrarlar.cbegin(), t.tekrarlar.cend(),
                            [](const MasrafTekrari &x) { return !x.aktif; }));
        QVERIFY(std::any_of(t.tekrarlar.cbegin(), t.tekrarlar.cend(),
                            [](const MasrafTekrari &x) { return x.dovizli(); }));
        QVERIFY(t.aktifAdet > 0 && t.aylikTahminiTl > 0);
        const MasrafTekrari &kira = t.tekrarlar.front();
        QVERIFY(kira.olusan > 0);
        QCOMPARE(bekle(c.liste(MasrafSorgusu{}.kopya({.tekrarId = kira.id}))).sayfa.toplam, kira.olusan);

        // A Sunday's rate is the Friday's bulletin.
        QDate pazar = DemoOturumu::testGunu();
        while (pazar.dayOfWeek() != 7)
            pazar = pazar.addDays(-1);
        const MasrafKuru k = bekle(c.kur(QStringLiteral("USD"), pazar.toString(Qt::ISODate)));
        QVERIFY(k.kur > 0);
        QCOMPARE(k.bultenTarihi, pazar.addDays(-2).toString(Qt::ISODate));
        QCOMPARE(bekle(c.kur(QStringLiteral("USD"), pazar.addDays(-2).toString(Qt::ISODate))).kur, k.kur);

        const FinDosya csv = bekle(c.disaAktar(MasrafSorgusu{}.kopya({.durum = QStringLiteral("gecikmis")})));
        QVERIFY(csv.ad.startsWith(QStringLiteral("masraflar-")));
        QCOMPARE(csv.baytlar.count("\r\n"), int(gec.sayfa.toplam) + 1);
    }

    // "Paid" written and its answer lost twice: the window closes with the write open, the next
    // window takes it up from the pending file and sends it under the same id; the ledger has one
    // movement. Taking the payment back removes it.
    void dusenOdemeTekHareket() {
        GeciciVeriKlasoru gecici;
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kSahip));
        MasrafIstemci &c = masrafIstemciProvider(*d.oturum);
        const std::optional<MasrafSatiri> m = ilk(c, QStringLiteral("odenecek"));
        QVERIFY(m);
        QCOMPARE(odemeHareketleri(d, m->id), 0);
        const qint64 hesap = bekle(c.formSecenekleri()).varsayilanHesap();
        const QString yol = QStringLiteral("/finans/masraflar/%1/odendi").arg(m->id);
        anahtar(d, Json{{"yaz_ve_dusur", true}, {"yol_oneki", yol.toStdString()}, {"kalan", 2}});
        const Json govde{{"hesap_id", hesap},
                         {"odeme_tarihi", DemoOturumu::testGunu().toString(Qt::ISODate).toStdString()},
                         {"odeme_yontemi", "havale"}};
        {
            MasrafYazici y(*d.oturum, MasrafYazici::Tur::odendi, m->id);
            y.akis().beklemeAyarla(kisa);
            QCOMPARE(bekle(y.gonder(govde)), MasrafYazici::Sonuc::belirsiz);
            // Nothing goes again by itself: the user's "Aynı işlemle tekrar dene".
            QCOMPARE(bekle(y.yenidenGonder()), MasrafYazici::Sonuc::belirsiz);
        }
        QCOMPARE(odemeHareketleri(d, m->id), 1);
        MasrafYazici yeniden(*d.oturum, MasrafYazici::Tur::odendi, m->id);
        yeniden.akis().beklemeAyarla(kisa);
        QVERIFY(yeniden.oncekiOturumdan());
        QCOMPARE(bekle(yeniden.gonder(govde)), MasrafYazici::Sonuc::kaydedildi);
        QCOMPARE(odemeHareketleri(d, m->id), 1);
        const MasrafSatiri odendi = bekle(c.getirMasraf(m->id));
        QVERIFY(odendi.odendi());
        QCOMPARE(odendi.hesapId, hesap);
        // A second payment under another id is refused: it is paid already.
        const auto h = istisna<FinHata>(bekle(hatasi(
            c.odendi(m->id, hesap, QStringLiteral("2026-01-01"), QString(), QStringLiteral("baska")))));
        QVERIFY(h);
        QCOMPARE(h->kod(), std::optional<int>(409));
        MasrafYazici geri(*d.oturum, MasrafYazici::Tur::odenmedi, m->id);
        QCOMPARE(bekle(geri.gonder(Json::object())), MasrafYazici::Sonuc::kaydedildi);
        QCOMPARE(odemeHareketleri(d, m->id), 0);
        QVERIFY(!bekle(c.getirMasraf(m->id)).odendi());
    }

    // "Paid" written and its answer lost (the program killed in flight), the program started
    // again over the same pending file: the list showing the row paid settles the record, or the
    // undo makes it stale; then the payment taken back and made again is a new payment under a
    // new id (one movement in the ledger, the row paid), never the first one's answer replayed.
    void geriAlinanOdemeYenidenOdenir_data() {
        QTest::addColumn<bool>("listeOkunur");
        QTest::newRow("liste okunur") << true;
        QTest::newRow("yalnız geri alınır") << false;
    }
    void geriAlinanOdemeYenidenOdenir() {
        QFETCH(bool, listeOkunur);
        GeciciVeriKlasoru gecici;
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kSahip));
        MasrafIstemci &c = masrafIstemciProvider(*d.oturum);
        const std::optional<MasrafSatiri> m = ilk(c, QStringLiteral("odenecek"));
        QVERIFY(m);
        const qint64 hesap = bekle(c.formSecenekleri()).varsayilanHesap();
        const QString yol = QStringLiteral("/finans/masraflar/%1/odendi").arg(m->id);
        anahtar(d, Json{{"yaz_ve_dusur", true}, {"yol_oneki", yol.toStdString()}, {"kalan", 1}});
        const Json govde{{"hesap_id", hesap},
                         {"odeme_tarihi", DemoOturumu::testGunu().toString(Qt::ISODate).toStdString()},
                         {"odeme_yontemi", "havale"}};
        const QString kayitAnahtari = QStringLiteral("masraf:%1:odendi").arg(m->id);
        QString ilkKimlik;
        {
            MasrafYazici y(*d.oturum, MasrafYazici::Tur::odendi, m->id);
            QCOMPARE(bekle(y.gonder(govde)), MasrafYazici::Sonuc::belirsiz);
            ilkKimlik = *y.akis().islemId();
        }
        QCOMPARE(odemeHareketleri(d, m->id), 1);
        QCOMPARE(finBekleyenYazmalar(*d.oturum)->al(kayitAnahtari)->kimlik, ilkKimlik);

        if (listeOkunur) {
            MasrafSorgusu sorgu =
                MasrafSorgusu{}.kopya({.durum = QStringLiteral("odendi"), .q = m->aciklama, .limit = 200});
            auto izleme = masrafListeProvider(*d.oturum).izle(sorgu);
            QTRY_VERIFY(izleme.durum().deger.has_value() && !izleme.durum().yukleniyor);
            bool gorundu = false;
            for (const MasrafSatiri &r : izleme.durum().deger->satirlar)
                gorundu = gorundu || (r.id == m->id && r.odendi());
            QVERIFY(gorundu);
            QVERIFY(!finBekleyenYazmalar(*d.oturum)->al(kayitAnahtari));
        }
        MasrafYazici geri(*d.oturum, MasrafYazici::Tur::odenmedi, m->id);
        QCOMPARE(bekle(geri.gonder(Json::object())), MasrafYazici::Sonuc::kaydedildi);
        QCOMPARE(odemeHareketleri(d, m->id), 0);
        QVERIFY(!finBekleyenYazmalar(*d.oturum)->al(kayitAnahtari));

        MasrafYazici yeniden(*d.oturum, MasrafYazici::Tur::odendi, m->id);
        QVERIFY(!yeniden.oncekiOturumdan());
        QCOMPARE(bekle(yeniden.gonder(govde)), MasrafYazici::Sonuc::kaydedildi);
        QVERIFY(*yeniden.akis().islemId() != ilkKimlik);
        QCOMPARE(odemeHareketleri(d, m->id), 1);
        QVERIFY(bekle(c.getirMasraf(m->id)).odendi());
    }

    // A new expense with a PDF as a multipart form: once per key, paid from an account (its
    // movement written), its document served back; a file the client would refuse is refused.
    void belgeliKayit() {
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kFinans));
        MasrafIstemci &c = masrafIstemciProvider(*d.oturum);
        const qint64 hesap = bekle(c.formSecenekleri()).varsayilanHesap();
        MasrafTaslagi t = taslak(QStringLiteral("Belgeli deneme"));
        t.odendi = true;
        t.odemeTarihi = DemoOturumu::testGunu();
        t.hesapId = hesap;
        t.istekAnahtari = QStringLiteral("dsk-test-belge");
        const MasrafBelgesi pdf{.ad = QStringLiteral("fatura.pdf"), .baytlar = "%PDF-1.4\n%deneme\n"};
        bekle(c.kaydet(0, t, pdf, QStringLiteral("k-1")));
        bekle(c.kaydet(0, t, pdf, QStringLiteral("k-2")));
        const MasrafListesi l =
            bekle(c.liste(MasrafSorgusu{}.kopya({.q = QStringLiteral("Belgeli deneme")})));
        QCOMPARE(l.satirlar.size(), 1);
        const MasrafSatiri &m = l.satirlar.front();
        QVERIFY(m.belgeVar);
        QCOMPARE(m.belgeAdi, QStringLiteral("fatura.pdf"));
        QCOMPARE(m.tutar, 240.0);
        QCOMPARE(odemeHareketleri(d, m.id), 1);
        const FinDosya geri = bekle(c.belge(m.id));
        QCOMPARE(geri.baytlar, pdf.baytlar);
        QCOMPARE(geri.ad, QStringLiteral("fatura.pdf"));
        QCOMPARE(geri.icerikTuru, QStringLiteral("application/pdf"));
        // The same key with another document is another write.
        const auto cakisma = istisna<FinHata>(
            bekle(hatasi(c.kaydet(0, t, MasrafBelgesi{.ad = QStringLiteral("b.pdf"), .baytlar = "%PDF-2"},
                                  QStringLiteral("k-3")))));
        QVERIFY(cakisma);
        QCOMPARE(cakisma->kod(), std::optional<int>(409));
        // A "PDF" that is none.
        t.istekAnahtari = QStringLiteral("dsk-test-sahte");
        const auto sahte = istisna<FinHata>(bekle(hatasi(c.kaydet(
            0, t, MasrafBelgesi{.ad = QStringLiteral("x.pdf"), .baytlar = "MZ..."}, QStringLiteral("k-4")))));
        QVERIFY(sahte);
        QCOMPARE(sahte->kod(), std::optional<int>(422));
        QVERIFY(sahte->hatalar().contains(
            {QStringLiteral("belge"), QStringLiteral("Belge JPG, PNG, WEBP veya PDF olmalı.")}));
        // A generated document is drawn when asked for; removing it leaves none.
        const MasrafListesi hepsi = bekle(c.liste(MasrafSorgusu{}.kopya({.limit = 200})));
        const auto belgeli =
            std::find_if(hepsi.satirlar.cbegin(), hepsi.satirlar.cend(),
                         [](const MasrafSatiri &x) { return x.belgeVar && x.belgeAdi.endsWith(u".pdf"); });
        QVERIFY(belgeli != hepsi.satirlar.cend());
        QVERIFY(bekle(c.belge(belgeli->id)).baytlar.startsWith("%PDF"));
        bekle(c.belgeSil(belgeli->id, QStringLiteral("bs-1")));
        QVERIFY(!bekle(c.getirMasraf(belgeli->id)).belgeVar);
        QVERIFY(bekle(hatasi(c.belge(belgeli->id))));
        // A formula in a description is exported as text.
        MasrafTaslagi formul = taslak(QStringLiteral("=HYPERLINK(\"x\")"));
        formul.istekAnahtari = QStringLiteral("dsk-test-formul");
        bekle(c.kaydet(0, formul, std::nullopt, QStringLiteral("k-5")));
        const FinDosya csv = bekle(c.disaAktar(MasrafSorgusu{}.kopya({.q = QStringLiteral("hyper")})));
        QVERIFY(csv.baytlar.contains("\"'=HYPERLINK(\"\"x\"\")\""));
    }

    void kalemlerVeTekrarlar() {
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kSahip));
        MasrafIstemci &c = masrafIstemciProvider(*d.oturum);
        const MasrafKalemi yeni = bekle(c.kalemEkle(QStringLiteral(" Otopark "), QStringLiteral("k-1")));
        QVERIFY(yeni.id > 0);
        QCOMPARE(yeni.ad, QStringLiteral("Otopark"));
        QVERIFY(bekle(hatasi(c.kalemEkle(QStringLiteral("otopark"), QStringLiteral("k-2")))));
        bekle(c.kalemGuncelle(yeni.id, QStringLiteral("Otopark ve Köprü"), QStringLiteral("k-3")));
        QCOMPARE(bekle(c.kalemSil(1, QStringLiteral("k-4"))),
                 QStringLiteral("Kalem kullanıldığı için silinmedi, pasife alındı."));
        const QList<MasrafKalemi> l = bekle(c.kalemler());
        QVERIFY(
            std::any_of(l.cbegin(), l.cend(), [](const MasrafKalemi &k) { return k.id == 1 && !k.aktif; }));
        QVERIFY(std::any_of(l.cbegin(), l.cend(), [&](const MasrafKalemi &k) {
            return k.id == yeni.id && k.ad == u"Otopark ve Köprü";
        }));
        QCOMPARE(bekle(c.kalemSil(yeni.id, QStringLiteral("k-5"))), QStringLiteral("Kalem silindi"));

        // A monthly template from three months back makes its periods, once per request id.
        const MasrafTekrarTaslagi t{.ad = QStringLiteral("Depo kirası 2"),
                                    .kalemId = 1,
                                    .tutar = 5000,
                                    .kdvOrani = 20,
                                    .baslangic = DemoOturumu::testGunu().addMonths(-3),
                                    .vadeGun = 5};
        const qsizetype once = bekle(c.tekrarlar()).tekrarlar.size();
        bekle(c.tekrarKaydet(t, QStringLiteral("t-1")));
        bekle(c.tekrarKaydet(t, QStringLiteral("t-1")));
        const MasrafTekrarListesi tl = bekle(c.tekrarlar());
        QCOMPARE(tl.tekrarlar.size(), once + 1);
        const MasrafTekrari &yeniT = tl.tekrarlar.back();
        QCOMPARE(yeniT.olusan, 4);
        QCOMPARE(yeniT.vadeGun, std::optional<qint64>(5));
        const MasrafListesi olusan = bekle(c.liste(MasrafSorgusu{}.kopya({.tekrarId = yeniT.id})));
        QCOMPARE(olusan.satirlar.size(), 4);
        QVERIFY(!olusan.satirlar.front().odendi());
        bekle(c.tekrarDurum(yeniT.id, false, QStringLiteral("d-1")));
        QVERIFY(!bekle(c.tekrarlar()).tekrarlar.back().aktif);
        bekle(c.tekrarDurum(yeniT.id, true, QStringLiteral("d-2")));
        QVERIFY(bekle(c.tekrarlar()).tekrarlar.back().aktif);
        bekle(c.tekrarDuzenle(yeniT.id, QStringLiteral("Depo"), QString(), 5500, QStringLiteral("e-1")));
        QCOMPARE(bekle(c.tekrarlar()).tekrarlar.back().tutar, 5500.0);
        bekle(c.tekrarSil(yeniT.id, QStringLiteral("s-1")));
        QCOMPARE(bekle(c.tekrarlar()).tekrarlar.size(), once);
    }

    // The viewer reads and is refused every write; the refusal joins the session's set.
    void izleyici() {
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(kIzleyici));
        MasrafIstemci &c = masrafIstemciProvider(*d.oturum);
        const MasrafListesi l = bekle(c.liste(MasrafSorgusu{}));
        QVERIFY(!l.izinler.value("edit", true));
        QVERIFY(bekle(c.formSecenekleri()).hesaplar.isEmpty());
        const auto h = istisna<FinHata>(bekle(hatasi(c.sil(l.satirlar.front().id, QStringLiteral("s")))));
        QVERIFY(h && h->yetkiReddi());
        QVERIFY(yetkiReddiProvider(*d.oturum).reddedildi(QStringLiteral("finance.delete")));
        QVERIFY(bekle(hatasi(c.tekrarDurum(1, false, QStringLiteral("d")))));
        QVERIFY(yetkiReddiProvider(*d.oturum).reddedildi(QStringLiteral("finance.edit")));
    }
};

} // namespace tst_masraf_demo

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_masraf_demo::TstMasrafDemo)
#include "tst_masraf_demo.moc"
