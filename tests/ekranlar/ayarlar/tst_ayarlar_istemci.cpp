/*
 * Drives the settings client against a scripted local server and checks both directions: the exact
 * requests it sends, and the results or errors it makes of the answers. Each test function builds
 * a fresh Ortam, scripts a reply for a method and path, runs the client's task to its end with
 * bekle, then inspects the request the server recorded. The reply has to be scripted before the
 * call, since the request goes out while bekle runs. Simple writes are form-encoded and compared
 * through formAlanlari; the company save is multipart and is taken apart by parcalar.
 */
#include "app/ekranlar/ayarlar/veri/ayar_hata.h"
#include "app/ekranlar/ayarlar/veri/ayarlar_istemci.h"
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/yakalanan_hata.h"

#include <QtTest>

#include <nlohmann/json.hpp>

#include <functional>

using namespace tarvix;
using namespace tarvix::test;
using Json = nlohmann::ordered_json;

namespace tst_ayarlar_istemci {

namespace {

// Shared by the client's base address and by Ortam::yol, so a scripted route and the path really
// requested cannot drift apart.
const QString kApi = QStringLiteral("/api/mobile");

// Member order matters: auth takes its address from sunucu, and istemci takes auth's client and a
// pointer to ret, so each must be declared after what it uses. Destruction runs in reverse, so
// istemci goes first, while all of these still exist.
struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kApi)};
    YetkiReddi ret;
    AyarlarIstemci istemci{*auth.client, &ret};

    QString yol(const QString &alt) const { return kApi + alt; }
};

// The parts of a multipart/form-data body, "name=value" or "name[file]=bytes", in order.
QStringList parcalar(const AlinanIstek &istek) {
    QStringList sonuc;
    const QByteArray tur = istek.baslik("Content-Type");
    // The 9 is the length of "boundary=". The value may arrive quoted, in which case only the text
    // between the quotes is the boundary.
    QByteArray sinir = tur.mid(tur.indexOf("boundary=") + 9);
    if (sinir.startsWith('"'))
        sinir = sinir.mid(1, sinir.indexOf('"', 1) - 1);
    const QByteArray ayrac = "--" + sinir;
    qsizetype i = istek.govde.indexOf(ayrac);
    while (i >= 0) {
        const qsizetype bas = i + ayrac.size();
        // Two dashes right after a delimiter mark the closing one, so no part follows it.
        if (istek.govde.mid(bas, 2) == "--")
            break;
        const qsizetype son = istek.govde.indexOf(ayrac, bas);
        if (son < 0)
            break;
        // Drops the CRLF after this delimiter and the one before the next. With bas 10 and son 50
        // it takes 36 bytes from 12, which ends at 47 and leaves out the CRLF at 48 and 49. Taking
        // more would add a line break to each value.
        const QByteArray bolum = istek.govde.mid(bas + 2, son - bas - 4);
        // The first empty line separates a part's headers from its bytes; the 4 added further down
        // skips that separator.
        const qsizetype ust = bolum.indexOf("\r\n\r\n");
        const QByteArray basliklar = bolum.left(ust);
        // Reads a quoted header parameter; the 2 added to the name's length skips the equals sign
        // and the opening quote. A missing parameter gives an empty string, which is how a plain
        // field is told from a file.
        const auto deger = [&](const QByteArray &ad) {
            const qsizetype k = basliklar.indexOf(ad + "=\"");
            if (k < 0)
                return QString();
            const qsizetype s = basliklar.indexOf('"', k + ad.size() + 2);
            return QString::fromUtf8(basliklar.mid(k + ad.size() + 2, s - k - ad.size() - 2));
        };
        const QString dosya = deger("filename");
        // The space in " name" keeps the search from matching inside "filename=".
        sonuc << deger(" name") + (dosya.isEmpty() ? QString() : u'[' + dosya + u']') + u'=' +
                     QString::fromUtf8(bolum.mid(ust + 4));
        // The delimiter that ends this part also opens the next, so the scan resumes on it and not
        // after it.
        i = son;
    }
    return sonuc;
}

// Keeps repeated keys and their order, which a map would lose. Values are fully decoded, so the
// rows can state them as plain text.
QStringList formAlanlari(const AlinanIstek &istek) {
    QStringList s;
    for (const auto &[a, d] : istek.form().queryItems(QUrl::FullyDecoded))
        s << a + u'=' + d;
    return s;
}

using Cagri = std::function<QCoro::Task<QString>(const AyarlarIstemci &)>;

} // namespace

class TstAyarlarIstemci : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Every simple write: its path, its form fields in order (lists as repeated keys, ascending),
    // a request id, and the default text when the server sends no message.
    void yazmalar_data() {
        // Each row carries its call as a function, so one test body can run writes with different
        // arguments on the client of its own Ortam.
        QTest::addColumn<Cagri>("cagri");
        QTest::addColumn<QString>("yol");
        QTest::addColumn<QStringList>("alanlar");
        QTest::addColumn<QString>("varsayilan");
        // The ids go in as 7, 2, 5 and must come out as 2, 5, 7; the padded name and description
        // must arrive trimmed.
        QTest::newRow("grup oluştur") << Cagri([](const AyarlarIstemci &i) {
            return i.grupOlustur(QStringLiteral(" Depo "), QStringLiteral(" açıklama "), {7, 2, 5});
        }) << "/settings/roles"
                                      << QStringList{"display_name=Depo", "description=açıklama",
                                                     "permission_ids[]=2", "permission_ids[]=5",
                                                     "permission_ids[]=7"}
                                      << "Kullanıcı grubu oluşturuldu.";
        // An empty id list sends no "permission_ids[]" key at all, while an empty description is
        // still sent as an empty field.
        QTest::newRow("grup oluştur yetkisiz") << Cagri([](const AyarlarIstemci &i) {
            return i.grupOlustur(QStringLiteral("Boş"), QString(), {});
        }) << "/settings/roles" << QStringList{"display_name=Boş", "description="}
                                               << "Kullanıcı grubu oluşturuldu.";
        QTest::newRow("grup güncelle")
            << Cagri([](const AyarlarIstemci &i) {
                   return i.grupGuncelle(4, QStringLiteral("Satış"), QStringLiteral("x"), {3});
               })
            << "/settings/roles/update"
            << QStringList{"id=4", "display_name=Satış", "description=x", "permission_ids[]=3"}
            << "Kullanıcı grubu güncellendi.";
        QTest::newRow("grup sil") << Cagri([](const AyarlarIstemci &i) { return i.grupSil(9); })
                                  << "/settings/roles/delete" << QStringList{"id=9"}
                                  << "Kullanıcı grubu silindi.";
        // Without an old password its key must be absent, not empty. The "&" in the new one tests
        // the encoding: sent raw, it would end the value at "Yeni" and start another field.
        QTest::newRow("şifre, eskisiz")
            << Cagri([](const AyarlarIstemci &i) {
                   return i.sifreBelirle(3, QStringLiteral("Yeni&1"), QStringLiteral("Yeni&1"));
               })
            << "/settings/user/password"
            << QStringList{"id=3", "new_password=Yeni&1", "new_password_confirm=Yeni&1"}
            << "Şifre güncellendi.";
        QTest::newRow("şifre, eskili")
            << Cagri([](const AyarlarIstemci &i) {
                   return i.sifreBelirle(3, QStringLiteral("a"), QStringLiteral("a"), QStringLiteral("eski"));
               })
            << "/settings/user/password"
            << QStringList{"id=3", "new_password=a", "new_password_confirm=a", "old_password=eski"}
            << "Şifre güncellendi.";
        QTest::newRow("pasifleştir") << Cagri([](const AyarlarIstemci &i) { return i.pasiflestir(5); })
                                     << "/settings/user/deactivate" << QStringList{"id=5"}
                                     << "Kullanıcı pasifleştirildi.";
        QTest::newRow("kaldır") << Cagri([](const AyarlarIstemci &i) { return i.kaldir(5); })
                                << "/settings/user/remove" << QStringList{"id=5"} << "Kullanıcı kaldırıldı.";
        QTest::newRow("cihaz kes") << Cagri([](const AyarlarIstemci &i) {
            return i.cihazKes(QStringLiteral("masaustu"), 8);
        }) << "/settings/devices/revoke"
                                   << QStringList{"tur=masaustu", "id=8"} << "Bağlantı kesildi.";
    }
    void yazmalar() {
        QFETCH(Cagri, cagri);
        QFETCH(QString, yol);
        QFETCH(QStringList, alanlar);
        QFETCH(QString, varsayilan);
        Ortam o;
        // The empty message makes the client fall back to its own text, which the row gives as
        // varsayilan.
        o.sunucu.zarfYanitla("POST", o.yol(yol), 200, true, QString());
        QCOMPARE(bekle(cagri(o.istemci)), varsayilan);
        const AlinanIstek istek = o.sunucu.sonIstek();
        QCOMPARE(istek.yontem, QByteArray("POST"));
        QVERIFY(istek.baslik("Content-Type").startsWith("application/x-www-form-urlencoded"));
        QCOMPARE(formAlanlari(istek), alanlar);
        // Only the prefix can be compared, because the row passes no id of its own.
        QVERIFY(istek.baslik("X-Istek-Kimligi").startsWith("ay-"));

        // The same call once more, now with a server message: it must win over the default text
        // and lose its outer spaces.
        o.sunucu.zarfYanitla("POST", o.yol(yol), 200, true, QStringLiteral("  Tamam.  "));
        QCOMPARE(bekle(cagri(o.istemci)), QStringLiteral("Tamam."));
    }

    // The company save's parts in their order: the 21 fields trimmed, then the logo's three.
    void firmaKaydi_data() {
        QTest::addColumn<bool>("dosya");
        QTest::addColumn<bool>("kaldir");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QStringList>("logoParcalari");
        // All three logo inputs are set at once: the file wins, so the address is emptied and the
        // removal flag goes out as 0.
        QTest::newRow("dosya kaldırmayı yener")
            << true << true << "https://x.com/a.png"
            << QStringList{"logo=", "logo_remove=0", "logo_file[amblem.png]=PNG!"};
        // Removal beats the address, which is sent empty although the record still holds one.
        QTest::newRow("yalnız kaldır")
            << false << true << "https://x.com/a.png" << QStringList{"logo=", "logo_remove=1"};
        QTest::newRow("adres") << false << false << " https://x.com/a.png "
                               << QStringList{"logo=https://x.com/a.png", "logo_remove=0"};
    }
    void firmaKaydi() {
        QFETCH(bool, dosya);
        QFETCH(bool, kaldir);
        QFETCH(QString, url);
        QFETCH(QStringList, logoParcalari);
        Ortam o;
        o.sunucu.zarfYanitla("POST", o.yol(QStringLiteral("/settings/company")), 200, true, QString(),
                             Json{{"kayit", 1}});
        // Only two of the 21 fields are given, so the rest must still be sent, empty. The file
        // name is set in every row; rows without bytes expect no file part, so the name alone must
        // not create one.
        AyFirmaKaydi k{.degerler = {{QStringLiteral("name"), QStringLiteral("  Demo  ")},
                                    {QStringLiteral("city"), QStringLiteral("İzmir")}},
                       .istekKimligi = QStringLiteral("ay-test-1"),
                       .dosyaAdi = QStringLiteral("amblem.png"),
                       .logoKaldir = kaldir,
                       .logoUrl = url};
        if (dosya)
            k.dosya = QByteArrayLiteral("PNG!");
        const AyFirmaKayitSonucu s = bekle(o.istemci.firmaKaydet(k));
        // No "profil" in the answer: no view, the caller fetches again.
        QVERIFY(!s.gorunum);
        QCOMPARE(s.mesaj, QStringLiteral("Firma bilgileri güncellendi."));
        const AlinanIstek istek = o.sunucu.sonIstek();
        // An id given in the record must reach the header unchanged.
        QCOMPARE(istek.baslik("X-Istek-Kimligi"), QByteArray("ay-test-1"));
        const QStringList p = parcalar(istek);
        // That makes 24 parts in the file row and 23 in the others. The checks below sample the
        // first, eighth and last field, then compare the whole logo tail.
        QCOMPARE(p.size(), 21 + logoParcalari.size());
        QCOMPARE(p[0], QStringLiteral("name=Demo"));
        QCOMPARE(p[7], QStringLiteral("city=İzmir"));
        QCOMPARE(p[20], QStringLiteral("invoice_notes="));
        QCOMPARE(p.mid(21), logoParcalari);
    }

    // A save whose answer holds the view gives it back; the company read gives it too.
    void firmaOkuVeGorunumluKayit() {
        Ortam o;
        // One payload answers both the read and the save, so both must find the view under the
        // same keys.
        const Json veri{{"profil", {{"name", "Yeni Ad"}, {"company_uid", "f-1"}}}, {"duzenleyebilir", true}};
        o.sunucu.zarfYanitla("GET", o.yol(QStringLiteral("/settings/company")), 200, true, QString(), veri);
        o.sunucu.zarfYanitla("POST", o.yol(QStringLiteral("/settings/company")), 200, true,
                             QStringLiteral("Kaydedildi."), veri);
        const AyFirmaGorunumu g = bekle(o.istemci.firma());
        QCOMPARE(g.profil.kimlik(), QStringLiteral("f-1"));
        QVERIFY(g.duzenleyebilir);
        const AyFirmaKayitSonucu s = bekle(o.istemci.firmaKaydet({}));
        QVERIFY(s.gorunum);
        QCOMPARE(s.gorunum->profil.ad(), QStringLiteral("Yeni Ad"));
        QCOMPARE(s.mesaj, QStringLiteral("Kaydedildi."));
    }

    // A refused right counts as not held for the session; the error keeps its status for the
    // no-permission card; a 422 names its field; a lost answer of the save is uncertain.
    void reddVeAlanVeBelirsizlik() {
        Ortam o;
        // The empty message forces the default refusal text, and "yetki" in the data names the
        // right that must end up in ret.
        o.sunucu.jsonYanitla("POST", o.yol(QStringLiteral("/settings/roles/delete")), 403,
                             Json{{"success", false},
                                  {"message", ""},
                                  {"code", "yetki_yok"},
                                  {"data", {{"yetki", "settings.manage_users"}}}});
        // The exception is turned into a value first, so its type can be tested; istisna gives an
        // empty optional for another type, hence the check before each dereference.
        const YakalananHata h = bekle(hatasi(o.istemci.grupSil(1)));
        const std::optional<AyarHata> a = istisna<AyarHata>(h);
        QVERIFY(a);
        QCOMPARE(a->kod(), std::optional<int>(403));
        QCOMPARE(a->message(), QStringLiteral("Bu işlem için yetkiniz bulunmuyor."));
        QVERIFY(o.ret.reddedildi(QStringLiteral("settings.manage_users")));

        o.sunucu.jsonYanitla(
            "POST", o.yol(QStringLiteral("/settings/company")), 422,
            Json{{"success", false}, {"message", "Vergi no geçersiz."}, {"data", {{"alan", "tax_number"}}}});
        const std::optional<AyarHata> v = istisna<AyarHata>(bekle(hatasi(o.istemci.firmaKaydet({}))));
        QVERIFY(v);
        QCOMPARE(v->alan(), QStringLiteral("tax_number"));
        // The server did answer here, so the outcome is known: nothing is uncertain about a
        // rejected save.
        QVERIFY(!v->belirsiz());

        // The connection drops without an answer, so the client cannot tell whether the save was
        // stored.
        o.sunucu.yanitla("POST", o.yol(QStringLiteral("/settings/company")), Yanit::dusur());
        const std::optional<AyarHata> d = istisna<AyarHata>(bekle(hatasi(o.istemci.firmaKaydet({}))));
        QVERIFY(d);
        QVERIFY(d->belirsiz());
        // One request for the 422 and one for the dropped answer: the client must not resend a
        // save by itself, as the first may have been carried out.
        QCOMPARE(o.sunucu.istekSayisi("POST", o.yol(QStringLiteral("/settings/company"))), 2);
    }

    void gruplarVeYetkiler() {
        Ortam o;
        // Loosely typed values on purpose: the count is the string "3" and the system flag the
        // number 1, yet they must read as 3 and true.
        o.sunucu.zarfYanitla(
            "GET", o.yol(QStringLiteral("/settings/groups")), 200, true, QString(),
            Json::array({{{"id", 2}, {"display_name", "Kasa"}, {"user_count", "3"}, {"is_system", 1}}}));
        // The ids come as an object instead of an array, so its keys are ignored. The number 4 and
        // the string "9" are kept and "0" is dropped, which leaves 4 and 9.
        o.sunucu.zarfYanitla("GET", o.yol(QStringLiteral("/settings/roles/permissions")), 200, true,
                             QString(), Json{{"permission_ids", {{"a", 4}, {"b", "0"}, {"c", "9"}}}});
        const QList<AyGrup> g = bekle(o.istemci.gruplar());
        QCOMPARE(g.size(), 1);
        QCOMPARE(g[0].ad, QStringLiteral("Kasa"));
        QCOMPARE(g[0].kullaniciSayisi, 3);
        QVERIFY(g[0].sistem);
        QCOMPARE(bekle(o.istemci.grupYetkileri(2)), QSet<qint64>({4, 9}));
        // The group id travels in the query string; this must follow the grupYetkileri call
        // directly, since it looks at the last request.
        QCOMPARE(o.sunucu.sonIstek().sorguDegeri(QStringLiteral("id")), QStringLiteral("2"));
    }
};

} // namespace tst_ayarlar_istemci

#include "tests/destek/test_kaydi.h"
// Runs on a core application without a GUI, which is enough while no test here creates a widget.
QTEST_GUILESS_MAIN(tst_ayarlar_istemci::TstAyarlarIstemci)
#include "tst_ayarlar_istemci.moc"
