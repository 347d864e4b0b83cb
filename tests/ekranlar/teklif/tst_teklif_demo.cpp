// The quote client against the stand-in: the reads answer from its Turkish quotes, a creation or
// a new line whose answer was dropped after it ran is made once when sent again under its key, a
// locked quote refuses edits, and the viewer's and preparer's forbidden writes are refused.
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/core/tokensiz_istemci.h"
#include "app/ekranlar/teklif/editor/tkl_editor_denetcisi.h"
#include "app/ekranlar/teklif/izgara/tkl_gorsel.h"
#include "app/ekranlar/teklif/katalog/teklif_katalog.h"
#include "app/ekranlar/teklif/teklif_hata.h"
#include "app/ekranlar/teklif/teklif_istemci.h"
#include "app/ekranlar/teklif/tkl_anahtar_defteri.h"
#include "app/ekranlar/teklif/tkl_detay.h"
#include "app/ekranlar/teklif/tkl_sihirbaz.h"
#include "app/ekranlar/teklif/tkl_yardim.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/yakalanan_hata.h"

#include <QBuffer>
#include <QImage>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_teklif_demo {

namespace {

constexpr qint64 kSahip = 1;
constexpr qint64 kHazirlayici = 9; // teklif@tarvix.local: view, create, edit, send
constexpr qint64 kIzleyici = 10;   // teklifizleyici@tarvix.local: view only

void dusur(DemoOturumu &o, const char *onek) {
    demo::DemoAnahtari a;
    a.deger = 1;
    a.yolOneki = QString::fromLatin1(onek);
    a.kalan = 1;
    o.sunucu.anahtarlar().yazVeDusur = a;
}

QCoro::Task<TeklifYeniBelge> olusturGorevi(TeklifIstemci *c, QString anahtar) {
    Json alanlar{{"cari_id", 201}, {"baslik", "Deneme teklifi"}};
    return c->olustur(std::move(alanlar), std::move(anahtar));
}

QCoro::Task<TeklifKalemSonucu> kalemGorevi(TeklifIstemci *c, qint64 id, QString anahtar) {
    Json govde{{"urun_adi", "Vida"}, {"miktar", 3}, {"fiyat", 12.5}, {"kdv_orani", 20}};
    return c->kalemEkle(id, std::move(govde), std::move(anahtar), {});
}

} // namespace

class TstTeklifDemo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The editor's controller over each form a line edit may be answered in (the saved line, only
    // the totals, the full list, all of them): it ends showing what a fresh read shows.
    void editorKalemYanitlari_data() {
        QTest::addColumn<QString>("bicim");
        QTest::newRow("hepsi") << QString();
        QTest::newRow("satır") << QStringLiteral("satir");
        QTest::newRow("toplam") << QStringLiteral("toplam");
        QTest::newRow("liste") << QStringLiteral("liste");
    }
    void editorKalemYanitlari() {
        QFETCH(QString, bicim);
        DemoOturumu o(DemoOturumu::ogleAyarlari());
        QVERIFY(o.kur(kSahip));
        TeklifIstemci &c = teklifIstemciProvider(*o.oturum);
        Json ac{{"kalem_yaniti", bicim.toStdString()}};
        bekle(c.yaz(QStringLiteral("/_demo/teklif"), ac));
        TklDenetciSahibi d(TeklifEditorDenetcisi::olustur(*o.oturum, 7001));
        bekle(d->yukle());
        QVERIFY(d->duzenlenebilir());
        std::optional<TeklifKalem> kalem;
        for (const TeklifKalem &k : d->detay()->kalemler)
            if (!kalem && !tklTutarsizTip(k.kalemTipi()))
                kalem = k;
        QVERIFY(kalem);
        const double yeni = kalem->fiyat() + 1;
        QVERIFY(bekle(d->kalemGuncelle(kalem->id(), Json{{"fiyat", yeni}})));
        QVERIFY(!d->hesaplaniyor());
        const TeklifDetay taze = bekle(c.detay(7001));
        QCOMPARE(d->detay()->hesap.para[0].toplam, taze.hesap.para[0].toplam);
        QCOMPARE(tklKalemIdleri(d->detay()->kalemler), tklKalemIdleri(taze.kalemler));
        for (const TeklifKalem &k : d->detay()->kalemler)
            if (k.id() == kalem->id())
                QCOMPARE(k.fiyat(), yeni);
        QVERIFY(d->sonHata().isEmpty());
    }

    // The catalogue search: both sources for the owner, each cut at 50 and flagged; a word
    // narrows it; the preparer without the warehouse right gets the catalogue and the flag.
    void katalog() {
        DemoOturumu o(DemoOturumu::ogleAyarlari());
        QVERIFY(o.kur(kSahip));
        TeklifIstemci &c = teklifIstemciProvider(*o.oturum);
        const TeklifKatalogSonucu hepsi = bekle(c.katalogAra(QString(), QStringLiteral("hepsi")));
        QSet<QString> kaynaklar;
        for (const TeklifKatalogOgesi &x : hepsi.ogeler)
            kaynaklar.insert(x.kaynak);
        QCOMPARE(kaynaklar, (QSet<QString>{QStringLiteral("katalog"), QStringLiteral("stok")}));
        QVERIFY(hepsi.kesildi);
        QVERIFY(!hepsi.stokAtlandi);
        const TeklifKatalogSonucu dar =
            bekle(c.katalogAra(QStringLiteral("barkod yazici"), QStringLiteral("katalog")));
        QVERIFY(!dar.ogeler.isEmpty());
        QVERIFY(!dar.kesildi);
        for (const TeklifKatalogOgesi &x : dar.ogeler) {
            QCOMPARE(x.kaynak, QStringLiteral("katalog"));
            QVERIFY2(x.ad.contains(QStringLiteral("Barkod Yazıcı")), qPrintable(x.ad));
            QVERIFY(x.fiyat > 0);
        }
        // A picked entry becomes a line showing its card's picture.
        TklDenetciSahibi d(TeklifEditorDenetcisi::olustur(*o.oturum, 7001));
        bekle(d->yukle());
        QVERIFY(bekle(d->kalemEkle(dar.ogeler.first().taslak())));
        const TeklifKalem &son = d->detay()->kalemler.last();
        QCOMPARE(son.urunAdi(), dar.ogeler.first().ad);
        QCOMPARE(son.gorselUrl(),
                 QStringLiteral("/demo/teklif-gorsel/") + dar.ogeler.first().kod + QStringLiteral(".png"));

        DemoOturumu h(DemoOturumu::ogleAyarlari());
        QVERIFY(h.kur(kHazirlayici));
        const TeklifKatalogSonucu s =
            bekle(teklifIstemciProvider(*h.oturum).katalogAra(QString(), QStringLiteral("stok")));
        QVERIFY(s.ogeler.isEmpty());
        QVERIFY(s.stokAtlandi);
    }

    // A line's picture: uploaded, served from the stand-in's own address as the line's relative
    // path and shown from there; removed; back to the card's automatic picture.
    void gorsel() {
        DemoOturumu o(DemoOturumu::ogleAyarlari());
        QVERIFY(o.kur(kSahip));
        TklDenetciSahibi d(TeklifEditorDenetcisi::olustur(*o.oturum, 7001));
        bekle(d->yukle());
        std::optional<TeklifKalem> kalem;
        for (const TeklifKalem &k : d->detay()->kalemler)
            if (!kalem && k.kalemTipi() == u"urun")
                kalem = k;
        QVERIFY(kalem);
        QImage resim(40, 20, QImage::Format_RGB32);
        resim.fill(Qt::darkGreen);
        QByteArray bayt;
        QBuffer t(&bayt);
        t.open(QIODevice::WriteOnly);
        resim.save(&t, "PNG");
        QVERIFY(bekle(d->gorsel(kalem->id(), QStringLiteral("yesil.png"), bayt, QString())));
        auto bul = [&] {
            for (const TeklifKalem &k : d->detay()->kalemler)
                if (k.id() == kalem->id())
                    return k;
            return TeklifKalem{};
        };
        const QString adres = bul().gorselUrl();
        QVERIFY2(adres.startsWith(QStringLiteral("/demo/teklif-gorsel/")), qPrintable(adres));
        TokensizIstemci tokensiz;
        TklGorselKaynagi kaynak(&tokensiz, o.sunucu.apiAdresi());
        QSignalSpy geldi(&kaynak, &TklGorselKaynagi::geldi);
        QVERIFY(kaynak.gorsel(adres).isNull());
        QVERIFY(geldi.wait(5000));
        const QImage gelen = kaynak.gorsel(adres);
        QCOMPARE(gelen.size(), QSize(60, 60));
        QCOMPARE(QColor(gelen.pixel(30, 30)), QColor(Qt::darkGreen));

        QVERIFY(bekle(d->gorsel(kalem->id(), QString(), std::nullopt, QStringLiteral("kaldir"))));
        QVERIFY(bul().gorselKaldirildi());
        QVERIFY(bul().gorselUrl().isEmpty());
        QVERIFY(bekle(d->gorsel(kalem->id(), QString(), std::nullopt, QStringLiteral("otomatik"))));
        QVERIFY(!bul().gorselKaldirildi());
        const QString oto = bul().gorselUrl();
        QVERIFY2(oto.startsWith(QStringLiteral("/demo/teklif-gorsel/")) && oto != adres, qPrintable(oto));
        QVERIFY(kaynak.gorsel(oto).isNull());
        QVERIFY(geldi.wait(5000));
        QVERIFY(!kaynak.gorsel(oto).isNull());
        // A renamed file of another kind is refused by the server too.
        QVERIFY(
            !bekle(d->gorsel(kalem->id(), QStringLiteral("sahte.png"), QByteArray("GIF89a...."), QString())));
    }

    void okumalar() {
        DemoOturumu o(DemoOturumu::ogleAyarlari());
        QVERIFY(o.kur(kSahip));
        TeklifIstemci &c = teklifIstemciProvider(*o.oturum);
        // A quote of the account module's list: the same number and amount.
        const TeklifDetay d = bekle(c.detay(7001));
        QCOMPARE(d.belge.gorunenNo(), QStringLiteral("TKL-2026-07001"));
        QCOMPARE(d.durumKod, QStringLiteral("onaylandi"));
        QVERIFY(!d.kalemler.isEmpty());
        QCOMPARE(d.hesap.para.size(), 1);
        QCOMPARE(d.hesap.para[0].para, QStringLiteral("TRY"));
        QCOMPARE(d.hesap.para[0].toplam, 24646.35);
        QVERIFY(d.izinler && d.izinler->onayla);
        QVERIFY(!d.secenekler.sablonlar.isEmpty() && !d.secenekler.bankalar.isEmpty());
        for (const TeklifKalem &k : d.kalemler)
            QVERIFY(d.hesap.satir(0, k.id()) || tklTutarsizTip(k.kalemTipi()));
        // The owner holds every right on the screens too.
        QVERIFY(tklIzinler(*o.oturum, d.izinler).onayla);
        // The sales orders' quotes are there under their numbers.
        QCOMPARE(bekle(c.detay(112)).belge.gorunenNo(), QStringLiteral("TKL-2025-0112"));
        const TeklifSihirbazVerisi s = bekle(c.sihirbaz(201));
        QCOMPARE(s.cariAd, QStringLiteral("Şahin Market"));
        QCOMPARE(s.kisiler.size(), 2);
        QVERIFY(!s.adresler.isEmpty());
        QCOMPARE(s.belgeTurleri.size(), 4);
        QVERIFY(!s.varsayilanlar.isEmpty());
        const QList<TeklifCariAdayi> adaylar = bekle(c.cariAra(QStringLiteral("Şahin")));
        QVERIFY(!adaylar.isEmpty());
        const auto yok = istisna<TeklifHata>(bekle(hatasi(c.detay(999999))));
        QVERIFY(yok && yok->kod() == 404 && !yok->sunucudaYok());
    }

    // A creation whose answer was lost after the server made it, sent again under its key, gives
    // the first document back; a new intent makes the next one.
    void olusturDusunce() {
        DemoOturumu o(DemoOturumu::ogleAyarlari());
        QVERIFY(o.kur(kHazirlayici));
        TeklifIstemci *c = &teklifIstemciProvider(*o.oturum);
        TklAnahtarDefteri &defter = teklifAnahtarDefteriProvider(*o.oturum);
        std::function<QCoro::Task<TeklifYeniBelge>(QString)> yaz = [c](QString a) {
            return olusturGorevi(c, a);
        };
        bekle(c->detay(7001)); // the documents exist before the switch counts
        dusur(o, "/teklif/belgeler");
        const auto h = istisna<TeklifHata>(bekle(hatasi(defter.calistir(QStringLiteral("sihirbaz"), yaz))));
        QVERIFY(h && h->belirsiz());
        const TeklifYeniBelge ikinci = bekle(defter.calistir(QStringLiteral("sihirbaz"), yaz));
        QVERIFY(ikinci.mukerrer);
        QVERIFY(ikinci.id > 0);
        const TeklifYeniBelge ucuncu = bekle(defter.calistir(QStringLiteral("baska"), yaz));
        QVERIFY(!ucuncu.mukerrer);
        QCOMPARE(ucuncu.id, ikinci.id + 1);
        const TeklifDetay d = bekle(c->detay(ikinci.id));
        QCOMPARE(d.belge.unvan(), QStringLiteral("Şahin Market Ltd. Şti."));
        QCOMPARE(d.durumKod, QStringLiteral("hazirlik"));

        // The same for a new line: one line, whatever the drop.
        std::function<QCoro::Task<TeklifKalemSonucu>(QString)> ekle = [c, id = ikinci.id](QString a) {
            return kalemGorevi(c, id, a);
        };
        dusur(o, "/teklif/belgeler");
        QVERIFY(
            istisna<TeklifHata>(bekle(hatasi(defter.calistir(QStringLiteral("kalem-1"), ekle))))->belirsiz());
        const TeklifKalemSonucu s = bekle(defter.calistir(QStringLiteral("kalem-1"), ekle));
        QVERIFY(s.kalem);
        QCOMPARE(s.kalemler->size(), 1);
        QVERIFY(s.hesap);
        QCOMPARE(s.hesap->para.value(0).toplam, 45.0); // 3 × 12,50 + 20 % VAT
        QCOMPARE(bekle(c->detay(ikinci.id)).kalemler.size(), 1);

        // The account's quote tab lists its two quotes of before and the two made now, newest
        // first, the new one with its total.
        TeklifIstemci::Sorgu sorgu{{QStringLiteral("limit"), QStringLiteral("20")}};
        const Json sekme = bekle(c->getir(QStringLiteral("/cari/201/teklifler"), sorgu));
        const Json satirlar = TeklifIstemci::icerik(sekme).value("items", Json::array());
        QCOMPARE(satirlar.size(), size_t(4));
        QCOMPARE(satirlar[0].value("id", 0), ucuncu.id);
        QCOMPARE(satirlar[1].value("id", 0), ikinci.id);
        QCOMPARE(satirlar[1].value("tutar", 0.0), 45.0);
        QCOMPARE(satirlar[1].value("durum", ""), "Taslak");
        QCOMPARE(satirlar[3].value("teklif_no", ""), "TKL-2026-07002");
    }

    // A revision locks its source: an edit of the older one answers "kilit".
    void kilitVeOnay() {
        DemoOturumu o(DemoOturumu::ogleAyarlari());
        QVERIFY(o.kur(kHazirlayici));
        TeklifIstemci &c = teklifIstemciProvider(*o.oturum);
        const TeklifYeniBelge r = bekle(c.revizyon(7002, tklAnahtarUret()));
        QVERIFY(r.no.endsWith(QStringLiteral("-R1")));
        const auto k =
            istisna<TeklifHata>(bekle(hatasi(c.alan(7002, QStringLiteral("baslik"), QStringLiteral("X")))));
        QVERIFY(k && k->kilit());
        QCOMPARE(k->message(), TeklifHata::kKilitli);
        const TeklifDetay eski = bekle(c.detay(7002));
        QCOMPARE(eski.yeniSurum->id, r.id);
        QCOMPARE(bekle(c.alan(r.id, QStringLiteral("baslik"), QStringLiteral(" Yeni başlık "))),
                 QStringLiteral("Yeni başlık"));
        // Awaiting a manager's approval, a quote goes no further than approval.
        QCOMPARE(bekle(c.durum(r.id, QStringLiteral("onay_bekliyor"), QString())).durumKod,
                 QStringLiteral("onay_bekliyor"));
        const auto onay =
            istisna<TeklifHata>(bekle(hatasi(c.durum(r.id, QStringLiteral("gonderildi"), QString()))));
        QVERIFY(onay && onay->onayYetkisiYok());
        // Approving needs the right this user lacks: refused, and the screens follow.
        const auto yetki =
            istisna<TeklifHata>(bekle(hatasi(c.durum(r.id, QStringLiteral("onaylandi"), QString()))));
        QVERIFY(yetki && yetki->yetkiReddi());
        QVERIFY(yetkiReddiProvider(*o.oturum).reddedilenler().contains(QStringLiteral("quotes.approve")));
        const auto sil = istisna<TeklifHata>(bekle(hatasi(c.sil(r.id))));
        QVERIFY(sil && sil->yetkiReddi());
        QVERIFY(sil->message().contains(QStringLiteral("quotes.delete")));
    }

    // The viewer reads and is refused every write with the right named.
    void izleyici() {
        DemoOturumu o(DemoOturumu::ogleAyarlari());
        QVERIFY(o.kur(kIzleyici));
        TeklifIstemci &c = teklifIstemciProvider(*o.oturum);
        const TeklifDetay d = bekle(c.detay(7003));
        QVERIFY(d.izinler && d.izinler->goruntule && !d.izinler->duzenle);
        const TeklifIzinleri iz = tklIzinler(*o.oturum, d.izinler);
        QVERIFY(iz.goruntule && !iz.duzenle && !iz.olustur && !iz.onayla);
        const auto h = istisna<TeklifHata>(bekle(hatasi(c.notKaydet(7003, QStringLiteral("Not")))));
        QVERIFY(h && h->yetkiReddi());
        QCOMPARE(h->kod(), std::optional<int>(403));
        QVERIFY(h->message().contains(QStringLiteral("quotes.edit")));
        QVERIFY(istisna<TeklifHata>(bekle(hatasi(c.kopyala(7003, tklAnahtarUret()))))->yetkiReddi());
        QCOMPARE(yetkiReddiProvider(*o.oturum).reddedilenler(),
                 (QSet<QString>{QStringLiteral("quotes.edit"), QStringLiteral("quotes.create")}));
    }

    // Writes carrying a request id are carried out once per id.
    void istekKimligi() {
        DemoOturumu o(DemoOturumu::ogleAyarlari());
        QVERIFY(o.kur(kSahip));
        TeklifIstemci &c = teklifIstemciProvider(*o.oturum);
        const QString kimlik = tklAnahtarUret();
        Json govde{{"alan", "baslik"}, {"deger", "Bir"}};
        bekle(c.yaz(QStringLiteral("/teklif/belgeler/7004/alan"), govde, std::nullopt, kimlik));
        bekle(c.alan(7004, QStringLiteral("baslik"), QStringLiteral("İki")));
        const Json tekrar =
            bekle(c.yaz(QStringLiteral("/teklif/belgeler/7004/alan"), govde, std::nullopt, kimlik));
        QCOMPARE(tekrar.value("data", Json::object()).value("tekrar", false), true);
        QCOMPARE(bekle(c.detay(7004)).belge.alan("baslik"), QStringLiteral("İki"));
    }

    void eskiSunucu() {
        DemoOturumu o(DemoOturumu::ogleAyarlari());
        QVERIFY(o.kur(kSahip));
        TeklifIstemci &c = teklifIstemciProvider(*o.oturum);
        Json ac{{"eski_sunucu", true}};
        bekle(c.yaz(QStringLiteral("/_demo/teklif"), ac));
        const auto h = istisna<TeklifHata>(bekle(hatasi(c.detay(7001))));
        QVERIFY(h && h->sunucudaYok());
        QCOMPARE(h->message(), TeklifHata::kSunucudaYok);
    }

    // The start-up switches: the first generated quote's lines, the count, the old server.
    void ayarlar() {
        demo::DemoSunucuAyarlari a = DemoOturumu::ogleAyarlari();
        a.teklifSayisi = 20;
        a.teklifKalem = 2000;
        DemoOturumu o(a);
        QVERIFY(o.kur(kSahip));
        TeklifIstemci &c = teklifIstemciProvider(*o.oturum);
        const TeklifDetay d = bekle(c.detay(20001), 30000);
        QCOMPARE(d.kalemler.size(), 2000);
        QVERIFY(!d.hesap.bos());
        QCOMPARE(bekle(c.detay(20060)).belge.sozlesmeMi(),
                 true); // 20 quotes, their revisions, then contracts
        demo::DemoSunucuAyarlari eski = DemoOturumu::ogleAyarlari();
        eski.teklifEskiSunucu = true;
        DemoOturumu e(eski);
        QVERIFY(e.kur(kSahip));
        const auto h = istisna<TeklifHata>(bekle(hatasi(teklifIstemciProvider(*e.oturum).detay(7001))));
        QVERIFY(h && h->sunucudaYok());
    }
};

} // namespace tst_teklif_demo

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_teklif_demo::TstTeklifDemo)
#include "tst_teklif_demo.moc"
