/*
 * Runs the staff client against a scripted local server and checks both what it sends and what it
 * makes of the answer. A test scripts an answer for a method and path, calls the client, waits
 * with bekle, and then looks at the result and at the request the server recorded. The answer must
 * be scripted before the call. Expected failures go through hatasi, which hands back the error
 * instead of letting it escape, and istisna then reads it as a PersonelHata. Tests that need a
 * server build their own Ortam, so request counts and refused rights do not leak from one test or
 * row into the next.
 */
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/ekranlar/personel/personel_hata.h"
#include "app/ekranlar/personel/personel_istemci.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/meta_tipleri.h"
#include "tests/destek/yakalanan_hata.h"
#include "tests/destek/kapali_port.h"

#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_personel_istemci {

namespace {

// Serves both as the base of the client's URL and as the prefix of the scripted paths. The two
// have to agree, or the client asks for a path that has no answer.
const QString kApi = QStringLiteral("/api/mobile");
// A fixed id, so that the header can be compared byte for byte. kimlikTekrari uses generated ids
// instead.
const QString kKimlik = QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e");

// Member order matters: auth takes its URL from sunucu, and istemci holds on to auth's client and
// the address of ret. Members are built from top to bottom and destroyed in reverse, so istemci
// goes before the objects it points to.
struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kApi)};
    YetkiReddi ret;
    PersonelIstemci istemci{*auth.client, &ret};

    // Gives the path as the server sees it: "/personel/kayit" becomes
    // "/api/mobile/personel/kayit".
    QString yol(const QString &alt) const { return kApi + alt; }
};

// Runs one write of the client chosen by name; the message it gave.
QString yaz(PersonelIstemci &i, const QString &ad) {
    const QString k = kKimlik;
    // Staff and record writes return a result object whose text is in mesaj. The department,
    // position and device writes below return the text itself.
    if (ad == u"personel yeni")
        return bekle(i.personelKaydet(std::nullopt, Json{{"ad", "Ayşe"}}, k)).mesaj;
    if (ad == u"personel düzenle")
        return bekle(i.personelKaydet(12, Json{{"ad", "Ayşe"}}, k)).mesaj;
    if (ad == u"kayıt yeni")
        return bekle(i.kayitKaydet(std::nullopt, Json{{"tur", "leave"}, {"personel_id", 4}}, k)).mesaj;
    if (ad == u"kayıt düzenle")
        return bekle(i.kayitKaydet(9, Json{{"tur", "leave"}}, k)).mesaj;
    // The spaces around the note are there to be trimmed: the matching row expects "uygun" in the
    // body.
    if (ad == u"durum hesapsız")
        return bekle(
                   i.kayitDurum(9, QStringLiteral("approved"), QStringLiteral("  uygun  "), std::nullopt, k))
            .mesaj;
    if (ad == u"durum hesaplı")
        return bekle(i.kayitDurum(9, QStringLiteral("paid"), QString(), 3, k)).mesaj;
    // The padded name and the missing manager test the body: it must carry "Satış" and a manager
    // id of 0.
    if (ad == u"departman yeni")
        return bekle(i.departmanKaydet(std::nullopt, QStringLiteral(" Satış "), std::nullopt, k));
    if (ad == u"departman düzenle")
        return bekle(i.departmanKaydet(2, QStringLiteral("Depo"), 15, k));
    if (ad == u"departman sil")
        return bekle(i.departmanSil(2, k));
    if (ad == u"pozisyon sil")
        return bekle(i.pozisyonSil(5, k));
    if (ad == u"cihaz yeni")
        return bekle(i.cihazKaydet(std::nullopt, Json{{"ad", "Kapı"}, {"ip", "10.0.0.5"}}, k));
    // A name that matched no branch also ends up here, so a new row in yazmalar_data needs its own
    // branch above or it will silently run the device edit.
    return bekle(i.cihazKaydet(8, Json{{"ad", "Kapı"}}, k));
}

} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data fills the table for the
// slot it is named after, which then runs once per row.
class TstPersonelIstemci : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Which answers pass the envelope check.
    void zarf_data() {
        QTest::addColumn<int>("durum");
        QTest::addColumn<QByteArray>("govde");
        QTest::addColumn<bool>("kabul");
        // Has no "success" key, so the status alone decides: 200 passes, while 199 and 400 fall
        // outside the accepted range.
        const QByteArray veri = R"({"data":{"a":1}})";
        QTest::newRow("200 success yok") << 200 << veri << true;
        QTest::newRow("199 success yok") << 199 << veri << false;
        QTest::newRow("400 success yok") << 400 << veri << false;
        QTest::newRow("200 success true") << 200 << QByteArray(R"({"success":true})") << true;
        QTest::newRow("201 success true") << 201 << QByteArray(R"({"success":true,"data":[]})") << true;
        // When "success" is present it must be the JSON value true. The number 1 and the text
        // "true" are refused even with a 200.
        QTest::newRow("200 success 1") << 200 << QByteArray(R"({"success":1})") << false;
        QTest::newRow("200 success \"true\"") << 200 << QByteArray(R"({"success":"true"})") << false;
        QTest::newRow("200 success false") << 200 << QByteArray(R"({"success":false})") << false;
        // A bare array is valid JSON but no envelope, so it fails despite the status.
        QTest::newRow("200 liste") << 200 << QByteArray("[]") << false;
        // The flag does not rescue a bad status: both have to be good.
        QTest::newRow("422 success true") << 422 << QByteArray(R"({"success":true})") << false;
    }
    // Checks a row twice, once through a real request and once by calling _zarf with a hand-built
    // answer. Both ways must reach the same verdict.
    void zarf() {
        QFETCH(int, durum);
        QFETCH(QByteArray, govde);
        QFETCH(bool, kabul);
        Ortam o;
        o.sunucu.yanitla("GET", o.yol(QStringLiteral("/personel/secenekler")), durum, govde);
        // An empty h means the call succeeded, which is why !h is compared with kabul.
        const YakalananHata h = bekle(hatasi(o.istemci.secenekler()));
        QCOMPARE(!h, kabul);
        // A refusal must arrive as a PersonelHata, because a different exception type would leave
        // istisna with nothing to return.
        if (!kabul)
            QVERIFY(istisna<PersonelHata>(h));
        const Json j = Json::parse(govde.toStdString());
        HttpYanit yanit;
        yanit.durum = durum;
        yanit.govde = j;
        // Stays true unless _zarf throws PersonelHata. Another exception type is not caught here
        // and fails the test.
        bool gecti = true;
        try {
            // An accepted envelope comes back whole, with "success" and "data" still in it, not
            // just the inner data.
            QCOMPARE(o.istemci._zarf(yanit, false), j);
        } catch (const PersonelHata &) {
            gecti = false;
        }
        QCOMPARE(gecti, kabul);
    }

    // Every write: its path, its body as sent, the request id in the header, and the default
    // message when the server gives none (its own trimmed message otherwise).
    void yazmalar_data() {
        QTest::addColumn<QString>("ad");
        QTest::addColumn<QString>("yol");
        QTest::addColumn<Json>("govde");
        QTest::addColumn<QString>("varsayilan");
        // The first column picks the call in yaz, so its text must match a branch there exactly.
        QTest::newRow("personel yeni") << "personel yeni"
                                       << "/personel/personel" << Json{{"ad", "Ayşe"}} << "Personel eklendi.";
        QTest::newRow("personel düzenle") << "personel düzenle"
                                          << "/personel/personel/12" << Json{{"ad", "Ayşe"}} << "Kaydedildi.";
        QTest::newRow("kayıt yeni") << "kayıt yeni"
                                    << "/personel/kayit" << Json{{"tur", "leave"}, {"personel_id", 4}}
                                    << "Kayıt eklendi.";
        QTest::newRow("kayıt düzenle")
            << "kayıt düzenle"
            << "/personel/kayit/9" << Json{{"tur", "leave"}} << "Kayıt güncellendi.";
        // Without an account the key odeme_hesap_id is left out altogether, not sent as null or 0.
        QTest::newRow("durum hesapsız")
            << "durum hesapsız"
            << "/personel/kayit/9/durum" << Json{{"durum", "approved"}, {"not", "uygun"}}
            << "Durum güncellendi.";
        // An empty note is still sent, as "". The account 3 adds odeme_hesap_id as the last key.
        QTest::newRow("durum hesaplı")
            << "durum hesaplı"
            << "/personel/kayit/9/durum" << Json{{"durum", "paid"}, {"not", ""}, {"odeme_hesap_id", 3}}
            << "Durum güncellendi.";
        // Unlike the missing account of a status change, a missing manager is sent, as 0.
        QTest::newRow("departman yeni")
            << "departman yeni"
            << "/personel/departman" << Json{{"ad", "Satış"}, {"yonetici_id", 0}} << "Departman eklendi.";
        QTest::newRow("departman düzenle")
            << "departman düzenle"
            << "/personel/departman/2" << Json{{"ad", "Depo"}, {"yonetici_id", 15}}
            << "Departman güncellendi.";
        // Deletes are POST requests to a path ending in /sil, with an empty object as body.
        QTest::newRow("departman sil")
            << "departman sil"
            << "/personel/departman/2/sil" << Json::object() << "Departman silindi.";
        QTest::newRow("pozisyon sil") << "pozisyon sil"
                                      << "/personel/pozisyon/5/sil" << Json::object() << "Pozisyon silindi.";
        QTest::newRow("cihaz yeni") << "cihaz yeni"
                                    << "/personel/cihaz" << Json{{"ad", "Kapı"}, {"ip", "10.0.0.5"}}
                                    << "Cihaz eklendi.";
        QTest::newRow("cihaz düzenle") << "cihaz düzenle"
                                       << "/personel/cihaz/8" << Json{{"ad", "Kapı"}} << "Cihaz güncellendi.";
    }
    // Makes the same write three times against different server messages: a blank one, a padded
    // one and one with database error text. The request itself is checked after the first call
    // only.
    void yazmalar() {
        QFETCH(QString, ad);
        QFETCH(QString, yol);
        QFETCH(Json, govde);
        QFETCH(QString, varsayilan);
        Ortam o;
        // Two spaces count as no message, so the client must trim before it decides to fall back
        // to its own text.
        o.sunucu.zarfYanitla("POST", o.yol(yol), 200, true, QStringLiteral("  "));
        QCOMPARE(yaz(o.istemci, ad), varsayilan);
        const AlinanIstek istek = o.sunucu.sonIstek();
        QCOMPARE(istek.yontem, QByteArray("POST"));
        // Comparing the dumps pins the order of the keys as well as their values, since Json keeps
        // keys in the order they were added.
        QCOMPARE(istek.json().dump(), govde.dump());
        QCOMPARE(istek.baslik("X-Istek-Kimligi"), kKimlik.toLatin1());

        // Scripting the same path again replaces the earlier answer. A 201 is accepted just like a
        // 200, and " Tamam " loses its spaces.
        o.sunucu.zarfYanitla("POST", o.yol(yol), 201, true, QStringLiteral(" Tamam "));
        QCOMPARE(yaz(o.istemci, ad), QStringLiteral("Tamam"));
        // A success's text that is not safe to show gives way to the fixed one.
        o.sunucu.zarfYanitla("POST", o.yol(yol), 200, true, QStringLiteral("SQLSTATE[42000] ama kaydedildi"));
        QCOMPARE(yaz(o.istemci, ad), varsayilan);
        // Replacing the script does not reset the counter. Three calls give exactly three
        // requests, so no write was repeated behind the caller's back.
        QCOMPARE(o.sunucu.istekSayisi("POST", o.yol(yol)), 3);
    }

    // The person's id from "kart", else "item", else "data"; the id sent, or 0, without one.
    void personelKimligi_data() {
        QTest::addColumn<std::optional<qint64>>("gonderilen");
        QTest::addColumn<Json>("veri");
        QTest::addColumn<qint64>("id");
        // The id inside "kart" wins over the outer 3, and an id sent as the text "41" is read as a
        // number.
        QTest::newRow("kart") << std::optional<qint64>() << Json{{"kart", {{"id", "41"}}}, {"id", 3}}
                              << qint64(41);
        QTest::newRow("item") << std::optional<qint64>() << Json{{"item", {{"id", 42}}}, {"id", 3}}
                              << qint64(42);
        QTest::newRow("data") << std::optional<qint64>() << Json{{"id", 43}} << qint64(43);
        // An id of 0 does not count as an id. As none was sent either, the result is 0.
        QTest::newRow("yeni, id yok") << std::optional<qint64>() << Json{{"kart", {{"id", 0}}}} << qint64(0);
        // "x" is no number, so the edit falls back to the 12 it was called with.
        QTest::newRow("düzenleme, id yok") << std::optional<qint64>(12) << Json{{"id", "x"}} << qint64(12);
    }
    void personelKimligi() {
        QFETCH(std::optional<qint64>, gonderilen);
        QFETCH(Json, veri);
        QFETCH(qint64, id);
        Ortam o;
        // The pattern with the star answers the edit, whose path is /personel/personel/12. The
        // plain path scripted after it answers the create, so both kinds of row can share this
        // slot.
        o.sunucu.zarfYanitla("POST", o.yol(QStringLiteral("/personel/personel*")), 200, true, QString(),
                             veri);
        o.sunucu.zarfYanitla("POST", o.yol(QStringLiteral("/personel/personel")), 200, true, QString(), veri);
        QCOMPARE(bekle(o.istemci.personelKaydet(gonderilen, Json::object(), kKimlik)).id, id);
    }

    // Checks the optional ids that come back from a status change, and then the record returned by
    // a save.
    void durumSonucu() {
        Ortam o;
        const QString yol = o.yol(QStringLiteral("/personel/kayit/9/durum"));
        // One id comes as text and the other as 0. The text "77" is read as 77, while 0 means
        // there was no such movement and becomes an empty optional.
        o.sunucu.zarfYanitla("POST", yol, 200, true, QString(),
                             Json{{"nakit_hareket_id", "77"}, {"ters_hareket_id", 0}});
        DurumSonucu d = bekle(o.istemci.kayitDurum(9, QStringLiteral("paid"), QString(), 1, kKimlik));
        QCOMPARE(d.nakitHareketId, std::optional<qint64>(77));
        QCOMPARE(d.tersHareketId, std::nullopt);
        // Here the first key is missing altogether, which must read the same as a 0 did above.
        o.sunucu.zarfYanitla("POST", yol, 200, true, QString(), Json{{"ters_hareket_id", 78}});
        d = bekle(o.istemci.kayitDurum(9, QStringLiteral("cancelled"), QString(), std::nullopt, kKimlik));
        QCOMPARE(d.nakitHareketId, std::nullopt);
        QCOMPARE(d.tersHareketId, std::optional<qint64>(78));

        // The lambda runs at once. It keeps the script next to the call it serves and lets the
        // result be const.
        const KayitKaydiSonucu k = [&] {
            o.sunucu.zarfYanitla("POST", o.yol(QStringLiteral("/personel/kayit")), 200, true, QString(),
                                 Json{{"item", {{"id", 5}}}, {"x", 1}});
            return bekle(o.istemci.kayitKaydet(std::nullopt, Json::object(), kKimlik));
        }();
        // The record is read from "item"; the stray key "x" beside it does no harm.
        QCOMPARE(k.kayit.id, 5);
    }

    // The accounts of the account module's form options.
    void cariHesaplari_data() {
        QTest::addColumn<Json>("veri");
        QTest::addColumn<QString>("etiketler");
        // Mixes the spellings the reader accepts: the name under ad, hesap_adi or name, the kind
        // under tip or tur, and the id as number or text. The entry with id 0 must disappear from
        // the result.
        const Json hesaplar = Json::array({{{"id", 1}, {"ad", "Merkez Kasa"}, {"tip", "KASA"}},
                                           {{"id", 0}, {"ad", "Sıfır"}},
                                           {{"id", "2"}, {"hesap_adi", "Ziraat"}, {"tur", "banka"}},
                                           {{"id", 3}, {"name", "Sanal"}, {"tip", "pos"}},
                                           {{"id", 4}, {"ad", "Cüzdan"}, {"tip", "e-cuzdan"}},
                                           {{"id", 5}, {"ad", "Kasa 2"}}});
        // Five labels from six entries. Known kinds get a display name whatever their case, so
        // KASA becomes Kasa; the unknown e-cuzdan is shown as sent, and an account without a kind
        // shows only its name.
        const QString hepsi =
            QStringLiteral("Merkez Kasa · Kasa|Ziraat · Banka|Sanal · POS|Cüzdan · e-cuzdan|Kasa 2");
        QTest::newRow("finans_hesaplar") << Json{{"finans_hesaplar", hesaplar}} << hepsi;
        // A null under the first key must not stop the reader from trying the second.
        QTest::newRow("finans_hesaplari, ilki null")
            << Json{{"finans_hesaplar", nullptr}, {"finans_hesaplari", hesaplar}} << hepsi;
        // The permission flag may come as text: "1" allows and "0" refuses. When it is missing, as
        // in the first row, the accounts are shown.
        QTest::newRow("yetki var") << Json{{"hesap_yetkisi", "1"}, {"finans_hesaplar", hesaplar}} << hepsi;
        // A refused permission empties the list even though the server sent the accounts along.
        QTest::newRow("yetki yok") << Json{{"hesap_yetkisi", false}, {"finans_hesaplar", hesaplar}} << "";
        QTest::newRow("yetki 0 metin") << Json{{"hesap_yetkisi", "0"}, {"finans_hesaplar", hesaplar}} << "";
        QTest::newRow("liste yok") << Json::object() << "";
    }
    // Joins the labels with a bar so that one comparison covers their number, order and text. The
    // path belongs to the account module, not to /personel.
    void cariHesaplari() {
        QFETCH(Json, veri);
        QFETCH(QString, etiketler);
        Ortam o;
        o.sunucu.zarfYanitla("GET", o.yol(QStringLiteral("/cari/form-secenekleri")), 200, true, QString(),
                             veri);
        QStringList bulunan;
        for (const OdemeHesabi &h : bekle(o.istemci.cariHesaplari()))
            bulunan << h.etiket();
        QCOMPARE(bulunan.join(u'|'), etiketler);
    }

    // A write cut off after it went out may have been stored: uncertain, sent once. A read is
    // never uncertain. Nobody listening: nothing went out, for a write too.
    void aktarim() {
        Ortam o;
        // The server takes the request and then drops the connection without an answer, so the
        // client cannot know whether the delete was carried out.
        o.sunucu.yanitla("POST", o.yol(QStringLiteral("/personel/departman/2/sil")), Yanit::dusur());
        auto h = istisna<PersonelHata>(bekle(hatasi(o.istemci.departmanSil(2, kKimlik))));
        // istisna gives an empty result for another error type, so this check must come before h
        // is used.
        QVERIFY(h);
        QCOMPARE(h->message(), PersonelHata::kBelirsizMetin);
        QVERIFY(h->belirsiz());
        // No answer arrived, so there is no status code to report.
        QCOMPARE(h->kod(), std::nullopt);
        // Exactly one request shows that the client did not resend the write by itself, which
        // could have carried it out twice.
        QCOMPARE(o.sunucu.istekSayisi("POST", o.yol(QStringLiteral("/personel/departman/2/sil"))), 1);

        o.sunucu.yanitla("GET", o.yol(QStringLiteral("/personel/departmanlar")), Yanit::dusur());
        h = istisna<PersonelHata>(bekle(hatasi(o.istemci.departmanlar())));
        QVERIFY(h);
        // A read is never uncertain, however it was lost.
        QVERIFY(!h->belirsiz());

        // A 2xx write answer that is no envelope: uncertain as well.
        o.sunucu.yanitla("POST", o.yol(QStringLiteral("/personel/pozisyon/5/sil")), 200,
                         QByteArray("<html/>"), {{"Content-Type", "text/html"}});
        h = istisna<PersonelHata>(bekle(hatasi(o.istemci.pozisyonSil(5, kKimlik))));
        QVERIFY(h);
        QVERIFY(h->belirsiz());
        QCOMPARE(h->message(), PersonelHata::kBelirsizMetin);

        // Provides a port that nobody listens on. It stays in scope until both calls below are
        // done.
        tarvix::test::KapaliPort kapali;
        const quint16 port = kapali.port();
        // Port 0 would mean that no usable port was found, and the calls below would then test
        // nothing.
        QVERIFY(port != 0);
        // A second client is needed because the one in Ortam is bound to the running server. The
        // PersonelIstemci built on it also shows that the set of refused rights can be left out.
        AuthOrtami bos(QUrl(QStringLiteral("http://127.0.0.1:%1/api/mobile").arg(port)));
        PersonelIstemci istemci(*bos.client);
        // Runs the read first and then the write. Both must give the same message, and the write
        // must not be uncertain, because a refused connection means the request never left.
        for (bool yazma : {false, true}) {
            h = istisna<PersonelHata>(yazma ? bekle(hatasi(istemci.cihazKaydet(1, Json::object(), kKimlik)))
                                            : bekle(hatasi(istemci.secenekler())));
            QVERIFY(h);
            QCOMPARE(h->message(),
                     QStringLiteral("Sunucuya bağlanılamadı. İnternet bağlantınızı kontrol edin."));
            QVERIFY(!h->belirsiz());
        }
    }

    // An old server without the staff endpoints: every read says so; a refused right joins the
    // session's set under the right the request needs.
    void rotaVeYetki() {
        Ortam o;
        // The star covers the read endpoints under /personel. The body is HTML, not an envelope,
        // and h->rotaYok() must report this as a missing route.
        o.sunucu.yanitla("GET", o.yol(QStringLiteral("/personel/*")), 404, QByteArray("<html>404</html>"),
                         {{"Content-Type", "text/html"}});
        auto h = istisna<PersonelHata>(bekle(hatasi(o.istemci.secenekler())));
        QVERIFY(h);
        QVERIFY(h->rotaYok());
        QCOMPARE(h->message(), PersonelHata::kRotaYok);

        o.sunucu.yanitla("POST", o.yol(QStringLiteral("/personel/kayit/9/durum")), 403,
                         QByteArray(R"({"success":false,"message":"Bu işlem için yetkiniz yok."})"));
        h = istisna<PersonelHata>(bekle(
            hatasi(o.istemci.kayitDurum(9, QStringLiteral("approved"), QString(), std::nullopt, kKimlik))));
        QVERIFY(h);
        QCOMPARE(h->kind(), ApiErrorKind::forbidden);
        QVERIFY(h->reddedildi());
        // The whole set is compared, so this also shows that the 404 above added no right. The
        // name agrees with the "kayıt durumu" row of yetenek_data.
        QCOMPARE(o.ret.reddedilenler(), QSet<QString>{QStringLiteral("personnel.approve")});
    }

    // Every read: its path and query as sent.
    void okumalar_data() {
        QTest::addColumn<QString>("ad");
        QTest::addColumn<QString>("yol");
        QTest::addColumn<QString>("sorgu");
        QTest::newRow("özet") << "ozet"
                              << "/personel/ozet"
                              << "";
        // An empty status is not left out but sent as "tumu", which asks for people of any status.
        QTest::newRow("personeller, boş durum") << "personeller bos"
                                                << "/personel/personeller"
                                                << "durum=tumu";
        // Pages count from 1 in the client and from 0 on the wire, so page 3 is sent as page=2.
        // The call sets no status, and the default "aktif" is sent.
        QTest::newRow("personeller, 3. sayfa") << "personeller 3"
                                               << "/personel/personeller"
                                               << "q=ali&durum=aktif&departman_id=2&page=2";
        QTest::newRow("kart") << "kart"
                              << "/personel/personel/7"
                              << "";
        QTest::newRow("kişinin zimmeti") << "zimmet"
                                         << "/personel/personel/7/zimmet"
                                         << "";
        // Only the type is sent: empty filters and the first page leave no trace in the query.
        QTest::newRow("kayıtlar, yalnız tür") << "kayitlar bos"
                                              << "/personel/kayitlar"
                                              << "tur=leave";
        // With each filter of the call filled in, the row fixes their order too. The call asks for
        // page 2, hence page=1.
        QTest::newRow("kayıtlar, süzgeçli")
            << "kayitlar"
            << "/personel/kayitlar"
            << "tur=advance&personel_id=4&durum=paid&bas=2026-01-01&bit=2026-01-31&q=x&page=1";
        // Several types travel in one parameter, separated by commas.
        QTest::newRow("takvim") << "takvim"
                                << "/personel/takvim"
                                << "bas=2026-12-01&bit=2026-12-31&turler=leave,work";
        // The call passes " ece " with spaces, so this row also covers trimming; true becomes
        // tumu=1.
        QTest::newRow("zimmet özeti") << "zimmet ozeti"
                                      << "/personel/zimmet"
                                      << "q=ece&tumu=1";
        // Department 0 stands for no filter, so the parameter is left out.
        QTest::newRow("pozisyonlar, hepsi") << "pozisyonlar 0"
                                            << "/personel/pozisyonlar"
                                            << "";
        QTest::newRow("pozisyonlar, departman") << "pozisyonlar 3"
                                                << "/personel/pozisyonlar"
                                                << "departman_id=3";
        QTest::newRow("cihazlar") << "cihazlar"
                                  << "/personel/cihazlar"
                                  << "";
    }
    // Maps the row's name to a client call and then compares the recorded query. The path is not
    // compared directly: it is tested by being the only one with a scripted answer.
    void okumalar() {
        QFETCH(QString, ad);
        QFETCH(QString, yol);
        QFETCH(QString, sorgu);
        Ortam o;
        // Answers with an empty data object, so the readers must also cope with lists and fields
        // that are missing.
        o.sunucu.zarfYanitla("GET", o.yol(yol), 200, true, QString(), Json::object());
        PersonelIstemci &i = o.istemci;
        YakalananHata h;
        if (ad == u"ozet")
            h = bekle(hatasi(i.ozet()));
        else if (ad == u"personeller bos")
            h = bekle(hatasi(i.personeller(PersonelSorgusu{.durum = QString()})));
        else if (ad == u"personeller 3")
            h = bekle(hatasi(
                i.personeller(PersonelSorgusu{.q = QStringLiteral("ali"), .departmanId = 2, .sayfa = 3})));
        else if (ad == u"kart")
            h = bekle(hatasi(i.personel(7)));
        else if (ad == u"zimmet")
            h = bekle(hatasi(i.personelZimmet(7)));
        else if (ad == u"kayitlar bos")
            h = bekle(hatasi(i.kayitlar(PrKayitSorgusu{.tur = QStringLiteral("leave")})));
        else if (ad == u"kayitlar")
            h = bekle(hatasi(i.kayitlar(PrKayitSorgusu{.tur = QStringLiteral("advance"),
                                                       .durum = QStringLiteral("paid"),
                                                       .bas = QStringLiteral("2026-01-01"),
                                                       .bit = QStringLiteral("2026-01-31"),
                                                       .q = QStringLiteral("x"),
                                                       .personelId = 4,
                                                       .sayfa = 2})));
        else if (ad == u"takvim")
            h = bekle(hatasi(i.takvim(TakvimSorgusu{QStringLiteral("2026-12-01"),
                                                    QStringLiteral("2026-12-31"),
                                                    {QStringLiteral("leave"), QStringLiteral("work")}})));
        else if (ad == u"zimmet ozeti")
            h = bekle(hatasi(i.zimmetOzeti(QStringLiteral(" ece "), true)));
        else if (ad == u"pozisyonlar 0")
            h = bekle(hatasi(i.pozisyonlar(0)));
        else if (ad == u"pozisyonlar 3")
            h = bekle(hatasi(i.pozisyonlar(3)));
        else
            h = bekle(hatasi(i.cihazlar()));
        QVERIFY(!h);
        const AlinanIstek istek = o.sunucu.sonIstek();
        QCOMPARE(istek.yontem, QByteArray("GET"));
        // Decoding first keeps the expected texts readable, with a plain comma between the types.
        // The order of the parameters still counts.
        QCOMPARE(istek.sorgu.toString(QUrl::FullyDecoded), sorgu);
        // The request id belongs to writes; a read must go out without it.
        QVERIFY(!istek.baslikVar("X-Istek-Kimligi"));
    }

    // The writes of the lists: path, body, default message.
    void listeYazmalari() {
        Ortam o;
        o.sunucu.zarfYanitla("POST", o.yol(QStringLiteral("/personel/pozisyon")), 200, true, QString());
        QCOMPARE(bekle(o.istemci.pozisyonKaydet(std::nullopt, QStringLiteral(" Kasiyer "),
                                                QStringLiteral(" ön "), std::nullopt, kKimlik)),
                 QStringLiteral("Pozisyon eklendi."));
        // Both texts are trimmed and a missing department is sent as 0. The literal also fixes the
        // key order, "ad" before "aciklama".
        QCOMPARE(o.sunucu.sonIstek().json().dump(), R"({"ad":"Kasiyer","departman_id":0,"aciklama":"ön"})");
        o.sunucu.zarfYanitla("POST", o.yol(QStringLiteral("/personel/pozisyon/4")), 200, true, QString());
        QCOMPARE(bekle(o.istemci.pozisyonKaydet(4, QStringLiteral("Şef"), QString(), 2, kKimlik)),
                 QStringLiteral("Pozisyon güncellendi."));
        o.sunucu.zarfYanitla("POST", o.yol(QStringLiteral("/personel/personel/7/durum")), 200, true,
                             QString());
        QCOMPARE(bekle(o.istemci.personelDurum(7, false, kKimlik)),
                 QStringLiteral("Personel pasife alındı."));
        QCOMPARE(o.sunucu.sonIstek().json().dump(), R"({"durum":"pasif"})");
        // Needs no new script: a single answer stays in place and serves repeated calls to the
        // same path.
        QCOMPARE(bekle(o.istemci.personelDurum(7, true, kKimlik)),
                 QStringLiteral("Personel aktifleştirildi."));
        o.sunucu.zarfYanitla("POST", o.yol(QStringLiteral("/personel/kayit/3/sil")), 200, true, QString());
        QCOMPARE(bekle(o.istemci.kayitSil(3, kKimlik)), QStringLiteral("Kayıt silindi."));
        o.sunucu.zarfYanitla("POST", o.yol(QStringLiteral("/personel/cihaz/8/sil")), 200, true, QString());
        QCOMPARE(bekle(o.istemci.cihazSil(8, kKimlik)), QStringLiteral("Cihaz silindi."));
        QCOMPARE(o.sunucu.sonIstek().json().dump(), "{}");
        QCOMPARE(o.sunucu.sonIstek().baslik("X-Istek-Kimligi"), kKimlik.toLatin1());

        // Two events are sent, but the one with id 0 is dropped, so one remains.
        o.sunucu.zarfYanitla(
            "GET", o.yol(QStringLiteral("/personel/takvim")), 200, true, QString(),
            Json{{"olaylar",
                  Json::array({{{"id", 1}, {"personel_ad", "Ece"}, {"baslik", "Yıllık"}}, {{"id", 0}}})}});
        const QList<TakvimOlayi> olaylar = bekle(o.istemci.takvim(TakvimSorgusu{}));
        QCOMPARE(olaylar.size(), 1);
        QCOMPARE(olaylar[0].etiket(), QStringLiteral("Ece · Yıllık"));
    }

    // The caller's id goes in the header: kept for the same input after an open outcome, new for
    // a changed input.
    void kimlikTekrari() {
        Ortam o;
        const QString yol = o.yol(QStringLiteral("/personel/kayit/9/durum"));
        // A list of answers is used up in order: the first request is dropped and the second
        // succeeds.
        o.sunucu.yanitla("POST", yol, QList<Yanit>{Yanit::dusur(), Yanit::zarf(200, true, QString())});
        // Hands out an id for an input through al and learns through sonuc how the write ended.
        // sonuc must be called after a write, since its outcome decides whether the id may be used
        // again.
        YazmaKimligi kimlik;
        // This is only what YazmaKimligi compares to recognise the same input. It is not the body
        // sent, so its keys may differ from the real ones.
        const Json ayni{{"durum", "paid"}, {"hesap", 3}};
        QString id = kimlik.al(ayni);
        YakalananHata h = bekle(hatasi(o.istemci.kayitDurum(9, QStringLiteral("paid"), QString(), 3, id)));
        QVERIFY(modulBelirsiz(h.ptr));
        kimlik.sonuc(h.ptr);
        const QString ikinci = kimlik.al(ayni);
        // The first write may have been stored. Repeating the id lets the server recognise the
        // second request as the same write.
        QCOMPARE(ikinci, id);
        h = bekle(hatasi(o.istemci.kayitDurum(9, QStringLiteral("paid"), QString(), 3, ikinci)));
        QVERIFY(!h);
        // After a success the error pointer is empty, which settles the write.
        kimlik.sonuc(h.ptr);
        const QList<AlinanIstek> istekler = o.sunucu.istekler("POST", yol);
        QCOMPARE(istekler.size(), 2);
        // Compares what actually went over the wire, not just the ids the test passed in.
        QCOMPARE(istekler[0].baslik("X-Istek-Kimligi"), istekler[1].baslik("X-Istek-Kimligi"));
        QVERIFY(modulIslemIdGecerli(QString::fromLatin1(istekler[0].baslik("X-Istek-Kimligi"))));
        // Another input after an open outcome takes a new id.
        o.sunucu.yanitla("POST", yol, Yanit::dusur());
        id = kimlik.al(ayni);
        h = bekle(hatasi(o.istemci.kayitDurum(9, QStringLiteral("paid"), QString(), 3, id)));
        kimlik.sonuc(h.ptr);
        // Account 4 instead of 3 makes it a different write, so reusing the open id could have it
        // taken for the earlier one.
        QVERIFY(kimlik.al(Json{{"durum", "paid"}, {"hesap", 4}}) != id);
    }

    void yetenek_data() {
        QTest::addColumn<QByteArray>("yontem");
        QTest::addColumn<QString>("yol");
        QTest::addColumn<QString>("yetki");
        QTest::newRow("okuma") << QByteArray("GET") << "/personel/secenekler"
                               << "personnel.view";
        // Without an id at the end of the path the write creates, and with one, as in the next
        // row, it edits.
        QTest::newRow("yeni") << QByteArray("POST") << "/personel/personel"
                              << "personnel.create";
        QTest::newRow("düzenle") << QByteArray("POST") << "/personel/personel/12"
                                 << "personnel.edit";
        QTest::newRow("sil") << QByteArray("POST") << "/personel/kayit/3/sil"
                             << "personnel.delete";
        // The same ending /durum needs different rights: approval for a record, but only editing
        // for a person, as the next row shows.
        QTest::newRow("kayıt durumu") << QByteArray("POST") << "/personel/kayit/3/durum"
                                      << "personnel.approve";
        QTest::newRow("personel durumu") << QByteArray("POST") << "/personel/personel/3/durum"
                                         << "personnel.edit";
    }
    // Calls a static function, so no server is needed. The path is given without the /api/mobile
    // prefix.
    void yetenek() {
        QFETCH(QByteArray, yontem);
        QFETCH(QString, yol);
        QFETCH(QString, yetki);
        QCOMPARE(PersonelIstemci::yetenekIcin(yol, yontem), yetki);
    }
};

} // namespace tst_personel_istemci

#include "tests/destek/test_kaydi.h"
// The moc file must be included here because the class with Q_OBJECT is declared in a source file,
// not in a header.
QTEST_GUILESS_MAIN(tst_personel_istemci::TstPersonelIstemci)
#include "tst_personel_istemci.moc"
