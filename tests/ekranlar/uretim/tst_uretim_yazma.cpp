// Production records never post stock twice, against the stand-in: a reply lost after the record
// was written is read back from the order and settled once; the same input sent again goes under
// the same request id and the server answers it with the first result; a record left open by a
// closed window is taken up and settled by the next one.
#include "app/ekranlar/ortak/bekleyen_yazmalar.h"
#include "app/ekranlar/uretim/ur_hata.h"
#include "app/ekranlar/uretim/uretim_istemci.h"
#include "app/ekranlar/uretim/uretim_pencereleri.h"
#include "app/ekranlar/uretim/uretim_yazici.h"
#include "demo_sunucu/demo_stok.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/yakalanan_hata.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_uretim_yazma {

namespace {

constexpr qint64 kUretimci = 161;

struct Ortam : DemoOturumu {
    Ortam() : DemoOturumu(DemoOturumu::ogleAyarlari()) {}

    UrEmir uretimdeki() {
        const UrSorgu s{.durum = QStringLiteral("in_progress")};
        const UrEmirListesi l = bekle(urIstemciProvider(*oturum).emirler(s));
        return l.satirlar.value(0);
    }
    UrEmirDetay emir(qint64 id) { return bekle(urIstemciProvider(*oturum).emir(id)); }
    // The finished good's stock in the warehouse.
    double stok(const UrEmirDetay &d) const {
        const std::optional<Json> k = sunucu.stok()->kart(d.ham.value("stock_card_id", qint64(0)));
        return k ? k->value("mevcut", 0.0) : -1;
    }
    bool dusur(const char *yol) {
        QString hata;
        return sunucu.anahtarlar().guncelle(Json{{"yaz_ve_dusur", true}, {"yol_oneki", yol}, {"kalan", 1}},
                                            &hata);
    }
    int acikKayit() {
        const std::shared_ptr<BekleyenYazmalar> d = urBekleyenYazmalar(*oturum);
        return d ? int(d->hepsi().size()) : -1;
    }
};

int kayitSayisi(const UrEmirDetay &d, double saglam) {
    int n = 0;
    for (const Json &k : d.kayitlar)
        n += k.value("good_quantity", 0.0) == saglam && k.value("reversed", 0) == 0;
    return n;
}

QCoro::Task<std::optional<UrKayitGirdisi>> sabitKayit(QWidget *, QString, QString, UrKayitGirdisi) {
    co_return UrKayitGirdisi{
        .saglam = QStringLiteral("3"), .hatali = QStringLiteral("1"), .not_ = QStringLiteral("t")};
}

} // namespace

class TstUretimYazma : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The answer is lost after the stand-in wrote the record: the window reads the order back,
    // finds the record it did not know and settles it; stock moves once.
    void kayipYanitGeriOkunur() {
        Ortam o;
        QVERIFY(o.kur(kUretimci));
        const UrEmir e = o.uretimdeki();
        QVERIFY(e.id > 0);
        UrEmirPenceresi w(*o.oturum, e.id);
        w.kayitSor = sabitKayit;
        w.resize(920, 760);
        w.show();
        QVERIFY(QTest::qWaitFor([&] { return w.baslik() != u"Üretim emri"; }, 8000));
        const UrEmirDetay once = o.emir(e.id);
        const double stokOnce = o.stok(once);
        QVERIFY(o.dusur("/uretim/emir-uretim-kaydi"));
        bekle(w.uretimKaydi());
        QVERIFY(QTest::qWaitFor([&] { return !w.mesgul() && !w.acikYazma(); }, 8000));
        QVERIFY(w.degisti());
        const UrEmirDetay sonra = o.emir(e.id);
        QCOMPARE(sonra.kayitlar.size(), once.kayitlar.size() + 1);
        QCOMPARE(sonra.emir.uretilen, once.emir.uretilen + 3);
        QCOMPARE(o.stok(sonra), stokOnce + 3);
        QCOMPARE(o.acikKayit(), 0);
    }

    // Without a read-back that can tell, the same body goes again under its id: the server gives
    // its first answer, no second record and no second pair of movements.
    void ayniKimlikleTekrar() {
        Ortam o;
        QVERIFY(o.kur(kUretimci));
        const UrEmir e = o.uretimdeki();
        const UrEmirDetay once = o.emir(e.id);
        const double stokOnce = o.stok(once);
        UrYazici y(*o.oturum, {.anahtar = QStringLiteral("emir:%1:kayit").arg(e.id),
                               .yol = QStringLiteral("emir-uretim-kaydi")});
        const Json govde = UrIstemci::uretimKaydiGovdesi(e.id, 2, 0, QStringLiteral("aynı"));
        QVERIFY(o.dusur("/uretim/emir-uretim-kaydi"));
        QCOMPARE(bekle(y.gonder(govde)), UrYazici::Sonuc::belirsiz);
        QCOMPARE(o.acikKayit(), 1);
        // A changed input waits while the first one is open.
        QCOMPARE(bekle(y.gonder(UrIstemci::uretimKaydiGovdesi(e.id, 5, 0, {}))), UrYazici::Sonuc::bekliyor);
        QCOMPARE(bekle(y.gonder(govde)), UrYazici::Sonuc::kaydedildi);
        QVERIFY(y.sonuc() && y.sonuc()->veri.value("tekrar", false));
        const UrEmirDetay sonra = o.emir(e.id);
        QCOMPARE(sonra.kayitlar.size(), once.kayitlar.size() + 1);
        QCOMPARE(sonra.emir.uretilen, once.emir.uretilen + 2);
        QCOMPARE(o.stok(sonra), stokOnce + 2);
        QCOMPARE(o.acikKayit(), 0);
    }

    // A server without the module answers every production path with an HTML 404: the client says
    // so in its own words; a write under a used id with another body is refused as a conflict.
    void eskiSunucuVeKimlikCakismasi() {
        Ortam o;
        QVERIFY(o.kur(kUretimci));
        UrIstemci &c = urIstemciProvider(*o.oturum);
        const UrEmir e = o.uretimdeki();
        const QString kimlik = modulIslemIdUret();
        const Json ilk = UrIstemci::uretimKaydiGovdesi(e.id, 1, 0, {});
        QCOMPARE(bekle(c.uretimKaydi(ilk, kimlik)).mesaj, QStringLiteral("Üretim kaydedildi"));
        const Json baska = UrIstemci::uretimKaydiGovdesi(e.id, 2, 0, {});
        const auto cakisma = istisna<UrHata>(bekle(hatasi(c.uretimKaydi(baska, kimlik))));
        QVERIFY(cakisma && cakisma->kod() == 409 && !cakisma->belirsiz());
        QCOMPARE(cakisma->sunucuKodu(), QStringLiteral("istek_kimligi_cakisma"));
        QNetworkAccessManager ag;
        QNetworkRequest istek(o.sunucu.adres().resolved(QUrl(QStringLiteral("/_demo/uretim"))));
        istek.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        std::unique_ptr<QNetworkReply> cevap(ag.post(istek, QByteArrayLiteral(R"({"eski_sunucu":true})")));
        QVERIFY(QTest::qWaitFor([&] { return cevap->isFinished(); }, 5000));
        const auto eski = istisna<UrHata>(bekle(hatasi(c.ozet())));
        QVERIFY(eski);
        QCOMPARE(eski->message(), UrHata::kUcYok);
    }

    // A record left open when its window went is taken up by the next window of the order and
    // settled by the read-back: nothing is sent again.
    void acikKayitSonrakiPencerede() {
        Ortam o;
        QVERIFY(o.kur(kUretimci));
        const UrEmir e = o.uretimdeki();
        const UrEmirDetay once = o.emir(e.id);
        Json bilinen = Json::array();
        for (const Json &k : once.kayitlar)
            bilinen.push_back(k.value("id", 0));
        {
            UrYazici y(*o.oturum, {.anahtar = QStringLiteral("emir:%1:kayit").arg(e.id),
                                   .yol = QStringLiteral("emir-uretim-kaydi")});
            QVERIFY(o.dusur("/uretim/emir-uretim-kaydi"));
            const Json govde = UrIstemci::uretimKaydiGovdesi(e.id, 4, 0, {});
            QCOMPARE(bekle(y.gonder(govde, Json{{"kayitlar", bilinen}})), UrYazici::Sonuc::belirsiz);
        }
        QCOMPARE(o.acikKayit(), 1);
        const int yazmalar =
            int(o.istekler.filter(QStringLiteral("POST /api/mobile/uretim/emir-uretim-kaydi")).size());
        UrEmirPenceresi w(*o.oturum, e.id);
        QVERIFY(QTest::qWaitFor([&] { return o.acikKayit() == 0; }, 8000));
        QVERIFY(w.degisti());
        QCOMPARE(int(o.istekler.filter(QStringLiteral("POST /api/mobile/uretim/emir-uretim-kaydi")).size()),
                 yazmalar);
        const UrEmirDetay sonra = o.emir(e.id);
        QCOMPARE(sonra.kayitlar.size(), once.kayitlar.size() + 1);
        QCOMPARE(kayitSayisi(sonra, 4), kayitSayisi(once, 4) + 1);
    }
};

} // namespace tst_uretim_yazma

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_uretim_yazma::TstUretimYazma)
#include "tst_uretim_yazma.moc"
