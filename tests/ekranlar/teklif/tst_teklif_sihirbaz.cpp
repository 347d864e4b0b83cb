// The new-quote wizard against the stand-in: a preset customer's data (name, the single address
// chosen, the contacts left to choose), the create body, "Önce müşteri (cari) seçin." without a
// customer, a create whose answer was lost: fields stay as sent and "Tekrar dene" sends the same
// key, which gives the first quote back; another customer is another key; the page and the box.
#include "app/ekranlar/teklif/sihirbaz/teklif_sihirbaz_denetleyici.h"
#include "app/ekranlar/teklif/sihirbaz/teklif_sihirbazi.h"
#include "app/ekranlar/teklif/teklif_istemci.h"
#include "app/ekranlar/teklif/teklif_rotalari.h"
#include "app/ekranlar/teklif/tkl_cari_arama.h"
#include "app/kit/dpx_dugme.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"

#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_teklif_sihirbaz {

namespace {

constexpr qint64 kHazirlayici = 9;
constexpr qint64 kIzleyici = 10;

void dusur(DemoOturumu &o) {
    demo::DemoAnahtari a;
    a.deger = 1;
    a.yolOneki = QStringLiteral("/teklif/belgeler");
    a.kalan = 1;
    o.sunucu.anahtarlar().yazVeDusur = a;
}

bool veriGeldi(TeklifSihirbazDenetleyici &d) {
    return QTest::qWaitFor([&] { return d.veri().has_value() && !d.yukleniyor(); }, 5000);
}

} // namespace

class TstTeklifSihirbaz : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void veriVeGovde() {
        DemoOturumu o(DemoOturumu::ogleAyarlari());
        QVERIFY(o.kur(kHazirlayici));
        TeklifSihirbazDenetleyici d(*o.oturum, 201);
        QCOMPARE(d.cari()->ad, QStringLiteral("Cari #201"));
        bekle(d.veriGetir());
        QVERIFY(veriGeldi(d));
        QCOMPARE(d.cari()->ad, QStringLiteral("Şahin Market"));
        QCOMPARE(d.cariMetni(), QStringLiteral("Şahin Market"));
        QCOMPARE(d.kisiId(), 0); // two contacts: none chosen
        QCOMPARE(d.adresId(), d.veri()->adresler.size() == 1 ? d.veri()->adresler.first().id : 0);
        d.kisiSec(d.veri()->kisiler.first().id);
        d.kisiSec(d.veri()->kisiler.first().id); // the chosen card again clears it
        QCOMPARE(d.kisiId(), 0);
        d.baslikAyarla(QStringLiteral("  Yıllık bakım  "));
        const Json g = d.govde();
        QCOMPARE(g.value("cari_id", 0), 201);
        QVERIFY(!g.contains("cari_kisi_id"));
        QCOMPARE(g.value("teklif_baslik", ""), "Yıllık bakım");
        QCOMPARE(g.value("ic_not", "x"), "");
        QCOMPARE(g.value("belge_turu", ""), d.veri()->belgeTurleri.first().first.toStdString());
        // Typing over the chosen customer lets it go.
        d.cariMetniDegisti(QStringLiteral("Şahin Marke"));
        QVERIFY(!d.cari());
        QVERIFY(!bekle(d.olustur()));
        QCOMPARE(d.hata()->message(), TeklifSihirbazDenetleyici::kCariYok);
    }

    // Lost after the stand-in made it: the fields stay as sent, "Tekrar dene" gives the first quote
    // back flagged as a duplicate; a definite answer then lets a new attempt make a new quote.
    void belirsizOlusturma() {
        DemoOturumu o(DemoOturumu::ogleAyarlari());
        QVERIFY(o.kur(kHazirlayici));
        TeklifSihirbazDenetleyici d(*o.oturum, 0);
        d.cariSec({201, QStringLiteral("Şahin Market")});
        QVERIFY(veriGeldi(d));
        d.baslikAyarla(QStringLiteral("Deneme"));
        const QString niyet = d.niyet();
        QVERIFY(niyet.startsWith(QStringLiteral("sihirbaz:")) && niyet.endsWith(QStringLiteral(":201")));
        dusur(o);
        QVERIFY(!bekle(d.olustur()));
        QVERIFY(d.belirsiz());
        QVERIFY(d.hata() && d.hata()->belirsiz());
        const QString anahtar = *d.akis().islemId();
        // Nothing changes while it is open.
        d.baslikAyarla(QStringLiteral("Başka"));
        d.cariSec({202, QStringLiteral("Başka Cari")});
        d.turSec(QStringLiteral("hizmet_teklifi"));
        QCOMPARE(d.govde().value("teklif_baslik", ""), "Deneme");
        QCOMPARE(d.cari()->cariId, 201);
        const std::optional<TeklifYeniBelge> b = bekle(d.olustur());
        QVERIFY(b && b->mukerrer);
        QVERIFY(!d.belirsiz());
        // The key that went both times.
        QCOMPARE(*d.akis().islemId(), anahtar);
        const std::optional<TeklifYeniBelge> ucuncu = bekle(d.olustur());
        QVERIFY(ucuncu && !ucuncu->mukerrer);
        QCOMPARE(ucuncu->id, b->id + 1);
    }

    // A quote made in the wizard opens in the editor with its title, its date and the end of its
    // validity, under the keys the editor reads.
    void olusanBelgeBaslikliAcilir() {
        DemoOturumu o(DemoOturumu::ogleAyarlari());
        QVERIFY(o.kur(kHazirlayici));
        TeklifSihirbazDenetleyici d(*o.oturum, 0);
        d.cariSec({201, QStringLiteral("Şahin Market")});
        QVERIFY(veriGeldi(d));
        d.baslikAyarla(QStringLiteral("Yıllık bakım teklifi"));
        const std::optional<TeklifYeniBelge> b = bekle(d.olustur());
        QVERIFY(b);
        const Json detay =
            bekle(teklifIstemciProvider(*o.oturum).getir(QStringLiteral("/teklif/belgeler/%1").arg(b->id)));
        // The envelope's data, where the module's transport keeps it.
        const Json &veri = detay.contains("data") ? detay.at("data") : detay;
        QVERIFY2(veri.is_object() && veri.contains("belge"), detay.dump().substr(0, 300).c_str());
        const Json &belge = veri.at("belge");
        QCOMPARE(belge.value("teklif_baslik", ""), "Yıllık bakım teklifi");
        QCOMPARE(belge.value("tarih", ""), demo::demoBugun().toString(Qt::ISODate).toStdString());
        QCOMPARE(belge.value("gecerlilik_bitis", ""),
                 demo::demoBugun().addDays(15).toString(Qt::ISODate).toStdString());
    }

    void sayfaVeKutu_data() {
        QTest::addColumn<qint64>("kullanici");
        QTest::addColumn<bool>("olusturabilir");
        QTest::newRow("hazırlayıcı") << kHazirlayici << true;
        QTest::newRow("izleyici") << kIzleyici << false;
    }
    void sayfaVeKutu() {
        QFETCH(qint64, kullanici);
        QFETCH(bool, olusturabilir);
        DemoOturumu o(DemoOturumu::ogleAyarlari());
        QVERIFY(o.kur(kullanici));
        const EkranKurucu kurucu =
            teklifEkraniUret(RotaParcalari::ayristir(QStringLiteral("/teklif/yeni?cari_id=201")));
        std::unique_ptr<QWidget> w(kurucu.kur(*o.oturum, nullptr));
        auto *sayfa = qobject_cast<TeklifYeniEkrani *>(w.get());
        QVERIFY(sayfa);
        sayfa->resize(1100, 700);
        sayfa->show();
        TeklifSihirbazi *s = sayfa->sihirbaz();
        if (olusturabilir) {
            QVERIFY(veriGeldi(*s->denetleyici()));
            QVERIFY(QTest::qWaitFor([&] { return s->cariArama()->metin() == u"Şahin Market"; }, 2000));
        }
        QCOMPARE(s->olusturDugmesi()->isEnabled(), olusturabilir);
        QCOMPARE(s->olusturDugmesi()->etiket(), QStringLiteral("Oluştur ve düzenle"));
    }
};

} // namespace tst_teklif_sihirbaz

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_teklif_sihirbaz::TstTeklifSihirbaz)
#include "tst_teklif_sihirbaz.moc"
