#include "app/ekranlar/cari/cari_form_mantigi.h"
#include "app/ekranlar/cari/cari_hata.h"
#include "app/ekranlar/cari/cari_istemci.h"
#include "app/ekranlar/cari/cari_saglayicilar.h"
#include "app/ekranlar/cari/cari_yetki.h"
#include "app/ekranlar/moduller.h"
#include "app/ekranlar/ortak/cari_kaynagi.h"
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "demo_sunucu/demo_sunucu.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/yakalanan_hata.h"

#include <QSignalSpy>
#include <QtTest>

#include <cmath>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_cari_demo {

namespace {

// The account client against the stand-in server, signed in as one of its users, with a
// session's container over the process's one.
struct DemoCariOrtami : DemoOturumu {
    explicit DemoCariOrtami(int cariSayisi = 0)
        : DemoOturumu([cariSayisi] {
              demo::DemoSunucuAyarlari a = sessizAyarlar();
              a.uretilenCariSayisi = cariSayisi;
              return a;
          }()) {}

    CariIstemci &istemci() { return cariIstemciProvider(*oturum); }
};

bool kurusEsit(double a, double b) {
    return std::fabs(a - b) < 0.011;
}

} // namespace

class TstCariDemo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Every read gives its record.
    void okumalar() {
        DemoCariOrtami o;
        QVERIFY(o.kur(1));
        CariIstemci &c = o.istemci();
        const CariListe liste = bekle(c.liste(CariSorgusu{}));
        QCOMPARE(liste.satirlar.size(), 25);
        QVERIFY(liste.toplam > 300);
        QCOMPARE(liste.sayfaSayisi, int((liste.toplam + 24) / 25));
        const CariOzet ozet = bekle(c.ozet());
        QCOMPARE(ozet.toplam, liste.toplam);
        QVERIFY(ozet.pasif > 0 && ozet.herIkisi > 0 && ozet.bakiyeVar);

        const CariDetay d = bekle(c.detay(201));
        QCOMPARE(d.gorunenAd(), QStringLiteral("Şahin Market"));
        QCOMPARE(d.unvan, QStringLiteral("Şahin Market Ltd. Şti."));
        QVERIFY(d.aktif);
        QVERIFY(d.bakiyeOzet);
        QVERIFY(!d.bankalar.isEmpty());
        QVERIFY(d.siniflandirma1 && !d.siniflandirma1->ad.isEmpty());

        const CariSerit s = bekle(c.serit(201));
        QCOMPARE(s.aylik.size(), 12);
        QVERIFY(s.bakiyeOzet);
        QVERIFY(kurusEsit(s.bakiyeOzet->bakiye, d.bakiyeOzet->bakiye));
        QVERIFY(s.faturaOzeti.satisAdet > 0);
        const CariYaslandirma &y = s.yaslandirma;
        QVERIFY(kurusEsit(y.gelmemis + y.g1_30 + y.g31_60 + y.g61_90 + y.g90Ustu + y.tarihsiz,
                          std::fabs(d.bakiyeOzet->bakiye)));

        QVERIFY(!bekle(c.faturalar(201, 1, QString())).satirlar.isEmpty());
        const auto gelen = bekle(c.faturalar(251, 1, QStringLiteral("gelen")));
        QVERIFY(!gelen.satirlar.isEmpty());
        for (const CariFatura &f : gelen.satirlar)
            QCOMPARE(f.yon, QStringLiteral("gelen"));
        QCOMPARE(bekle(c.teklifler(201, 1)).sayfaBoyutu, 20);
        QCOMPARE(bekle(c.formSecenekleri()).tipler.size(), 3);
        QVERIFY(bekle(c.formSecenekleri()).hesapYetkisi);
        QCOMPARE(bekle(c.siniflandirmalar()).tip2.size(), 3);
        QCOMPARE(bekle(c.hareketTurleri()).turler.size(), 4);
        const SilmeEngelleri e = bekle(c.silmeEngelleri(201));
        QVERIFY(e.engelVar());
        QVERIFY(!e.silinebilir);
        QVERIFY(bekle(c.acikFaturaOzeti({201, 202})).contains("toplam_adet"));
        QVERIFY(bekle(c.otomatikOdendiFirma()).contains("oto_odendi"));
        const MukellefBilgisi m = bekle(c.mukellefSorgu(QStringLiteral("  ") + d.vergiNo));
        QCOMPARE(m.unvan, d.unvan);

        const auto yok = istisna<CariHata>(bekle(hatasi(c.detay(999999))));
        QVERIFY(yok);
        QCOMPARE(yok->kind(), ApiErrorKind::notFound);
    }

    // What the detail says the balance is, the statement ends with and the list shows.
    void bakiyelerTutar() {
        DemoCariOrtami o;
        QVERIFY(o.kur(1));
        CariIstemci &c = o.istemci();
        const CariListe liste = bekle(c.liste(CariSorgusu{}.kopya({.limit = 50})));
        for (const CariSatiri &satir : liste.satirlar) {
            const CariDetay d = bekle(c.detay(satir.id));
            const CariEkstre e = bekle(c.ekstre(satir.id, 5000));
            QVERIFY(!e.kesildi);
            const double son = e.satirlar.isEmpty() ? 0.0 : e.satirlar.last().bakiye;
            QVERIFY2(kurusEsit(son, d.bakiyeOzet->bakiye), qPrintable(QString::number(satir.id)));
            QVERIFY(kurusEsit(satir.bakiye, d.bakiyeOzet->bakiye));
        }
        // A statement cut at its limit still ends on the balance, and says it was cut.
        const CariEkstre kisa = bekle(c.ekstre(201, 2));
        QCOMPARE(kisa.satirlar.size(), 2);
        QVERIFY(kisa.kesildi);
        QVERIFY(kurusEsit(kisa.satirlar.last().bakiye, kisa.bakiyeOzet->bakiye));
    }

    // The summary is the sum of the list.
    void ozetListeToplami() {
        DemoCariOrtami o;
        QVERIFY(o.kur(1));
        CariIstemci &c = o.istemci();
        const CariOzet ozet = bekle(c.ozet());
        double net = 0, alacak = 0, borc = 0;
        qint64 adet = 0;
        for (int sayfa = 1;; ++sayfa) {
            const CariListe l = bekle(c.liste(CariSorgusu{}.kopya({.limit = 100, .sayfa = sayfa})));
            for (const CariSatiri &s : l.satirlar) {
                net += s.bakiye;
                (s.bakiye >= 0 ? alacak : borc) += std::fabs(s.bakiye);
            }
            adet += l.satirlar.size();
            if (sayfa >= l.sayfaSayisi)
                break;
        }
        QCOMPARE(adet, ozet.toplam);
        QVERIFY2(std::fabs(net - ozet.net) < 0.05,
                 qPrintable(QStringLiteral("%1 / %2").arg(net).arg(ozet.net)));
        QVERIFY(std::fabs(alacak - ozet.alacak) < 0.05);
        QVERIFY(std::fabs(borc - ozet.borc) < 0.05);
        const auto sayi = [&](const char *tip, const char *durum) {
            return bekle(c.liste(CariSorgusu{}.kopya(
                             {.tip = QString::fromLatin1(tip), .durum = QString::fromLatin1(durum)})))
                .toplam;
        };
        QCOMPARE(sayi("musteri", "tumu"), ozet.musteri);
        QCOMPARE(sayi("tedarikci", "tumu"), ozet.tedarikci);
        QCOMPARE(sayi("her_ikisi", "tumu"), ozet.herIkisi);
        QCOMPARE(sayi("tumu", "pasif"), ozet.pasif);
        QCOMPARE(sayi("tumu", "aktif"), ozet.aktif);
        // The first card's second line splits the total: customers and suppliers each count the
        // accounts of both types too, so those are taken off once each.
        QVERIFY(ozet.herIkisi > 0);
        QCOMPARE((ozet.musteri - ozet.herIkisi) + (ozet.tedarikci - ozet.herIkisi) + ozet.herIkisi,
                 ozet.toplam);
    }

    void arama_data() {
        QTest::addColumn<QString>("q");
        QTest::addColumn<qint64>("id");
        QTest::newRow("büyük harf, işaretsiz") << "SAHIN MARKET" << qint64(201);
        QTest::newRow("kod") << "t-0002" << qint64(252);
        QTest::newRow("e-posta") << "info@sahinmarket" << qint64(201);
        QTest::newRow("ılgaz") << "ılgaz" << qint64(204);
    }
    void arama() {
        QFETCH(QString, q);
        QFETCH(qint64, id);
        DemoCariOrtami o;
        QVERIFY(o.kur(1));
        const CariListe l = bekle(o.istemci().liste(CariSorgusu{}.kopya({.q = q})));
        QVERIFY(!l.satirlar.isEmpty());
        QCOMPARE(l.satirlar.first().id, id);
        // Its tax number and telephone, typed another way, find it too.
        const CariDetay d = bekle(o.istemci().detay(id));
        QVERIFY(!bekle(o.istemci().liste(CariSorgusu{}.kopya({.q = d.vergiNo}))).satirlar.isEmpty());
        QString rakam = d.telefon;
        rakam.removeIf([](QChar ch) { return !ch.isDigit(); });
        const CariListe tel = bekle(o.istemci().liste(CariSorgusu{}.kopya({.q = rakam})));
        QVERIFY(std::any_of(tel.satirlar.begin(), tel.satirlar.end(),
                            [&](const CariSatiri &s) { return s.id == id; }));
    }

    // A user who may only look: reads work, the open-invoice summary is refused and the edit
    // right is hidden for the rest of the sign-in. A user without granular rights is refused
    // everything by the server, and the view right goes.
    void haklar() {
        DemoCariOrtami izleyici;
        QVERIFY(izleyici.kur(4));
        QCOMPARE(crYetki(*izleyici.oturum), (CariYetki{.goruntule = true}));
        QVERIFY(!bekle(izleyici.istemci().liste(CariSorgusu{})).satirlar.isEmpty());
        // The refused right was not held anyway: the rights do not change, so nothing redraws.
        QSignalSpy yetkiDegisti(&cariYetkiProvider(*izleyici.oturum), &CariYetkiNotifier::degisti);
        QVERIFY(yetkiDegisti.isValid());
        const auto h = istisna<CariHata>(bekle(hatasi(izleyici.istemci().acikFaturaOzeti({201}))));
        QVERIFY(h);
        QCOMPARE(h->message(), QStringLiteral("Bu işlem için yetkiniz yok."));
        QCOMPARE(yetkiReddiProvider(*izleyici.oturum).reddedilenler(),
                 QSet<QString>{QStringLiteral("customers.edit")});
        QCOMPARE(yetkiDegisti.size(), 0);

        DemoCariOrtami eski;
        QVERIFY(eski.kur(5));
        QCOMPARE(crYetki(*eski.oturum), (CariYetki{true, true, true, true}));
        QSignalSpy eskiDegisti(&cariYetkiProvider(*eski.oturum), &CariYetkiNotifier::degisti);
        auto &detaylar = cariDetayProvider(*eski.oturum);
        auto izleme = detaylar.izle(201);
        QTRY_VERIFY(!izleme.durum().yukleniyor);
        QCOMPARE(cariHataMetni(izleme.durum().hata), QStringLiteral("Bu işlem için yetkiniz yok."));
        QCOMPARE(crYetki(*eski.oturum),
                 (CariYetki{.goruntule = false, .ekle = true, .duzenle = true, .sil = true}));
        QCOMPARE(eskiDegisti.size(), 1);
    }

    // The stand-in saves accounts as the company's server does: a new one gets an id and a code
    // and shows in the list, an edit changes only the keys it sends, a code in use is a 409
    // without field errors, a bad IBAN a 422 filed under its row.
    void hesapKaydi() {
        DemoCariOrtami o;
        QVERIFY(o.kur(1));
        CariIstemci &c = o.istemci();
        CariFormDegerleri d = CariFormDegerleri::bos(QStringLiteral("tedarikci"));
        d.baslik = QStringLiteral("Kuzey Kırtasiye");
        d.riskLimiti = QStringLiteral("2.500");
        d.bankalar = {
            {QStringLiteral("Ziraat"), QStringLiteral("TR33 0006 1005 1978 6457 8413 26"), QString()}};
        d.iletisimKisileri = {{.adSoyad = QStringLiteral("Deniz Ak")}};
        const CariDetay yeni = bekle(c.kaydet(std::nullopt, cariKayitGovdesi(d)));
        QVERIFY(yeni.id > 0);
        QCOMPARE(yeni.tip, QStringLiteral("tedarikci"));
        QVERIFY(yeni.cariKodu.startsWith(u"T-"));
        QCOMPARE(yeni.riskLimiti, 2500.0);
        QCOMPARE(yeni.bankalar.size(), 1);
        QVERIFY(yeni.iletisimKisileri.value(0).id > 0);
        CariSorgusu sorgu;
        sorgu.q = QStringLiteral("kuzey kırtasiye");
        QCOMPARE(bekle(c.liste(sorgu)).satirlar.size(), 1);

        const CariDetay duzenlenen = bekle(
            c.kaydet(yeni.id, Json{{"baslik", "Kuzey Kırtasiye A.Ş."}, {"ad", "Kuzey Kırtasiye A.Ş."}}));
        QCOMPARE(duzenlenen.baslik, QStringLiteral("Kuzey Kırtasiye A.Ş."));
        QCOMPARE(duzenlenen.bankalar.size(), 1);
        QCOMPARE(duzenlenen.cariKodu, yeni.cariKodu);
        QCOMPARE(bekle(c.detay(yeni.id)).riskLimiti, 2500.0);

        const auto cakisma =
            istisna<CariHata>(bekle(hatasi(c.kaydet(yeni.id, Json{{"cari_kodu", "m-0001"}}))));
        QVERIFY(cakisma);
        QCOMPARE(cakisma->kod(), std::optional(409));
        QVERIFY(cakisma->hatalar().isEmpty());
        QCOMPARE(bekle(c.detay(yeni.id)).cariKodu, yeni.cariKodu);

        const auto iban = istisna<CariHata>(bekle(hatasi(c.kaydet(
            yeni.id, Json{{"bankalar",
                           Json::array({{{"banka_adi", "A"}, {"iban", "TR12"}, {"hesap_sahibi", ""}}})}}))));
        QVERIFY(iban);
        QCOMPARE(iban->kod(), std::optional(422));
        QCOMPARE(iban->hatalar().keys(), QStringList{"bankalar.0.iban"});
        QCOMPARE(bekle(c.detay(yeni.id)).bankalar.value(0).bankaAdi, QStringLiteral("Ziraat"));
    }

    // The taxpayer registry: a known number with all its data, one with a name only, an unknown
    // one empty; with e-invoicing off the lookup is refused with 424 and the options say so.
    void mukellef() {
        DemoCariOrtami o;
        QVERIFY(o.kur(1));
        CariIstemci &c = o.istemci();
        const MukellefBilgisi tam = bekle(c.mukellefSorgu(QStringLiteral("456 001 2345")));
        QCOMPARE(tam.baslik, QStringLiteral("Ege Ambalaj"));
        QCOMPARE(tam.vergiDairesi, QStringLiteral("Kordon"));
        const MukellefBilgisi yalnizUnvan = bekle(c.mukellefSorgu(QStringLiteral("3210098765")));
        QVERIFY(yalnizUnvan.baslik.isEmpty() && !yalnizUnvan.unvan.isEmpty());
        QVERIFY(bekle(c.mukellefSorgu(QStringLiteral("1111111111"))).bos());
        QVERIFY(bekle(c.formSecenekleri()).efaturaSorguAktif);

        o.sunucu.veri().belge(QStringLiteral("firma"))["efatura_aktif"] = false;
        const auto kapali = istisna<CariHata>(bekle(hatasi(c.mukellefSorgu(QStringLiteral("4560012345")))));
        QVERIFY(kapali);
        QCOMPARE(kapali->kod(), std::optional(424));
        QVERIFY(!bekle(c.formSecenekleri()).efaturaSorguAktif);
    }

    // What other modules look up of the accounts goes through the session's lookup, which the
    // account module's registration puts in place: active accounts only, at most as many as
    // asked for, and the taxpayer registry; without it the lookups say so.
    void digerModullereArama() {
        DemoCariOrtami o;
        QVERIFY(o.kur(1));
        const auto yok =
            istisna<ApiException>(bekle(hatasi(cariKaynagi(*o.oturum).ara(QStringLiteral("Şahin"), 5))));
        QVERIFY(yok && yok->message() == CariKaynagi::kYok);

        Kapsayici oturum(o.auth->kapsayici, nullptr);
        cariKaydi().oturumHizmetleri(oturum);
        const CariKaynagi &kaynak = cariKaynagi(oturum);
        const QList<CariAday> sahin = bekle(kaynak.ara(QStringLiteral("SAHIN MARKET"), 3));
        QVERIFY(!sahin.isEmpty() && sahin.size() <= 3);
        QCOMPARE(sahin.first(), (CariAday{.id = 201, .ad = QStringLiteral("Şahin Market")}));
        QCOMPARE(bekle(kaynak.ara(QString(), 4)).size(), 4);
        const CariListe pasifler =
            bekle(o.istemci().liste(CariSorgusu{}.kopya({.durum = QStringLiteral("pasif")})));
        QVERIFY(!pasifler.satirlar.isEmpty());
        const CariSatiri &pasif = pasifler.satirlar.first();
        for (const CariAday &a : bekle(kaynak.ara(pasif.ad(), 10)))
            QVERIFY(a.id != pasif.id);
        QCOMPARE(bekle(kaynak.mukellef(QStringLiteral("456 001 2345"))).baslik,
                 QStringLiteral("Ege Ambalaj"));
    }

    void cokCari() {
        DemoCariOrtami o(10000);
        QVERIFY(o.kur(1));
        const CariListe l = bekle(o.istemci().liste(CariSorgusu{}.kopya({.limit = 100, .sayfa = 100})));
        QCOMPARE(l.toplam, 10000);
        QCOMPARE(l.sayfaSayisi, 100);
        QCOMPARE(l.satirlar.size(), 100);
        QCOMPARE(bekle(o.istemci().ozet()).toplam, 10000);
    }
};

} // namespace tst_cari_demo

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_cari_demo::TstCariDemo)
#include "tst_cari_demo.moc"
