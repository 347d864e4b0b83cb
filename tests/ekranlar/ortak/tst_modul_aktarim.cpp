// The module transport on the scripted server: the request id kept for a resend of the same input
// and new for another, the uncertain mark of a write, a module's table deciding the answers, the
// envelope rules and the refused right reported.
#include "app/ekranlar/ortak/istek_kimligi.h"
#include "app/ekranlar/ortak/modul_aktarim.h"
#include "app/ekranlar/ortak/modul_hata_kurallari.h"
#include "app/tarvix_shared/core/api/api_exception.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/meta_tipleri.h"
#include "tests/destek/yakalanan_hata.h"
#include "tests/destek/kapali_port.h"

#include <QUuid>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_modul_aktarim {

namespace {

// Sends module requests through ModulAktarim and a signed-in environment's client to a scripted
// server, and checks what the caller gets back. A request's tur selects one of two rule tables
// through DenemeOkuyucu, the table turns the answer into text and flags, and the reader wraps the
// result as DenemeHata, the type the tests look for. Refused rights are collected by path in the
// shared environment. The id formats and the read retry rule are checked directly, without a
// server.
const QString kApi = QStringLiteral("/api/mobile");

// A module of the test's own: two tables, as a module whose writes differ in their rules.
class DenemeHata : public ModulHatasi {
public:
    explicit DenemeHata(ModulHatasi temel) : ModulHatasi(std::move(temel)) {}

    static const ModulHataKurallari &kurallar() {
        // A function-local static: built on first use and kept to the end of the program, so the
        // references handed out stay valid. The refusal rule looks at the message alone: a 403
        // without text counts as a refused right, one with the server's own text does not.
        static const ModulHataKurallari k{
            .durumlar = {{403, QStringLiteral("Deneme yetkisi yok."), SunucuMetni::guvenli, 20},
                         {409, QStringLiteral("Deneme çakıştı."), SunucuMetni::guvenli, 20}},
            .belirsiz = QStringLiteral("Deneme belirsiz."),
            .yetkiReddi = [](const QString &mesaj, const Json &) {
                return mesaj.isEmpty();
            }};
        return k;
    }
    // Every 5xx and every body that is no object leave a write open.
    static const ModulHataKurallari &siki() {
        // Shares the status rows with kurallar(), so the two tables differ in when a write is
        // uncertain and in its text; this one also sets no refusal rule of its own.
        static const ModulHataKurallari k{.durumlar = kurallar().durumlar,
                                          .belirsizYazma = BelirsizYazma::yanitsizVe5xx,
                                          .belirsiz = QStringLiteral("Sıkı belirsiz.")};
        return k;
    }
};

class DenemeOkuyucu final : public ModulHataOkuyucu {
public:
    // Returns a reference, so it must hand out the static tables and never one built on the spot.
    // A tur of 1 takes the strict table, any other value the ordinary one.
    const ModulHataKurallari &kurallar(const ModulIstegi &istek) const override {
        return istek.tur == 1 ? DenemeHata::siki() : DenemeHata::kurallar();
    }
    // Wrapping the error in the module's own type is what lets a caller catch DenemeHata rather
    // than the general ModulHatasi.
    std::exception_ptr hata(ModulHatasi temel, const ModulHataBaglami &) const override {
        return std::make_exception_ptr(DenemeHata(std::move(temel)));
    }
};

// The members are initialised in the order they stand: auth needs the server's address and aktarim
// needs auth's client, so moving one up would use a member not built yet.
struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kApi)};
    QStringList reddedilen;
    ModulAktarim aktarim{*auth.client, ayar()};

    // The callback holds this, so the environment must stay in place and outlive each transport
    // made with these settings. Tests call it again for a transport with another rule or client,
    // whose refusals land in the same list.
    ModulAktarim::Ayar ayar(ModulAktarim::ZarfKurali zarf = ModulAktarim::ZarfKurali::durumVeBasari) {
        return {.hatalar = std::make_shared<DenemeOkuyucu>(),
                .zarf = zarf,
                .reddedildi = [this](const ModulHatasi &, const ModulIstegi &istek) {
                    reddedilen << istek.yol;
                }};
    }
    QString yol(const QString &alt) const { return kApi + alt; }
};

ModulIstegi yazma(QString yol, Json govde, QString kimlik = {}, int tur = 0) {
    return ModulIstegi{.yontem = QByteArrayLiteral("POST"),
                       .yol = std::move(yol),
                       .govde = std::move(govde),
                       .kimlik = std::move(kimlik),
                       .tur = tur};
}

// Runs the task to its end and gives its failure as the module's type, so an error that was not
// wrapped by DenemeOkuyucu does not pass for one.
std::optional<DenemeHata> hataOf(QCoro::Task<Json> gorev) {
    return istisna<DenemeHata>(bekle(hatasi(std::move(gorev))));
}

} // namespace

// Tests that use the server build their own Ortam, so scripted answers, request counts and
// reported refusals do not carry over from one to the next.
class TstModulAktarim : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A resend after a lost reply goes under the first id; another input, or the same input after
    // an answer, under a new one. The server sees each id in "X-Istek-Kimligi".
    void kimlikGirdiyleKalir() {
        Ortam o;
        // The answers are used up in order: the first request loses its connection, the second is
        // accepted.
        o.sunucu.yanitla(
            "POST", o.yol("/yaz"),
            QList<Yanit>{Yanit::dusur(), Yanit::zarf(200, true, "tamam"), Yanit::zarf(200, true, "ok")});
        YazmaKimligi kimlik;
        const Json govde{{"tutar", 10}};

        const QString ilk = kimlik.al(govde);
        YakalananHata h = bekle(hatasi(o.aktarim.zarf(yazma(QStringLiteral("/yaz"), govde, ilk))));
        QVERIFY(h);
        QVERIFY(modulBelirsiz(h.ptr));
        // The outcome has to be handed back after each send. An uncertain one keeps the id,
        // because the server may already have carried out the write and can only recognise the
        // resend by it.
        kimlik.sonuc(h.ptr);

        const QString ikinci = kimlik.al(govde);
        QCOMPARE(ikinci, ilk);
        QVERIFY(!bekle(hatasi(o.aktarim.zarf(yazma(QStringLiteral("/yaz"), govde, ikinci)))));
        // An empty exception pointer means success; it closes the id, so the same input counts as
        // a new write from here on.
        kimlik.sonuc({});

        const QString ucuncu = kimlik.al(govde);
        QVERIFY(ucuncu != ilk);
        // A different input gets another id at once, with no outcome reported in between.
        QVERIFY(kimlik.al(Json{{"tutar", 11}}) != ucuncu);

        const QList<AlinanIstek> gelen = o.sunucu.istekler("POST", o.yol("/yaz"));
        // Only two of the four ids asked for were sent; taking an id causes no traffic by itself.
        QCOMPARE(gelen.size(), 2);
        QCOMPARE(gelen[0].baslik("X-Istek-Kimligi"), ilk.toUtf8());
        QCOMPARE(gelen[1].baslik("X-Istek-Kimligi"), ilk.toUtf8());
        // Lower case matters as well as the random version: modulIslemIdGecerli() turns down the
        // same id in capitals, as the rows of kimlikBicimleri show.
        QVERIFY(QUuid::fromString(ilk).version() == QUuid::Random && ilk == ilk.toLower());
    }

    // The ids that go into "X-Istek-Kimligi" and the pending files, read as a whole: the modules'
    // UUIDs and the prefixed ids, and never one with anything after it (a line break would reach
    // a header).
    void kimlikBicimleri_data() {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<bool>("uuid");
        QTest::addColumn<bool>("onekli");
        QTest::addColumn<bool>("sonek");
        // The first digit of the third group is the version (4) and that of the fourth the variant
        // (a); the rows below change one feature of this text at a time.
        const QString uuid = QStringLiteral("3f2b8c1e-9d4a-4b7e-a1c2-0123456789ab");
        QTest::newRow("uuid") << uuid << true << false << false;
        QTest::newRow("uuid büyük harfli") << uuid.toUpper() << false << false << false;
        QTest::newRow("uuid sonunda satır") << uuid + u'\n' << false << false << false;
        QTest::newRow("uuid sürüm 1")
            << QStringLiteral("3f2b8c1e-9d4a-1b7e-a1c2-0123456789ab") << false << false << false;
        // In a standard UUID the variant digit is 8, 9, a or b, so a c there is refused though the
        // version is right.
        QTest::newRow("uuid türü c") << QStringLiteral("3f2b8c1e-9d4a-4b7e-c1c2-0123456789ab") << false
                                     << false << false;
        QTest::newRow("uuid kısa") << uuid.chopped(1) << false << false << false;
        // The first hyphen sits one place too far right while the length stays the same, so a
        // check of length and characters alone would let it through.
        QTest::newRow("uuid çizgisi yerinde değil")
            << QStringLiteral("3f2b8c1e9-d4a-4b7e-a1c2-0123456789ab") << false << false << false;
        QTest::newRow("önekli") << QStringLiteral("sg-mjx2k9a1-0a1b2c3d4e5f") << false << true << false;
        QTest::newRow("sonek") << QStringLiteral("mjx2k9a1-0a1b2c3d4e5f") << false << false << true;
        // The first part may have 13 characters but not 14; the 8 of the row above pass too.
        QTest::newRow("sonek 13 haneli")
            << QStringLiteral("abcdefghij123-0a1b2c3d4e5f") << false << false << true;
        QTest::newRow("sonek 14 haneli")
            << QStringLiteral("abcdefghij1234-0a1b2c3d4e5f") << false << false << false;
        QTest::newRow("sonek sonunda satır")
            << QStringLiteral("mjx2k9a1-0a1b2c3d4e5f\n") << false << false << false;
        // The tail has 11 digits here instead of 12.
        QTest::newRow("sonek kısa kuyruk")
            << QStringLiteral("mjx2k9a1-0a1b2c3d4e5") << false << false << false;
        QTest::newRow("sonek büyük harf")
            << QStringLiteral("mjx2k9a1-0A1b2c3d4e5f") << false << false << false;
        QTest::newRow("önek dokuz harf")
            << QStringLiteral("abcdefghi-mjx2k9a1-0a1b2c3d4e5f") << false << false << false;
        QTest::newRow("önek rakamlı")
            << QStringLiteral("s1-mjx2k9a1-0a1b2c3d4e5f") << false << false << false;
        // A leading hyphen is not an empty prefix: the text is neither a prefixed id nor a bare
        // suffix.
        QTest::newRow("önek boş") << QStringLiteral("-mjx2k9a1-0a1b2c3d4e5f") << false << false << false;
        QTest::newRow("boş") << QString() << false << false << false;
        // Generated ids go through the same checks as the fixed ones, so a generator that drifts
        // from its validator fails here. Their value differs from run to run; only the form is
        // compared.
        QTest::newRow("üretilen") << istekKimligi(u"pzm-") << false << true << false;
        QTest::newRow("üretilenin soneki") << istekKimligi(u"") << false << false << true;
        QTest::newRow("üretilen uuid") << modulIslemIdUret() << true << false << false;
    }
    // All three checks run on each text, and no row expects more than one to accept it, so the
    // formats are also kept apart from each other.
    void kimlikBicimleri() {
        QFETCH(QString, metin);
        QFETCH(bool, uuid);
        QFETCH(bool, onekli);
        QFETCH(bool, sonek);
        QCOMPARE(modulIslemIdGecerli(metin), uuid);
        QCOMPARE(onekliIstekKimligiGecerli(metin), onekli);
        QCOMPARE(istekKimligiSonekiGecerli(metin), sonek);
    }

    // The table of the request decides each answer: the text, whether a write stays open, and
    // whether the right was refused (reported once, before the throw).
    void tablo_data() {
        QTest::addColumn<int>("tur");
        QTest::addColumn<bool>("yazmaMi");
        QTest::addColumn<int>("durum");
        QTest::addColumn<QByteArray>("govde");
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<bool>("belirsiz");
        QTest::addColumn<bool>("reddedildi");
        const QByteArray bos = R"({"success":false})";
        const QByteArray kisa = R"({"success":false,"message":"Kısa."})";
        const QByteArray html = "<html>";
        QTest::newRow("403 mesajsız: yetki reddi")
            << 0 << true << 403 << bos << "Deneme yetkisi yok." << false << true;
        // The server's own short text wins over the text of the table's row, and its presence also
        // means that no refusal is reported.
        QTest::newRow("403 kısa mesaj") << 0 << false << 403 << kisa << "Kısa." << false << false;
        QTest::newRow("409 satırın metni") << 0 << true << 409 << bos << "Deneme çakıştı." << false << false;
        // An object under a 500 is taken as a definite no by the ordinary table. The same body
        // under tur 1 in the strict row further down leaves the write open.
        QTest::newRow("500 nesne: açık ret") << 0 << true << 500 << kisa << "Kısa." << false << false;
        // For a write, the uncertain text replaces even a usable message from the server, since
        // "Kısa." would read as a final answer.
        QTest::newRow("503 yazma belirsiz")
            << 0 << true << 503 << kisa << "Deneme belirsiz." << true << false;
        QTest::newRow("503 okuma belirsiz değil")
            << 0 << false << 503 << bos << "Sunucu geçici olarak yanıt veremiyor. Lütfen tekrar deneyin."
            << false << false;
        QTest::newRow("500 nesne, sıkı tablo")
            << 1 << true << 500 << kisa << "Sıkı belirsiz." << true << false;
        // A 200 whose body cannot be read does not tell whether the write was done, so it stays
        // open; the same answer to a read only counts as invalid.
        QTest::newRow("okunamayan 200 yazma")
            << 0 << true << 200 << html << "Deneme belirsiz." << true << false;
        QTest::newRow("okunamayan 200 okuma")
            << 0 << false << 200 << html << api_hata::kGecersizYanit << false << false;
    }
    void tablo() {
        QFETCH(int, tur);
        QFETCH(bool, yazmaMi);
        QFETCH(int, durum);
        QFETCH(QByteArray, govde);
        QFETCH(QString, mesaj);
        QFETCH(bool, belirsiz);
        QFETCH(bool, reddedildi);
        Ortam o;
        o.sunucu.yanitla(yazmaMi ? "POST" : "GET", o.yol("/x"), durum, govde);
        // The read names no method and is answered by the script for GET, so GET is what a
        // ModulIstegi has by default.
        ModulIstegi istek = yazmaMi ? yazma(QStringLiteral("/x"), Json::object(), modulIslemIdUret(), tur)
                                    : ModulIstegi{.yol = QStringLiteral("/x"), .tur = tur};
        const std::optional<DenemeHata> h = hataOf(o.aktarim.zarf(std::move(istek)));
        QVERIFY(h);
        QCOMPARE(h->message(), mesaj);
        QCOMPARE(h->belirsiz(), belirsiz);
        // The status code is kept in uncertain errors too, even the 200 of an unreadable body.
        QCOMPARE(h->kod(), std::optional<int>(durum));
        QCOMPARE(h->reddedildi(), reddedildi);
        // Comparing the whole list checks the path and the number of reports together: a second
        // report, or one in a row without refusal, fails.
        QCOMPARE(o.reddedilen, reddedildi ? QStringList{QStringLiteral("/x")} : QStringList{});
    }

    // A write that never came back, or came back cut, is uncertain; one that could not connect is
    // not, and neither is a read.
    void yanitsizYazma() {
        Ortam o;
        o.sunucu.yanitla("POST", o.yol("/dus"), Yanit::dusur());
        o.sunucu.yanitla("POST", o.yol("/kes"), Yanit::zarf(200, true, "tamam").yarimKes(3));
        o.sunucu.yanitla("GET", o.yol("/dus"), Yanit::dusur());
        for (const char *yol : {"/dus", "/kes"}) {
            const std::optional<DenemeHata> h =
                hataOf(o.aktarim.zarf(yazma(QString::fromLatin1(yol), Json::object(), modulIslemIdUret())));
            // No complete answer arrived, so there is no status code, even for the reply that was
            // cut after a 200 had been scripted.
            QVERIFY2(h && h->belirsiz() && !h->kod(), yol);
            QCOMPARE(h->message(), QStringLiteral("Deneme belirsiz."));
        }
        // The transport must not resend a dropped write by itself; whether to try again is left to
        // the caller, who holds the id.
        QCOMPARE(o.sunucu.istekSayisi("POST", o.yol("/dus")), 1);
        // The same broken connection on a read: repeating a read changes nothing, so there is
        // nothing to be uncertain about.
        const std::optional<DenemeHata> okuma =
            hataOf(o.aktarim.zarf(ModulIstegi{.yol = QStringLiteral("/dus")}));
        QVERIFY(okuma && !okuma->belirsiz());

        tarvix::test::KapaliPort kapali;
        const quint16 port = kapali.port();
        // A port of 0 would mean there is no closed port to test against, so the test stops here.
        QVERIFY(port != 0);
        AuthOrtami bos(QUrl(QStringLiteral("http://127.0.0.1:%1/api/mobile").arg(port)));
        ModulAktarim aktarim(*bos.client, o.ayar());
        const std::optional<DenemeHata> baglanamadi =
            hataOf(aktarim.zarf(yazma(QStringLiteral("/x"), Json::object(), modulIslemIdUret())));
        // Without a connection the request never left, so the write cannot have happened and the
        // error is definite.
        QVERIFY(baglanamadi && !baglanamadi->belirsiz());
        QCOMPARE(baglanamadi->kind(), ApiErrorKind::network);
    }

    // The envelope rules: without "success" a status of 200 or more will do unless the module
    // asks for it; only the shared client's rule takes "success" true under a 4xx. The data comes
    // as an object.
    void zarf_data() {
        // The rule travels as an int, which needs no metatype registration, and is cast back to
        // the enum in zarf().
        QTest::addColumn<int>("kural");
        QTest::addColumn<int>("durum");
        QTest::addColumn<QByteArray>("govde");
        QTest::addColumn<bool>("kabul");
        using K = ModulAktarim::ZarfKurali;
        const QByteArray basari = R"({"success":true,"data":{"a":1}})";
        const QByteArray successsiz = R"({"data":{"a":1}})";
        QTest::newRow("success true") << int(K::durumVeBasari) << 200 << basari << true;
        QTest::newRow("successsiz") << int(K::durumVeBasari) << 200 << successsiz << true;
        QTest::newRow("successsiz, şartlı") << int(K::basariSart) << 200 << successsiz << false;
        // The text "true" is not the boolean: a "success" that is present must really be true,
        // although a missing one is accepted by this same rule.
        QTest::newRow("success metin")
            << int(K::durumVeBasari) << 200 << QByteArray(R"({"success":"true"})") << false;
        QTest::newRow("404 success true") << int(K::basariSart) << 404 << basari << false;
        // The same 404 and body as the row above, accepted because this rule looks at "success"
        // and not at the status.
        QTest::newRow("404 success true, yalnız success") << int(K::yalnizBasari) << 404 << basari << true;
    }
    void zarf() {
        QFETCH(int, kural);
        QFETCH(int, durum);
        QFETCH(QByteArray, govde);
        QFETCH(bool, kabul);
        Ortam o;
        // The envelope rule is fixed when a transport is made, so each row builds its own instead
        // of using o.aktarim.
        ModulAktarim aktarim(*o.auth.client, o.ayar(ModulAktarim::ZarfKurali(kural)));
        o.sunucu.yanitla("GET", o.yol("/z"), durum, govde);
        if (kabul) {
            // veri() hands out the content of "data" without the envelope. The extra parentheses
            // keep the comma inside the braces from splitting the macro's arguments.
            QCOMPARE(bekle(aktarim.veri(ModulIstegi{.yol = QStringLiteral("/z")})), (Json{{"a", 1}}));
        } else {
            QVERIFY(
                istisna<DenemeHata>(bekle(hatasi(aktarim.veri(ModulIstegi{.yol = QStringLiteral("/z")})))));
        }
    }

    // The read caches' rule: 1 s, 2 s, then nothing; nothing for an answer below 500, an uncertain
    // write or a programming fault.
    void okumaTekrari() {
        // The first argument counts the retries already made, from 0: 0 gives 1000 ms, 1 gives
        // 2000 ms, and 2 ends the retries for the very same error.
        const ModulHatasi sunucu(QStringLiteral("x"), 503, ApiErrorKind::server);
        QCOMPARE(ModulAktarim::okumaTekrari(0, std::make_exception_ptr(sunucu)),
                 std::chrono::milliseconds(1000));
        QCOMPARE(ModulAktarim::okumaTekrari(1, std::make_exception_ptr(sunucu)),
                 std::chrono::milliseconds(2000));
        QVERIFY(!ModulAktarim::okumaTekrari(2, std::make_exception_ptr(sunucu)));
        const ModulHatasi bulunamadi(QStringLiteral("x"), 404, ApiErrorKind::notFound);
        QVERIFY(!ModulAktarim::okumaTekrari(0, std::make_exception_ptr(bulunamadi)));
        // Made from the same 503 that is retried above at count 0, so it is the uncertain mark
        // alone that stops the retry.
        QVERIFY(!ModulAktarim::okumaTekrari(
            0, std::make_exception_ptr(sunucu.belirsizKopyasi(QStringLiteral("b")))));
        // An exception that is no ModulHatasi gets no retry either, so a fault in the program
        // surfaces at once instead of after 3 s of waiting.
        QVERIFY(!ModulAktarim::okumaTekrari(0, std::make_exception_ptr(std::logic_error("x"))));
    }
};

} // namespace tst_modul_aktarim

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_modul_aktarim::TstModulAktarim)
#include "tst_modul_aktarim.moc"
