// The invoice client against the stand-in: every read answers from the Turkish demo data, a clerk
// cannot delete, a write dropped after it ran and sent again under its id changes once, and the
// old-server switch gives the older shapes.
#include "app/ekranlar/fatura/fat_detay.h"
#include "app/ekranlar/fatura/fat_hata.h"
#include "app/ekranlar/fatura/fat_istemci.h"
#include "app/ekranlar/fatura/fat_kuyruk.h"
#include "app/ekranlar/fatura/fat_liste_sorgusu.h"
#include "app/ekranlar/fatura/fat_ozet.h"
#include "app/ekranlar/fatura/fat_sonuclar.h"
#include "app/ekranlar/fatura/fat_veri.h"
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/yakalanan_hata.h"

#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_fatura_demo {

namespace {

constexpr qint64 kSahip = 1;
constexpr qint64 kKatip = 7; // muhasebe@tarvix.local: everything but "invoices.delete"

FatListeSorgusu tumu(const char *yon) {
    FatListeSorgusu s = FatListeSorgusu::rotadan(QString::fromLatin1(yon), {});
    s.donem = QStringLiteral("tumu");
    return s;
}

// The first row of a direction that passes the test.
std::optional<FatSatir> ilk(FatIstemci &istemci, const char *yon,
                            const std::function<bool(const FatSatir &)> &uyar) {
    const FatSayfa s = bekle(istemci.liste(tumu(yon), 200));
    for (const FatSatir &r : s.satirlar)
        if (uyar(r))
            return r;
    return std::nullopt;
}

} // namespace

class TstFaturaDemo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void okumalar() {
        DemoOturumu o;
        QVERIFY(o.kur(kSahip));
        FatIstemci &istemci = fatIstemciProvider(*o.oturum);
        const FatSayfa giden = bekle(istemci.liste(tumu("giden"), 200));
        const FatSayfa gelen = bekle(istemci.liste(tumu("gelen"), 200));
        QCOMPARE(giden.toplam + gelen.toplam, 400);
        QVERIFY(giden.sayfaSayisiVar && giden.toplamlar && giden.sayaclarVar);
        QVERIFY(giden.toplamlar->para.size() >= 2);
        QVERIFY(istemci.f1Canli());
        QVERIFY(giden.izinler.sil.value_or(false));
        QSet<QString> durumlar, onaylar, kaynaklar;
        for (const FatSayfa *s : {&giden, &gelen})
            for (const FatSatir &r : s->satirlar) {
                durumlar << r.durum.ton;
                kaynaklar << r.kaynak;
                if (r.onay)
                    onaylar << r.onay->durum;
            }
        QVERIFY(durumlar.size() >= 3);
        QCOMPARE(kaynaklar, (QSet<QString>{"MANUAL", "INTEGRATION"}));
        QCOMPARE(onaylar.size(), 3);

        const FatDetay d = bekle(istemci.detay(giden.satirlar.first().id));
        QVERIFY(d.yeniBicim);
        QCOMPARE(d.faturaNo, giden.satirlar.first().faturaNo);
        QVERIFY(!d.kalemler.isEmpty() && !d.tutarlar.kdvDokumu.isEmpty());
        QVERIFY(bekle(istemci.ozet()).paraVar);
        const FatSecenekler sec = bekle(istemci.secenekler());
        QCOMPARE(sec.surum, 1);
        QCOMPARE(sec.tipler.size(), 4); // the filter bar's lists come from the server
        QCOMPARE(sec.durumlar.last().kod, QStringLiteral("MANUEL"));
        QVERIFY(sec.entegrasyon.kontorDestegi);
        QVERIFY(bekle(istemci.kontor(true)).kalan);
        QVERIFY(!bekle(istemci.cariAra(QStringLiteral("Şahin"))).isEmpty());
        QVERIFY(!bekle(istemci.irsaliye(1, QStringLiteral("giden"))).irsaliyeler.isEmpty());
        QVERIFY(bekle(istemci.kuyrukSayac()).acik > 0);
        QCOMPARE(bekle(istemci.kuyruk(QStringLiteral("tumu"), 1)).kayitlar.size(), 12);
        QVERIFY(!bekle(istemci.kuyrukDetay(1)).kalemler.isEmpty());
        const FatOnaylarim onaylarim = bekle(istemci.onaylarim());
        QVERIFY(!onaylarim.gorevler.isEmpty());
        QVERIFY(bekle(istemci.onaySayac()) > 0);
        // The detail's GİB deadline and the approval box say the same (never "8 gün kaldı" beside
        // "süresi doldu"), and a deadline that passed is past in both.
        for (const FatOnayGorevi &g : onaylarim.gorevler) {
            const FatDetay od = bekle(istemci.detay(g.faturaId));
            QVERIFY(od.onay);
            QCOMPARE(od.onay->gibYanit, g.gibYanit);
            if (g.gibYanit.suresiDoldu)
                QVERIFY(!g.gibYanit.kalanGun);
        }

        // Documents: a drawn PDF, e-Arşiv only as PDF, a stored ZIP naming what it lacks.
        const auto eFatura =
            ilk(istemci, "giden", [](const FatSatir &r) { return r.senaryo == u"TEMELFATURA"; });
        const auto eArsiv =
            ilk(istemci, "giden", [](const FatSatir &r) { return r.senaryo == u"EARSIVFATURA"; });
        QVERIFY(eFatura && eArsiv);
        const FatDosya pdf = bekle(istemci.belge(eFatura->id, QStringLiteral("pdf")));
        QVERIFY(pdf.baytlar.startsWith("%PDF"));
        QCOMPARE(pdf.ad, eFatura->faturaNo + QStringLiteral(".pdf"));
        QVERIFY(!pdf.anahtar().isEmpty());
        QVERIFY(bekle(istemci.belge(eFatura->id, QStringLiteral("ubl"))).baytlar.contains("<Invoice"));
        const auto yok = istisna<FatHata>(bekle(hatasi(istemci.belge(eArsiv->id, QStringLiteral("xml")))));
        QVERIFY(yok && yok->belgeYok());
        QCOMPARE(yok->alternatifler(), (QStringList{"pdf", "csv"}));
        const FatDosya zip = bekle(istemci.topluIndir({eFatura->id, eArsiv->id}, QStringLiteral("xml")));
        QVERIFY(zip.baytlar.startsWith("PK\x03\x04"));
        QVERIFY(zip.baytlar.contains("_eksik.txt"));
        QCOMPARE(zip.eksik(), 1);
        QCOMPARE(zip.eksikIdler(), QList<qint64>{eArsiv->id});
    }

    // The clerk may write notes but not delete: the stand-in refuses with 403 naming the right,
    // and the refused set keeps it for the rest of the sign-in.
    void katipSilemez() {
        DemoOturumu o;
        QVERIFY(o.kur(kKatip));
        FatIstemci &istemci = fatIstemciProvider(*o.oturum);
        const auto manuel = ilk(istemci, "giden", [](const FatSatir &r) { return r.manuel(); });
        QVERIFY(manuel);
        const auto ret = istisna<FatHata>(bekle(hatasi(istemci.sil(manuel->id, fatIstekKimligi()))));
        QVERIFY(ret);
        QCOMPARE(ret->kod(), std::optional<int>(403));
        QCOMPARE(ret->yetenek(), QStringLiteral("invoices.delete"));
        QCOMPARE(ret->message(), QStringLiteral("Fatura silme yetkiniz yok (Faturalar › Sil)."));
        QVERIFY(yetkiReddiProvider(*o.oturum).reddedildi(QStringLiteral("invoices.delete")));
        QVERIFY(!bekle(istemci.liste(tumu("giden"), 1)).izinler.sil.value_or(true));
        bekle(istemci.notKaydet(manuel->id, QStringLiteral("Katip notu"), fatIstekKimligi()));
        QCOMPARE(bekle(istemci.detay(manuel->id)).notlar, QStringLiteral("Katip notu"));
        const auto toplu = istisna<FatHata>(bekle(hatasi(istemci.topluSil({manuel->id}, fatIstekKimligi()))));
        QVERIFY(toplu && toplu->kod() == 403);
        QCOMPARE(bekle(istemci.detay(manuel->id)).id, manuel->id);

        DemoOturumu sahip;
        QVERIFY(sahip.kur(kSahip));
        FatIstemci &yetkili = fatIstemciProvider(*sahip.oturum);
        // An invoice marked paid in the accounts stays (409); the first one free of that goes.
        qint64 silinen = 0;
        for (const FatSatir &r : bekle(yetkili.liste(tumu("giden"), 200)).satirlar) {
            if (!r.manuel())
                continue;
            const auto sonuc = bekle(hatasi(yetkili.sil(r.id, fatIstekKimligi())));
            if (!sonuc) {
                silinen = r.id;
                break;
            }
            QCOMPARE(istisna<FatHata>(sonuc)->sunucuKodu(), QStringLiteral("bagli_odeme_var"));
        }
        QVERIFY(silinen > 0);
        QVERIFY(istisna<FatHata>(bekle(hatasi(yetkili.detay(silinen))))->bulunamadi());
    }

    // The stand-in answers its lists from an index of the invoices: a write shows in the next page
    // at once (a note in its row, a deleted invoice gone from the rows and the count), and an order
    // asked for holds over the whole list.
    void listeYazmayiHemenGosterir() {
        DemoOturumu o;
        QVERIFY(o.kur(kSahip));
        FatIstemci &istemci = fatIstemciProvider(*o.oturum);
        const FatSayfa once = bekle(istemci.liste(tumu("giden"), 200));
        const FatSatir ilkSatir = once.satirlar.first();
        bekle(istemci.notKaydet(ilkSatir.id, QStringLiteral("Dizin notu"), fatIstekKimligi()));
        QCOMPARE(bekle(istemci.liste(tumu("giden"), 200)).satirlar.first().notlar,
                 QStringLiteral("Dizin notu"));
        qint64 silinen = 0;
        for (const FatSatir &r : once.satirlar)
            if (r.manuel() && !bekle(hatasi(istemci.sil(r.id, fatIstekKimligi())))) {
                silinen = r.id;
                break;
            }
        QVERIFY(silinen > 0);
        const FatSayfa sonra = bekle(istemci.liste(tumu("giden"), 200));
        QCOMPARE(sonra.toplam, once.toplam - 1);
        QVERIFY(std::none_of(sonra.satirlar.cbegin(), sonra.satirlar.cend(),
                             [silinen](const FatSatir &r) { return r.id == silinen; }));

        FatListeSorgusu tarihle = tumu("giden");
        tarihle.siralama = QStringLiteral("tarih_artan");
        const FatSayfa sirali = bekle(istemci.liste(tarihle, 200));
        QCOMPARE(sirali.toplam, sonra.toplam);
        for (qsizetype i = 1; i < sirali.satirlar.size(); ++i) {
            const FatSatir &a = sirali.satirlar.at(i - 1), &b = sirali.satirlar.at(i);
            QVERIFY(a.tarih <= b.tarih);
        }
    }

    // A note written but its answer dropped is uncertain; sent again with the same id the server
    // gives the first answer back and the note's version moved once.
    void yazVeDusurBirDegisiklik() {
        DemoOturumu o;
        QVERIFY(o.kur(kSahip));
        FatIstemci &istemci = fatIstemciProvider(*o.oturum);
        const qint64 id = bekle(istemci.liste(tumu("gelen"), 1)).satirlar.first().id;
        const auto surum = [&] {
            return bekle(istemci.getir(QStringLiteral("/faturalar/%1").arg(id)))["surum"];
        };
        const Json once = surum();
        demo::DemoAnahtari dusur;
        dusur.deger = 1;
        dusur.yolOneki = QStringLiteral("/faturalar/%1/not").arg(id);
        dusur.kalan = 1;
        o.sunucu.anahtarlar().yazVeDusur = dusur;
        const QString kimlik = fatIstekKimligi();
        const auto kayip =
            istisna<FatHata>(bekle(hatasi(istemci.notKaydet(id, QStringLiteral("Tek not"), kimlik))));
        QVERIFY(kayip && kayip->belirsiz());
        const FatNotSonucu tekrar = bekle(istemci.notKaydet(id, QStringLiteral("Tek not"), kimlik));
        QVERIFY(tekrar.tekrar);
        QCOMPARE(surum(), Json(std::to_string(std::stoll(once.get<std::string>()) + 1)));
        const auto cakisma =
            istisna<FatHata>(bekle(hatasi(istemci.notKaydet(id, QStringLiteral("Başka"), kimlik))));
        QVERIFY(cakisma && cakisma->sunucuKodu() == u"istek_kimligi_cakisma");
    }

    void eskiSunucu() {
        demo::DemoSunucuAyarlari ayar = DemoOturumu::sessizAyarlar();
        ayar.faturaEskiSunucu = true;
        DemoOturumu o(ayar);
        QVERIFY(o.kur(kSahip));
        FatIstemci &istemci = fatIstemciProvider(*o.oturum);
        const FatSayfa s = bekle(istemci.liste(tumu("giden"), 20));
        QVERIFY(!s.satirlar.isEmpty());
        QVERIFY(!s.sayfaSayisiVar && !s.toplamlar);
        QVERIFY(!s.satirlar.first().yeniBicim);
        QVERIFY(!s.satirlar.first().faturaNo.isEmpty());
        QVERIFY(!bekle(istemci.detay(s.satirlar.first().id)).yeniBicim);
        QVERIFY(!bekle(istemci.ozet()).paraVar);
        QVERIFY(!istemci.f1Canli());
        const auto sec = istisna<FatHata>(bekle(hatasi(istemci.secenekler())));
        QVERIFY(sec && sec->etkinDegil());
    }
};

} // namespace tst_fatura_demo

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_fatura_demo::TstFaturaDemo)
#include "tst_fatura_demo.moc"
