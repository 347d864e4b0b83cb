// Product management and favourites without a window, against the scripted server.
#include "app/ekranlar/kasa/kasa_istemci.h"
#include "app/ekranlar/kasa/urun_yonetimi/kasa_favori_denetleyici.h"
#include "app/ekranlar/kasa/urun_yonetimi/kasa_urun_yonetimi_denetleyici.h"
#include "app/ekranlar/kasa/urun_yonetimi/kasa_urun_yonetimi_istemci.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/meta_tipleri.h"

#include <QElapsedTimer>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_kasa_urun_yonetimi {

namespace {

const QString kApi = QStringLiteral("/api/mobile");
const QString kListe = kApi + QStringLiteral("/kasa/urun-yonetimi");
const QString kSatisaAc = kApi + QStringLiteral("/kasa/urun-yonetimi/satisa-ac");
const QString kAlan = kApi + QStringLiteral("/kasa/urun-yonetimi/alan");
const QString kFavoriler = kApi + QStringLiteral("/kasa/urun-yonetimi/favoriler");

// An unpriced product has no "kasa_fiyati" field at all, rather than a null or a zero, so the
// client must take its absence as "no price". The flag and the field change together here: fiyatli
// = false leaves out the price and sends fiyat_tanimli as false.
Json urunJson(qint64 id, const QString &ad, bool fiyatli = true, bool favori = false, bool acik = true) {
    Json u{{"stok_kart_id", id},
           {"ad", ad.toStdString()},
           {"satisa_acik", acik},
           {"fiyat_tanimli", fiyatli},
           {"is_favori", favori}};
    if (fiyatli)
        u["kasa_fiyati"] = 10.5;
    return u;
}

// A negative toplam stands for the number of items, so a one-page list needs no second argument.
Json sayfaJson(Json items, qint64 toplam = -1) {
    // The count is taken before items is moved into the envelope; read afterwards it would be that
    // of a moved-from value.
    const qint64 n = qint64(items.size());
    return Json{{"items", std::move(items)},
                {"sayfa", 1},
                {"sayfa_boyutu", 100},
                {"toplam", toplam < 0 ? n : toplam}};
}

// What the controller asked or told the user, as flat text that a test can compare in one go,
// together with the answers the test wants given. The two answers are read at each call, so a test
// can change one between two presses.
struct Kayitlar {
    QList<KasaUrunYonetimiSorulari::Onay> onaylar;
    QStringList uyarilar;     // "title: message"
    QStringList bildirimler;  // "message | sub-line | hata"
    QStringList duzenlemeler; // "id | notice | sonraAc"
    bool onayCevabi = true;
    bool duzenleCevabi = false;
};

// A coroutine that finishes without suspending, so a question put to the user is answered at once
// and no dialog has to be driven.
QCoro::Task<bool> hemen(bool deger) {
    co_return deger;
}

// The order of the members matters. The address of the server goes into auth, whose client goes
// into istemci, and d, which uses istemci and the callbacks, is declared last so that it is
// destroyed first. The callbacks hold this, so an Ortam has to stay where it was made.
struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kApi)};
    KasaIstemci istemci{*auth.client};
    Kayitlar k;
    KasaUrunYonetimiSorulari sorular;
    std::unique_ptr<KasaUrunYonetimiDenetleyici> d;

    Ortam() {
        KasaUrunYonetimiSorulari s;
        s.onay = [this](KasaUrunYonetimiSorulari::Onay o) {
            k.onaylar.append(o);
            return hemen(k.onayCevabi);
        };
        s.uyari = [this](QString b, QString m) {
            k.uyarilar << b + QStringLiteral(": ") + m;
        };
        s.bildirim = [this](QString m, QString a, bool h) {
            // An error toast is told apart by the added " | hata"; a toast without a sub-line
            // still keeps its separator, as in "3 ürün satışa açıldı | ".
            k.bildirimler << m + QStringLiteral(" | ") + a + (h ? QStringLiteral(" | hata") : QString());
        };
        s.duzenle = [this](KasaYonetimUrun u, QString aciklama, bool sonraAc) {
            k.duzenlemeler << QString::number(u.stokKartId) + QStringLiteral(" | ") + aciklama +
                                  (sonraAc ? QStringLiteral(" | sonraAc") : QString());
            return hemen(k.duzenleCevabi);
        };
        sorular = std::move(s);
    }
    // Counts every read of the list the server received, the first one included: 1 after the list
    // is made, 2 after one reload.
    int listeSayisi() const { return sunucu.istekSayisi("GET", kListe); }
    // Makes the list, which reads its first page as it is made (the answers scripted first).
    void kur() { d = std::make_unique<KasaUrunYonetimiDenetleyici>(istemci, sorular); }
    // The first page once the list is made, else the page again; waits for it.
    void yukle() {
        if (d)
            d->listeyiOku();
        else
            kur();
        // A failed QVERIFY leaves only this helper. The test is marked as failed, but its function
        // runs on after the call.
        QVERIFY(QTest::qWaitFor([this] { return !d->yukleniyor(); }, 5000));
    }
};

} // namespace

// Each test builds its own server, session and controller, so requests, selection and messages
// counted in one cannot come from another. Tests with a _data twin do this anew for each row.
class TstKasaUrunYonetimi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // One toast per open or close; a skipped product is never counted as opened.
    void topluSatisaAc_data() {
        QTest::addColumn<bool>("acik");
        QTest::addColumn<QByteArray>("veri");
        QTest::addColumn<QString>("bildirim");
        // The two numbers go to different parts of the toast: acilan = 2 makes the title,
        // atlanan_fiyatsiz = 1 the sub-line.
        QTest::newRow("biri fiyatsız") << true << QByteArray(R"({"acilan":2,"atlanan_fiyatsiz":1})")
                                       << "2 ürün satışa açıldı | 1 ürün fiyatı olmadığı için açılmadı";
        // Here the skipped products come as a list of ids instead of a number, and its three
        // entries must read as "3 ürün". With nothing opened the title changes and the toast is
        // marked as an error, although the server answered with success.
        QTest::newRow("hepsi fiyatsız") << true << QByteArray(R"({"acilan":0,"atlanan_fiyatsiz":[1,2,3]})")
                                        << "Satışa açılamadı | 3 ürün fiyatı olmadığı için açılmadı | hata";
        // No skipped field in the answer counts as none skipped, which leaves the sub-line empty.
        QTest::newRow("hepsi açıldı") << true << QByteArray(R"({"acilan":3})") << "3 ürün satışa açıldı | ";
        QTest::newRow("kapatma") << false << QByteArray(R"({"kapatilan":3})")
                                 << "3 ürün satıştan kaldırıldı | ";
    }
    void topluSatisaAc() {
        QFETCH(bool, acik);
        QFETCH(QByteArray, veri);
        QFETCH(QString, bildirim);
        Ortam o;
        // Ayran has no price, yet a bulk press still sends it. Leaving it out is up to the server,
        // whose answer says how many were skipped; only the single switch stops at a missing price
        // by itself.
        o.sunucu.zarfYanitla(
            "GET", kListe, 200, true, QString(),
            sayfaJson(Json::array({urunJson(1, "Süt"), urunJson(2, "Ayran", false), urunJson(3, "Çay")})));
        o.sunucu.zarfYanitla("POST", kSatisaAc, 200, true, QString(), Json::parse(veri.toStdString()));
        o.yukle();
        // Selected in another order than the page shows (3, 1, 2 against 1, 2, 3), so that the
        // body checked below tells the order of selection from the order of the list.
        o.d->secimAyarla(3, true);
        o.d->secimAyarla(1, true);
        o.d->secimAyarla(2, true);
        bekle(o.d->toplu(acik));
        QCOMPARE(o.k.onaylar.size(), 1);
        QCOMPARE(o.k.onaylar[0].baslik, acik ? QStringLiteral("3 ürün satışa açılsın mı?")
                                             : QStringLiteral("3 ürün satıştan kaldırılsın mı?"));
        // Only taking products off sale is asked as a dangerous action.
        QCOMPARE(o.k.onaylar[0].tehlike, !acik);
        const Json beklenen{{"ids", {3, 1, 2}}, {"acik", acik}};
        // value(0) gives an empty request if none was received, so the comparison fails cleanly
        // where an index would run past the end.
        QCOMPARE(o.sunucu.istekler("POST", kSatisaAc).value(0).json(), beklenen);
        QCOMPARE(o.k.bildirimler, QStringList{bildirim});
        QVERIFY(o.d->secim().isEmpty());
        // The second read may reach the server only after toplu() has finished, so the count is
        // polled instead of compared once.
        QTRY_COMPARE(o.listeSayisi(), 2);
        QVERIFY(!o.d->satirMesgul(1));
    }

    // A refused write keeps the selection and shows the server's message, the list read again
    // as after every send; a declined confirmation sends nothing.
    void satisaAcHatasi() {
        Ortam o;
        o.sunucu.zarfYanitla("GET", kListe, 200, true, QString(),
                             sayfaJson(Json::array({urunJson(1, "Süt")})));
        o.sunucu.zarfYanitla("POST", kSatisaAc, 403, false, QStringLiteral("Bu işlem için yetkiniz yok."));
        o.yukle();
        o.d->secimAyarla(1, true);
        // The declined press comes first. It must send no write and also no reload, otherwise the
        // list count at the end would be more than 2.
        o.k.onayCevabi = false;
        bekle(o.d->toplu(true));
        QCOMPARE(o.sunucu.istekSayisi("POST", kSatisaAc), 0);
        o.k.onayCevabi = true;
        bekle(o.d->toplu(true));
        QCOMPARE(o.k.uyarilar, QStringList{QStringLiteral("İşlem yapılamadı: Bu işlem için yetkiniz yok.")});
        // The selection is kept so that the user can press again without picking the products
        // anew; it is emptied only after a success.
        QCOMPARE(o.d->secim(), QList<qint64>{1});
        QVERIFY(!o.d->satirMesgul(1));
        QTRY_COMPARE(o.listeSayisi(), 2);
        QVERIFY(o.k.bildirimler.isEmpty());
    }

    // Switching on a product without a till price goes to its edit dialog and sends nothing;
    // a save there loads the list again.
    void fiyatsizAnahtar() {
        Ortam o;
        o.sunucu.zarfYanitla("GET", kListe, 200, true, QString(),
                             sayfaJson(Json::array({urunJson(2, "Ayran", false)})));
        o.yukle();
        // Stands for a dialog closed with a save. This answer is what leads to the second read of
        // the list.
        o.k.duzenleCevabi = true;
        bekle(o.d->anahtar(o.d->sayfa()->urunler[0], true));
        // The dialog gets the product, the reason it was opened and the mark that the user wanted
        // the product on sale, which would be lost if only the id were passed on.
        QCOMPARE(o.k.duzenlemeler,
                 QStringList{QStringLiteral("2 | Satışa açmak için önce kasa fiyatını girin. | sonraAc")});
        // No confirmation comes before the dialog: the missing price is noticed before anything is
        // asked.
        QVERIFY(o.k.onaylar.isEmpty());
        QCOMPARE(o.sunucu.istekSayisi("POST", kSatisaAc), 0);
        QTRY_COMPARE(o.listeSayisi(), 2);
    }

    // The single switch uses the same address as the bulk action, with a list of one id. Its
    // confirmation has a title of its own and names the product instead of giving a count.
    void tekAnahtar() {
        Ortam o;
        o.sunucu.zarfYanitla("GET", kListe, 200, true, QString(),
                             sayfaJson(Json::array({urunJson(1, "Süt")})));
        o.sunucu.zarfYanitla("POST", kSatisaAc, 200, true, QString(), Json{{"kapatilan", 1}});
        o.yukle();
        bekle(o.d->anahtar(o.d->sayfa()->urunler[0], false));
        QCOMPARE(o.k.onaylar.value(0).baslik, QStringLiteral("Satıştan kaldırılsın mı?"));
        QCOMPARE(
            o.k.onaylar.value(0).metin,
            QStringLiteral("Süt kasa ekranında görünmez olacak. Stok kartı ve geçmiş satışlar etkilenmez."));
        // Read directly after the press, while the write is still the last request. The reload
        // that follows a write would take its place once it reaches the server.
        QCOMPARE(o.sunucu.sonIstek().json(), Json::parse(R"({"ids":[1],"acik":false})"));
    }

    // The star writes the opposite mark at once, without a toast; a refusal says so.
    void favori_data() {
        QTest::addColumn<bool>("favori");
        QTest::addColumn<bool>("basarili");
        QTest::newRow("ekle") << false << true;
        QTest::newRow("çıkar") << true << true;
        // The refused row starts with a favourite, so the request carries 0 while the server
        // answers 404.
        QTest::newRow("hata") << true << false;
    }
    void favori() {
        QFETCH(bool, favori);
        QFETCH(bool, basarili);
        Ortam o;
        o.sunucu.zarfYanitla("GET", kListe, 200, true, QString(),
                             sayfaJson(Json::array({urunJson(5, "Simit", true, favori)})));
        if (basarili)
            o.sunucu.zarfYanitla("POST", kAlan, 200, true, QString(), Json::object());
        else
            o.sunucu.zarfYanitla("POST", kAlan, 404, false, QStringLiteral("Ürün bulunamadı."));
        o.yukle();
        bekle(o.d->favori(o.d->sayfa()->urunler[0]));
        // The mark travels as the number 0 or 1, not as a boolean, and is the opposite of what the
        // row showed: favori = true sends 0, false sends 1.
        QCOMPARE(o.sunucu.sonIstek().json(), (Json{{"stok_kart_id", 5}, {"is_favori", favori ? 0 : 1}}));
        QVERIFY(!o.d->satirMesgul(5));
        QVERIFY(o.k.bildirimler.isEmpty());
        if (basarili)
            QVERIFY(o.k.uyarilar.isEmpty());
        else
            QCOMPARE(o.k.uyarilar, QStringList{QStringLiteral("Favori değiştirilemedi: Ürün bulunamadı.")});
        // The list is read again after a refusal too, so the star ends up showing what the server
        // holds.
        QTRY_COMPARE(o.listeSayisi(), 2);
    }

    // A row write whose outcome stays open (its reply lost, a 5xx, a success that cannot be
    // read) is told as possibly stored, never as a plain failure, and the list is read again;
    // the same press again goes under the same request id with the same body, and its stored
    // answer is told as usual. A clear answer lets the id go: the next press is a new write.
    void belirsizYazma_data() {
        QTest::addColumn<QString>("eylem"); // "anahtar", "favori", "toplu"
        // A whole scripted reply is a table column here; QtTest can hold such a type only if it is
        // declared as a metatype.
        QTest::addColumn<Yanit>("ilk");
        QTest::newRow("anahtar, yanıt düştü") << "anahtar" << Yanit::dusur();
        QTest::newRow("anahtar, 500")
            << "anahtar" << Yanit::zarf(500, false, QStringLiteral("Sunucu hatası."));
        // The status says success but the JSON breaks off. The write may well have been carried
        // out, so this counts as open and not as refused.
        QTest::newRow("anahtar, okunmayan 200") << "anahtar" << Yanit::ham(200, "{\"success\": tr");
        QTest::newRow("favori, yanıt düştü") << "favori" << Yanit::dusur();
        QTest::newRow("favori, 503") << "favori" << Yanit::ham(503, "Service Unavailable", {});
        QTest::newRow("toplu, yanıt düştü") << "toplu" << Yanit::dusur();
    }
    void belirsizYazma() {
        QFETCH(QString, eylem);
        QFETCH(Yanit, ilk);
        Ortam o;
        // Süt is priced but closed for sale. Without the price the switch would open the edit
        // dialog and no write would be sent.
        o.sunucu.zarfYanitla(
            "GET", kListe, 200, true, QString(),
            sayfaJson(Json::array({urunJson(1, "Süt", true, false, false), urunJson(2, "Çay")})));
        const QString yol = eylem == u"favori" ? kAlan : kSatisaAc;
        const Json tamam = eylem == u"favori" ? Json::object() : Json{{"acilan", eylem == u"toplu" ? 2 : 1}};
        // The replies are used in order: the first press gets the unclear one, the second and
        // third a plain success.
        o.sunucu.yanitla("POST", yol,
                         QList<Yanit>{ilk, Yanit::zarf(200, true, QString(), tamam),
                                      Yanit::zarf(200, true, QString(), tamam)});
        o.yukle();
        // A copy taken before the first press. The list is read again in between, and a later
        // press has to start from the same product state, or the star would send another mark and
        // the body would no longer match.
        const KasaYonetimUrun sut = o.d->sayfa()->urunler[0];
        // One press of the action under test. The bulk case selects its rows every time, because a
        // success empties the selection and the third press would have nothing to send. Selecting
        // a row that is already selected adds no second id, as the equal bodies below show.
        const auto bas = [&] {
            if (eylem == u"anahtar")
                return o.d->anahtar(sut, true);
            if (eylem == u"favori")
                return o.d->favori(sut);
            o.d->secimAyarla(1, true);
            o.d->secimAyarla(2, true);
            return o.d->toplu(true);
        };
        // This press gets 15 s, since its reply may never come and the client has to find that out
        // first.
        bekle(bas(), 15000);
        QCOMPARE(o.k.uyarilar.size(), 1);
        // Checked with contains, as the message follows the title of the action, which differs
        // between star and switch.
        QVERIFY2(o.k.uyarilar[0].contains(KasaUrunYonetimiIstemci::kBelirsiz), qPrintable(o.k.uyarilar[0]));
        QVERIFY(o.k.bildirimler.isEmpty());
        QTRY_COMPARE(o.listeSayisi(), 2);
        QVERIFY(!o.d->satirMesgul(1));
        // With the outcome open the selection has to stay, because the next press can only repeat
        // the same body from it.
        if (eylem == u"toplu")
            QCOMPARE(o.d->secim(), (QList<qint64>{1, 2}));

        bekle(bas());
        const QList<AlinanIstek> yazmalar = o.sunucu.istekler("POST", yol);
        // Both presses did reach the server. The request id is what lets it recognise the second
        // as a repeat; a new id would make it a second write.
        QCOMPARE(yazmalar.size(), 2);
        const QByteArray kimlik = yazmalar[0].baslik("X-Istek-Kimligi");
        QVERIFY(!kimlik.isEmpty());
        QCOMPARE(yazmalar[1].baslik("X-Istek-Kimligi"), kimlik);
        QCOMPARE(yazmalar[1].json(), yazmalar[0].json());
        // Still the one warning from the first press: the repeat was answered clearly and adds
        // none.
        QCOMPARE(o.k.uyarilar.size(), 1);
        // A successful star is silent, while the switch and the bulk action tell their result in
        // one toast.
        if (eylem == u"favori")
            QVERIFY(o.k.bildirimler.isEmpty());
        else
            QCOMPARE(o.k.bildirimler.size(), 1);
        if (eylem == u"toplu")
            QVERIFY(o.d->secim().isEmpty());

        bekle(bas());
        QVERIFY(o.sunucu.istekler("POST", yol).value(2).baslik("X-Istek-Kimligi") != kimlik);
    }

    // A refusal is the row's message under the action's title and nothing else: no toast, the
    // selection kept, the rows free again; it settles the write, so the next press is a new one.
    void reddedilenYazma_data() {
        QTest::addColumn<QString>("eylem");
        QTest::addColumn<QString>("uyari");
        QTest::newRow("anahtar") << "anahtar"
                                 << "İşlem yapılamadı: Satışa açmak için kasa fiyatı girin.";
        QTest::newRow("favori") << "favori"
                                << "Favori değiştirilemedi: Satışa açmak için kasa fiyatı girin.";
        QTest::newRow("toplu") << "toplu"
                               << "İşlem yapılamadı: Satışa açmak için kasa fiyatı girin.";
    }
    void reddedilenYazma() {
        QFETCH(QString, eylem);
        QFETCH(QString, uyari);
        Ortam o;
        o.sunucu.zarfYanitla(
            "GET", kListe, 200, true, QString(),
            sayfaJson(Json::array({urunJson(1, "Süt", true, false, false), urunJson(2, "Çay")})));
        const QString yol = eylem == u"favori" ? kAlan : kSatisaAc;
        // A 422 is a clear answer, unlike the 5xx replies above: nothing was stored, so there is
        // no write to repeat under the old id.
        o.sunucu.zarfYanitla("POST", yol, 422, false, QStringLiteral("Satışa açmak için kasa fiyatı girin."));
        o.yukle();
        const KasaYonetimUrun sut = o.d->sayfa()->urunler[0];
        // The rows are selected for all three actions, so the test also shows that a refused star
        // or switch leaves a selection alone.
        o.d->secimAyarla(1, true);
        o.d->secimAyarla(2, true);
        const auto bas = [&] {
            if (eylem == u"anahtar")
                return o.d->anahtar(sut, true);
            if (eylem == u"favori")
                return o.d->favori(sut);
            return o.d->toplu(true);
        };
        bekle(bas());
        QCOMPARE(o.k.uyarilar, QStringList{uyari});
        QVERIFY(o.k.bildirimler.isEmpty());
        QCOMPARE(o.d->secim(), (QList<qint64>{1, 2}));
        // Row 2 is part of the bulk write only, but both are checked: a row left busy after a
        // refusal could not be used again.
        QVERIFY(!o.d->satirMesgul(1) && !o.d->satirMesgul(2));
        bekle(bas());
        const QList<AlinanIstek> yazmalar = o.sunucu.istekler("POST", yol);
        QCOMPARE(yazmalar.size(), 2);
        QVERIFY(yazmalar[1].baslik("X-Istek-Kimligi") != yazmalar[0].baslik("X-Istek-Kimligi"));
    }

    // Three quick keys send one request, 350 ms after the last.
    void aramaBekler() {
        Ortam o;
        o.sunucu.zarfYanitla("GET", kListe, 200, true, QString(), sayfaJson(Json::array()));
        o.yukle();
        // The first read is counted before any key, so exactly one more request is expected from
        // the search.
        QCOMPARE(o.listeSayisi(), 1);
        QElapsedTimer saat;
        saat.start();
        o.d->aramaDegisti(QStringLiteral("s"));
        // The pauses of 50 ms are far shorter than the delay, so each key must start the wait
        // afresh.
        QTest::qWait(50);
        o.d->aramaDegisti(QStringLiteral("sü"));
        QTest::qWait(50);
        o.d->aramaDegisti(QStringLiteral("süt"));
        // The time of the last key. Measured from the first key, about 100 ms of typing would
        // count as waiting and a delay that is too short could pass.
        const qint64 son = saat.elapsed();
        QTRY_COMPARE(o.listeSayisi(), 2);
        // 340 leaves 10 ms of room below the 350 ms delay for timer rounding.
        QVERIFY2(saat.elapsed() - son >= 340, qPrintable(QString::number(saat.elapsed() - son)));
        // Waits longer than one full delay, so that a late request for "s" or "sü" would show up
        // in the count.
        QTest::qWait(400);
        QCOMPARE(o.listeSayisi(), 2);
        QCOMPARE(o.sunucu.sonIstek().sorguDegeri(QStringLiteral("q")), QStringLiteral("süt"));
        // A new search goes back to page 1, since the page number of the former result means
        // nothing for the new one.
        QCOMPARE(o.sunucu.sonIstek().sorguDegeri(QStringLiteral("sayfa")), QStringLiteral("1"));
    }

    // An answer to an older load that arrives last changes nothing and ends no loading; the
    // selection keeps only the ids of the page shown.
    void gecCevapAtilir() {
        Ortam o;
        // The first read asks for "tum" and is held back 400 ms; the read with the other filter is
        // answered at once, so the replies arrive in reverse order.
        o.sunucu.isle("GET", kListe, [](const AlinanIstek &istek) {
            if (istek.sorguDegeri(QStringLiteral("durum")) == u"tum")
                return Yanit::zarf(200, true, QString(), sayfaJson(Json::array({urunJson(1, "Eski")})))
                    .gecikmeli(400);
            return Yanit::zarf(200, true, QString(),
                               sayfaJson(Json::array({urunJson(2, "Yeni"), urunJson(3, "Çay")})));
        });
        // kur() and not yukle(): waiting for the first page would leave no older load under way.
        o.kur();
        // Both ids are selected before any page is there. 1 is only on the old page and 2 only on
        // the new one, so the selection tells which page it was trimmed to.
        o.d->secimAyarla(1, true);
        o.d->secimAyarla(2, true);
        // The first request has to be at the server before the filter changes, otherwise there
        // might be no older reply to come late.
        QVERIFY(o.sunucu.istekBekle(1));
        o.d->durumSec(QStringLiteral("acik"));
        QTRY_VERIFY(o.d->sayfa().has_value());
        QCOMPARE(o.d->sayfa()->urunler[0].ad, QStringLiteral("Yeni"));
        QCOMPARE(o.d->secim(), QList<qint64>{2});
        // Loading is over although the first request is still unanswered; only the newest load
        // counts.
        QVERIFY(!o.d->yukleniyor());
        // Longer than the 400 ms the old reply is held back, so it has arrived by the checks
        // below.
        QTest::qWait(500);
        QCOMPARE(o.d->sayfa()->urunler[0].ad, QStringLiteral("Yeni"));
        QVERIFY(!o.d->yukleniyor());
    }

    // A failed load keeps the page shown; the next good one clears the error.
    void yuklemeHatasi() {
        Ortam o;
        // One reply for each yukle() below: a page with one product, a failure, an empty page.
        o.sunucu.yanitla(
            "GET", kListe,
            QList<Yanit>{Yanit::zarf(200, true, QString(), sayfaJson(Json::array({urunJson(1, "Süt")}))),
                         Yanit::zarf(500, false, QStringLiteral("Sunucu hatası.")),
                         Yanit::zarf(200, true, QString(), sayfaJson(Json::array()))});
        // The first call makes the list, which loads by itself; the second reads the same list
        // again and gets the 500.
        o.yukle();
        o.yukle();
        QVERIFY(o.d->sonHata());
        QCOMPARE(o.d->sayfa()->urunler.size(), 1);
        o.yukle();
        QVERIFY(!o.d->sonHata());
        // An empty page is a good result and replaces the old rows, unlike the failed load before
        // it.
        QVERIFY(o.d->sayfa()->urunler.isEmpty());
    }

    // The favourites read the whole set, 500 a page, and stop at the reply's last page or at 40.
    void favoriSayfalari_data() {
        QTest::addColumn<int>("toplam");
        QTest::addColumn<int>("istek");
        QTest::addColumn<int>("urun");
        // An empty set still costs one request, because the total is known only from a reply.
        QTest::newRow("boş") << 0 << 1 << 0;
        // 1200 products at 500 a page are 500 + 500 + 200, hence three requests.
        QTest::newRow("1200") << 1200 << 3 << 1200;
        // 30000 products would need 60 pages. The reading stops after 40, which gives 40 × 500 =
        // 20000 products and, as checked below, no error.
        QTest::newRow("30000") << 30000 << 40 << 20000;
    }
    void favoriSayfalari() {
        QFETCH(int, toplam);
        QFETCH(int, istek);
        QFETCH(int, urun);
        GeciciVeriKlasoru gecici;
        BetikliSunucu sunucu;
        AuthOrtami auth{sunucu.url(kApi)};
        KasaIstemci istemci{*auth.client};
        // Builds the page that is asked for. With toplam = 1200, page 3 of 500 runs from 1001 to
        // min(1200, 1500) = 1200 and so holds 200 products.
        sunucu.isle("GET", kListe, [toplam](const AlinanIstek &i) {
            const int sayfa = i.sorguDegeri(QStringLiteral("sayfa")).toInt();
            const int adet = i.sorguDegeri(QStringLiteral("adet")).toInt();
            Json items = Json::array();
            for (int n = (sayfa - 1) * adet + 1; n <= std::min(toplam, sayfa * adet); ++n)
                items.push_back(Json{{"stok_kart_id", n}, {"satisa_acik", true}});
            return Yanit::zarf(
                200, true, QString(),
                Json{{"items", items}, {"sayfa", sayfa}, {"sayfa_boyutu", adet}, {"toplam", toplam}});
        });
        KasaFavoriDenetleyici d(istemci, {});
        // Unlike the management list, this one does not load as it is made. It reports a read as
        // due, and listeyiOku() has to be called.
        QVERIFY(d.okumaBekleniyor());
        bekle(d.listeyiOku(), 30000);
        QVERIFY(!d.sonHata());
        // Counts all requests the server received, so a read of any other address would fail here
        // as well.
        QCOMPARE(sunucu.istekSayisi(), istek);
        QCOMPARE(d.urunler().size(), urun);
        // The last request carries the number of the last page, equal to the number of requests,
        // since pages start at 1 and none is skipped or read twice.
        QCOMPARE(sunucu.sonIstek().sorgu.toString(),
                 QStringLiteral("durum=tum&sayfa=%1&adet=500").arg(istek));
    }

    // One save sends the set in its order: the loaded favourites first, then those added; one
    // removed and added back goes last, though the set, and so the button, is unchanged.
    void favoriKaydet() {
        GeciciVeriKlasoru gecici;
        BetikliSunucu sunucu;
        AuthOrtami auth{sunucu.url(kApi)};
        KasaIstemci istemci{*auth.client};
        // 1, 3 and 5 are favourites, 5 being closed for sale; 2 and 4 are open and not marked.
        sunucu.zarfYanitla("GET", kListe, 200, true, QString(),
                           sayfaJson(Json::array({urunJson(1, "Süt", true, true), urunJson(2, "Ayran"),
                                                  urunJson(3, "Çay", true, true), urunJson(4, "Simit"),
                                                  urunJson(5, "Eski", true, true, false)})));
        // The first save is refused and the second accepted. The 7 differs on purpose from the
        // three ids sent, to show where the number in the toast comes from.
        sunucu.yanitla("POST", kFavoriler,
                       QList<Yanit>{Yanit::zarf(422, false, QStringLiteral("Kaydedilemedi.")),
                                    Yanit::zarf(200, true, QString(), Json{{"favori_sayisi", 7}})});
        QStringList uyarilar, bildirimler;
        KasaFavoriSorulari s;
        s.uyari = [&](QString b, QString m) {
            uyarilar << b + QStringLiteral(": ") + m;
        };
        s.bildirim = [&](QString m, QString a) {
            bildirimler << m + QStringLiteral(" | ") + a;
        };
        KasaFavoriDenetleyici d(istemci, s);
        bekle(d.listeyiOku());
        QCOMPARE(d.favoriler(), (QList<qint64>{1, 3, 5}));
        // A favourite closed for sale stays on the right and is never offered on the left.
        const auto idler = [](const QList<KasaYonetimUrun> &l) {
            QList<qint64> r;
            for (const KasaYonetimUrun &u : l)
                r << u.stokKartId;
            return r;
        };
        QCOMPARE(idler(d.solSutun()), (QList<qint64>{2, 4}));
        QCOMPARE(idler(d.sagSutun()), (QList<qint64>{1, 3, 5}));

        // Taking 1 out and back in turns 1, 3, 5 into 3, 5, 1. degisti() compares which ids are in
        // the set and not their order, so it stays false.
        d.cikar(1);
        d.ekle(1);
        QVERIFY(!d.degisti());
        // The order to be saved goes from 3, 5, 1 to 3, 5, 1, 4 and then, without 5, to 3, 1, 4.
        d.ekle(4);
        d.cikar(5);
        QVERIFY(d.degisti());
        // The right column shows the favourites in the order of the loaded list, not in the order
        // that will be saved.
        QCOMPARE(idler(d.sagSutun()), (QList<qint64>{1, 3, 4}));

        // The search ignores case and narrows only the left column; the right one keeps showing
        // the whole set that a save would send.
        d.aramaAyarla(QStringLiteral("AYRAN"));
        QCOMPARE(idler(d.solSutun()), (QList<qint64>{2}));
        QCOMPARE(idler(d.sagSutun()), (QList<qint64>{1, 3, 4}));

        bekle(d.kaydet());
        QCOMPARE(uyarilar, QStringList{QStringLiteral("Favoriler kaydedilemedi: Kaydedilemedi.")});
        // A refused save keeps the edited set as changed, so the same save can be tried again
        // without editing.
        QVERIFY(d.degisti());
        bekle(d.kaydet());
        QCOMPARE(sunucu.sonIstek().json(), Json::parse(R"({"ids":[3,1,4]})"));
        // The count in the toast is the server's favori_sayisi, not the length of the list sent.
        QCOMPARE(bildirimler, QStringList{QStringLiteral("Favoriler kaydedildi | 7 ürün")});
        // The saved set is now the one to compare with, so nothing counts as changed until the
        // next edit.
        QVERIFY(!d.degisti());
        QVERIFY(!d.kaydediliyor());
    }

    // The search ignores accents as well as case: "SUT" finds Süt. Sütlaç matches too, but as a
    // favourite it stays in the right column, which the search does not narrow.
    void favoriAramasi() {
        GeciciVeriKlasoru gecici;
        BetikliSunucu sunucu;
        AuthOrtami auth{sunucu.url(kApi)};
        KasaIstemci istemci{*auth.client};
        sunucu.zarfYanitla("GET", kListe, 200, true, QString(),
                           sayfaJson(Json::array(
                               {urunJson(1, "Süt"), urunJson(2, "Sütlaç", true, true), urunJson(3, "Çay")})));
        KasaFavoriDenetleyici d(istemci, {});
        bekle(d.listeyiOku());
        d.aramaAyarla(QStringLiteral("SUT"));
        QCOMPARE(d.solSutun().size(), 1);
        QCOMPARE(d.solSutun()[0].ad, QStringLiteral("Süt"));
        QCOMPARE(d.sagSutun().size(), 1);
    }
};

} // namespace tst_kasa_urun_yonetimi

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_kasa_urun_yonetimi::TstKasaUrunYonetimi)
#include "tst_kasa_urun_yonetimi.moc"
