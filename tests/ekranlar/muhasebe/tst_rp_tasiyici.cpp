// The report and accounting carrier and the accounting client against the scripted server: the
// envelope, the cleaned query, downloads and their file names, refused rights, the retry rule,
// and the requests every operation sends.
#include "app/ekranlar/muhasebe/muhasebe_istemci.h"
#include "app/ekranlar/muhasebe/tasiyici/rp_hata.h"
#include "app/ekranlar/muhasebe/tasiyici/rp_tasiyici.h"
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/ekranlar/ortak/zarf_kabulu.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/yakalanan_hata.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_rp_tasiyici {

namespace {

// The server is scripted with full paths that include this prefix, while the carrier is called
// with the part after it.
const QString kApi = QStringLiteral("/api/mobile");

// The order of the members matters: auth needs the server's address, and the carrier and the
// client are built on what stands above them. Destruction runs the other way, so the server and
// the data folder outlive those that use them.
struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kApi)};
    // The container takes ownership, and the reference lets a test read the recorded refusals. It
    // is registered before the carrier is built from the same container.
    YetkiReddi &ret = auth.kapsayici.koy(std::make_unique<YetkiReddi>());
    RpTasiyici tasiyici{auth.kapsayici};
    MuhasebeIstemci istemci{tasiyici};

    // Turns "/raporlar/genel" into "/api/mobile/raporlar/genel", the path under which the server
    // is scripted.
    QString yol(const QString &alt) const { return kApi + alt; }
};

// Notes the wait asked for and returns at once, so the retry tests check pauses of 1 s and 2 s
// without spending them. Only the pointer is kept, so the list must outlive the task.
QCoro::Task<> kaydedipGec(QList<std::chrono::milliseconds> *beklemeler, std::chrono::milliseconds sure) {
    beklemeler->append(sure);
    co_return;
}

// Content-Disposition is added only when a value is given, so an answer without a file name can be
// scripted too.
Basliklar turlu(const QByteArray &tur, const QByteArray &ad = {}) {
    Basliklar b{{"Content-Type", tur}};
    if (!ad.isEmpty())
        b.append({"Content-Disposition", ad});
    return b;
}

// The parts of a multipart body: "name" or "name:filename", in order.
QStringList parcaAdlari(const AlinanIstek &istek) {
    // Names are read from the raw bytes of the body, in the order sent, so a test can compare the
    // order of the fields and not only their presence.
    QStringList l;
    const QByteArray g = istek.govde;
    qsizetype i = 0;
    while ((i = g.indexOf("Content-Disposition: form-data; name=\"", i)) >= 0) {
        // 38 is the length of the search text above, up to and including the opening quote, so i
        // now stands on the first character of the name. Change both together.
        i += 38;
        const qsizetype son = g.indexOf('"', i);
        QString ad = QString::fromUtf8(g.mid(i, son - i));
        const qsizetype satirSonu = g.indexOf("\r\n", son);
        // The search for a file name is limited to the rest of this header line. Without the
        // limit, a text field would pick up the file name of a later part.
        const QByteArray kalan = g.mid(son, satirSonu - son);
        // 10 is the length of the text searched for, its quote included. A part with name "dosya"
        // and file name "KDV Mart.pdf" gives "dosya:KDV Mart.pdf".
        if (const qsizetype f = kalan.indexOf("filename=\""); f >= 0)
            ad += u':' + QString::fromUtf8(kalan.mid(f + 10, kalan.indexOf('"', f + 10) - f - 10));
        l << ad;
        // Going on from the closing quote makes the next search find the following part and lets
        // the loop end.
        i = son;
    }
    return l;
}

// The text value of a multipart field.
QString parcaDegeri(const AlinanIstek &istek, const QString &ad) {
    const QByteArray g = istek.govde;
    // The closing quote belongs to the pattern, so a name that is only the beginning of a longer
    // one does not match.
    const QByteArray bas = "name=\"" + ad.toUtf8() + "\"";
    qsizetype i = g.indexOf(bas);
    if (i < 0)
        return {};
    // The value starts after the blank line that ends the part's headers, four bytes on, and runs
    // to the line break before the next boundary.
    i = g.indexOf("\r\n\r\n", i) + 4;
    return QString::fromUtf8(g.mid(i, g.indexOf("\r\n--", i) - i));
}

// hatasi reports only the error, so the result goes out through a pointer; after a failure the
// optional stays empty. The carrier and the path are taken by value to live in the coroutine's
// frame, while the target must outlive the task.
QCoro::Task<> getirKoy(RpTasiyici t, QString yol, std::optional<Json> *veri) {
    *veri = co_await t.getir(std::move(yol));
}

// The same bridge for downloads: the file is written only when the carrier returns, so a failed
// download leaves the caller's RpIndirme as it was.
QCoro::Task<> indirKoy(RpTasiyici t, QString yol, Json sorgu, RpIndirme *dosya) {
    *dosya = co_await t.indir(std::move(yol), std::move(sorgu));
}

} // namespace

// Each slot that talks to the server builds its own Ortam, so scripted answers, request counts and
// recorded refusals never pass from one row to the next.
class TstRpTasiyici : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // What the envelope check accepts: an object under 400 with "success" exactly true, or from
    // 200 on without the key.
    void zarf_data() {
        QTest::addColumn<int>("durum");
        QTest::addColumn<QByteArray>("govde");
        QTest::addColumn<bool>("kabul");
        QTest::newRow("200 success yok") << 200 << QByteArray(R"({"data":{"a":1}})") << true;
        // The counterpart of the row above: without the key the status decides, and 199 is just
        // below the range that may leave it out.
        QTest::newRow("199 success yok") << 199 << QByteArray(R"({"data":{"a":1}})") << false;
        QTest::newRow("200 success false")
            << 200 << QByteArray(R"({"success":false,"data":{"a":1}})") << false;
        QTest::newRow("200 success metin")
            << 200 << QByteArray(R"({"success":"true","data":{"a":1}})") << false;
        // Only the JSON boolean true is accepted; the number 1 and the text "true" are both
        // refused, with no conversion.
        QTest::newRow("200 success 1") << 200 << QByteArray(R"({"success":1,"data":{"a":1}})") << false;
        // A true "success" does not rescue an error status: from 400 on the answer is refused.
        QTest::newRow("400 success true") << 400 << QByteArray(R"({"success":true,"data":{"a":1}})") << false;
        QTest::newRow("200 liste") << 200 << QByteArray(R"([1,2])") << false;
    }
    void zarf() {
        QFETCH(int, durum);
        QFETCH(QByteArray, govde);
        Ortam o;
        o.sunucu.yanitla("GET", o.yol("/raporlar/genel"), durum, govde);
        std::optional<Json> veri;
        const YakalananHata h = bekle(hatasi(getirKoy(o.tasiyici, QStringLiteral("/raporlar/genel"), &veri)));
        // h is set when an error was caught, so its negation is the acceptance.
        QTEST(!h, "kabul");
        // What getir returns is the content of "data", not the envelope around it.
        if (!h)
            QCOMPARE(*veri, Json({{"a", 1}}));
    }
    // The shared client hands no 3xx on; the rule itself takes one with an object body.
    void zarfYonlendirme() {
        // Called directly, because this status cannot be tested through the carrier. Without the
        // key 301 passes, being at least 200 and under 400; an explicit false still refuses it.
        QVERIFY(zarfKabul(301, Json{{"data", Json::object()}}));
        QVERIFY(!zarfKabul(301, Json{{"success", false}}));
    }

    // The cleaned query keeps, in order, every value that is not null and not an empty text.
    void temiz_data() {
        QTest::addColumn<QByteArray>("sorgu");
        QTest::addColumn<QByteArray>("beklenen");
        // Zero is a value and stays. Dropping everything that looks empty would lose filters such
        // as an id or a flag of 0.
        QTest::newRow("null, boş, 0") << QByteArray(R"({"a":null,"b":"","c":0})") << QByteArray(R"({"c":0})");
        // A single space is not an empty text and false is not null, so nothing is dropped. The
        // keys are deliberately out of alphabetical order to show that their order is kept.
        QTest::newRow("sıra ve tür") << QByteArray(R"({"z":"1","a":false,"m":" "})")
                                     << QByteArray(R"({"z":"1","a":false,"m":" "})");
        // Input that is no object comes back unchanged, so a call without a query needs no special
        // case.
        QTest::newRow("null kalır") << QByteArray("null") << QByteArray("null");
    }
    void temiz() {
        QFETCH(QByteArray, sorgu);
        QFETCH(QByteArray, beklenen);
        // Compared as dumped text, so the order of the keys and the type of each value count: "1"
        // and 1 would differ.
        QCOMPARE(RpTasiyici::temiz(Json::parse(sorgu.toStdString())).dump(), beklenen.toStdString());
    }
    void temizSorguGider() {
        Ortam o;
        o.sunucu.zarfYanitla("GET", o.yol("/raporlar/kdv"), 200, true, {}, Json::object());
        // Two entries fall out and two remain; the number and the boolean are written as plain
        // text, giving c=0&d=true.
        const Json sorgu{{"a", nullptr}, {"b", ""}, {"c", 0}, {"d", true}};
        QVERIFY(!bekle(hatasi(o.tasiyici.getir(QStringLiteral("/raporlar/kdv"), sorgu))));
        QCOMPARE(o.sunucu.sonIstek().sorgu.toString(QUrl::FullyDecoded), QStringLiteral("c=0&d=true"));
    }

    // A file comes whole; an empty body, a JSON "success" and an HTML page are each their own
    // failure.
    void indir_data() {
        // An empty "hata" means that the download must succeed; otherwise it is the exact text of
        // the expected error.
        QTest::addColumn<int>("durum");
        QTest::addColumn<QByteArray>("tur");
        QTest::addColumn<QByteArray>("govde");
        QTest::addColumn<QString>("hata");
        QTest::addColumn<bool>("ucYok");
        QTest::newRow("csv") << 200 << QByteArray("text/csv; charset=utf-8") << QByteArray("a;b\n1;2\n")
                             << QString() << false;
        QTest::newRow("boş") << 200 << QByteArray("application/pdf") << QByteArray()
                             << QStringLiteral("Sunucudan boş dosya geldi.") << false;
        // Even a successful envelope is a failure here, because the caller asked for a file and
        // would otherwise save the JSON as one.
        QTest::newRow("json success")
            << 200 << QByteArray("application/json") << QByteArray(R"({"success":true,"data":{}})")
            << QStringLiteral("Sunucu dosya yerine başka bir yanıt döndürdü.") << false;
        // The status is 200, but JSON in place of the file is an error, and its own message is the
        // one shown.
        QTest::newRow("json success yok")
            << 200 << QByteArray("application/json") << QByteArray(R"({"message":"Dosya yok."})")
            << QStringLiteral("Dosya yok.") << false;
        // An HTML page under 200 counts as a missing route, so ucYok is set as it is for a 404
        // with HTML.
        QTest::newRow("html") << 200 << QByteArray("text/html") << QByteArray("<html>giriş</html>")
                              << QStringLiteral("Bu özellik sunucuda henüz etkin değil.") << true;
        QTest::newRow("403 json") << 403 << QByteArray("application/json")
                                  << QByteArray(R"({"success":false})")
                                  << QStringLiteral("Bu işlem için yetkiniz yok.") << false;
    }
    void indir() {
        QFETCH(int, durum);
        QFETCH(QByteArray, tur);
        QFETCH(QByteArray, govde);
        QFETCH(QString, hata);
        Ortam o;
        // The failing rows carry the attachment header as well, so a file name alone must not make
        // an answer count as a file.
        o.sunucu.yanitla("GET", o.yol("/raporlar/kdv/disa-aktar"), durum, govde,
                         turlu(tur, "attachment; filename=\"kdv.csv\""));
        RpIndirme dosya;
        const Json sorgu{{"yil", 2025}};
        const YakalananHata h =
            bekle(hatasi(indirKoy(o.tasiyici, QStringLiteral("/raporlar/kdv/disa-aktar"), sorgu, &dosya)));
        if (hata.isEmpty()) {
            QVERIFY(!h);
            QCOMPARE(dosya.baytlar, govde);
            QCOMPARE(dosya.dosyaAdi, QStringLiteral("kdv.csv"));
            // The content type is kept whole, charset included.
            QCOMPARE(dosya.icerikTuru, QStringLiteral("text/csv; charset=utf-8"));
            QCOMPARE(o.sunucu.sonIstek().sorguDegeri(QStringLiteral("yil")), QStringLiteral("2025"));
            return;
        }
        // Gives the caught error as an RpHata; the check that follows fails if something of
        // another type was thrown.
        const auto e = istisna<RpHata>(h);
        QVERIFY(e);
        QCOMPARE(e->message(), hata);
        QTEST(e->ucYok(), "ucYok");
    }

    // The name from Content-Disposition, as a safe base name.
    void dosyaAdi_data() {
        // An empty "ad" means that no usable name was found, which leaves the choice of a name to
        // the caller.
        QTest::addColumn<QString>("baslik");
        QTest::addColumn<QString>("ad");
        QTest::newRow("düz") << QStringLiteral("attachment; filename=rapor.csv")
                             << QStringLiteral("rapor.csv");
        QTest::newRow("tırnaklı") << QStringLiteral(R"(attachment; filename="KDV Şubat.pdf"; size=3)")
                                  << QStringLiteral("KDV Şubat.pdf");
        // The parameter name is matched without regard to case, and the extended form is
        // percent-decoded as UTF-8: %C3%A7 becomes ç and %20 a space.
        QTest::newRow("yıldızlı") << QStringLiteral("attachment; FILENAME*=UTF-8''Ge%C3%A7ici%20vergi.pdf")
                                  << QStringLiteral("Geçici vergi.pdf");
        // With both forms present the first one in the header is used, here the extended one.
        QTest::newRow("ilk kazanır") << QStringLiteral(
                                            R"(attachment; filename*=UTF-8''a%C3%A7.pdf; filename="b.pdf")")
                                     << QStringLiteral("aç.pdf");
        // The bytes FF FE are not valid UTF-8, so the text stays as it was written instead of
        // turning into replacement characters.
        QTest::newRow("yüzde bozuk") << QStringLiteral("attachment; filename=\"%FF%FE.pdf\"")
                                     << QStringLiteral("%FF%FE.pdf");
        // Each of the eight characters that a file system may refuse or read as a path becomes one
        // underscore.
        QTest::newRow("ayırıcılar") << QStringLiteral(R"(attachment; filename="a/b\c:d*e?f<g>h|i.pdf")")
                                    << QStringLiteral("a_b_c_d_e_f_g_h_i.pdf");
        // The decoded value is ../../etc/passwd. The leading dots go and every slash becomes an
        // underscore; the inner ".." may stay, since without a separator it is only part of a
        // name.
        QTest::newRow("kodlu ayırıcı")
            << QStringLiteral("attachment; filename*=UTF-8''..%2F..%2Fetc%2Fpasswd")
            << QStringLiteral("_.._etc_passwd");
        QTest::newRow("nokta") << QStringLiteral("attachment; filename=\".\"") << QString();
        QTest::newRow("iki nokta") << QStringLiteral("attachment; filename=\"..\"") << QString();
        // A leading dot is removed, so the saved file is not hidden on Unix systems.
        QTest::newRow("gizli") << QStringLiteral("attachment; filename=\".bashrc\"")
                               << QStringLiteral("bashrc");
        // %E2%80%AE is U+202E, which reverses the display of what follows, so the name would seem
        // to end in pdf. As an underscore it leaves the real ending .exe readable.
        QTest::newRow("yön işareti") << QStringLiteral("attachment; filename*=UTF-8''fatura%E2%80%AEfdp.exe")
                                     << QStringLiteral("fatura_fdp.exe");
        QTest::newRow("denetim") << QStringLiteral("attachment; filename*=UTF-8''a%0Ab%00c.pdf")
                                 << QStringLiteral("a_b_c.pdf");
        QTest::newRow("adsız") << QStringLiteral("attachment") << QString();
        QTest::newRow("başlık yok") << QString() << QString();
        // The base is cut and the ending kept: 116 letters and the four characters of ".pdf" make
        // 120 in all.
        QTest::newRow("uzun") << QStringLiteral("attachment; filename=\"%1.pdf\"").arg(QString(200, u'ş'))
                              << QString(116, u'ş') + QStringLiteral(".pdf");
    }
    void dosyaAdi() {
        QFETCH(QString, baslik);
        QTEST(RpTasiyici::dosyaAdiOku(baslik), "ad");
    }

    // A plain 403 records the request's right once per family; a business 403 records nothing,
    // nor does a path without a right ("/finans/hesaplar").
    void yetkiReddi_data() {
        // "anahtar" is the right expected in the record, and empty means that nothing may be
        // recorded.
        QTest::addColumn<QByteArray>("yontem");
        QTest::addColumn<QString>("yol");
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<QString>("anahtar");
        // The trailing slash must not keep the path from being matched to its right.
        QTest::newRow("rapor") << QByteArray("GET") << QStringLiteral("/raporlar/genel/") << QString()
                               << QStringLiteral("reports.view");
        // The export path lies under the reports too but has a right of its own, so it must not be
        // recorded as reports.view.
        QTest::newRow("rapor csv") << QByteArray("GET") << QStringLiteral("/raporlar/kdv/disa-aktar")
                                   << QString() << QStringLiteral("reports.export");
        QTest::newRow("beyanname oku")
            << QByteArray("GET") << QStringLiteral("/muhasebe/beyannameler")
            << QStringLiteral("Bu işlem için yetkiniz yok.") << QStringLiteral("accounting.view");
        // For the same family the method decides: a GET needs accounting.view, a POST
        // accounting.edit.
        QTest::newRow("beyanname yaz") << QByteArray("POST") << QStringLiteral("/muhasebe/beyannameler/4/sil")
                                       << QString() << QStringLiteral("accounting.edit");
        QTest::newRow("devir oku") << QByteArray("GET") << QStringLiteral("/muhasebe/vergi-devir")
                                   << QString() << QStringLiteral("accounting.view");
        // Writing carry-overs falls under a different right than writing declarations, though
        // reading either needs accounting.view.
        QTest::newRow("devir yaz") << QByteArray("POST") << QStringLiteral("/muhasebe/vergi-devir/3/aktifle")
                                   << QString() << QStringLiteral("accounting.tax_settings");
        QTest::newRow("finans") << QByteArray("GET") << QStringLiteral("/finans/hesaplar") << QString()
                                << QString();
        QTest::newRow("iş mesajı") << QByteArray("POST") << QStringLiteral("/muhasebe/beyannameler/4/odendi")
                                   << QStringLiteral("Dönem kapandı.") << QString();
        // The path alone would give accounting.edit, as in the row with "/4/sil"; a right named in
        // the answer's data goes before it.
        QTest::newRow("adı verilen yetki")
            << QByteArray("POST") << QStringLiteral("/muhasebe/beyannameler/4/odendi")
            << QStringLiteral("yetki:finance.create") << QStringLiteral("finance.create");
    }
    void yetkiReddi() {
        QFETCH(QByteArray, yontem);
        QFETCH(QString, yol);
        QFETCH(QString, mesaj);
        QFETCH(QString, anahtar);
        Ortam o;
        // "yetki:<key>": a plain refusal whose data names its right.
        const bool adli = mesaj.startsWith(u"yetki:");
        // mid(6) cuts off "yetki:". The server then sends no message and {"yetki":
        // "finance.create"} as data.
        o.sunucu.zarfYanitla(yontem, o.yol(yol), 403, false, adli ? QString() : mesaj,
                             adli ? Json{{"yetki", mesaj.mid(6).toStdString()}} : Json());
        // Cleared because the server sent no message in this case; the check in the loop then
        // expects a plain refusal.
        if (adli)
            mesaj.clear();
        int sinyal = 0;
        connect(&o.ret, &YetkiReddi::degisti, this, [&sinyal] { ++sinyal; });
        // The request is sent twice: the second refusal finds its right already recorded and must
        // not signal again, or listeners would refresh for nothing.
        for (int i = 0; i < 2; ++i) {
            YakalananHata h;
            if (yontem == "GET")
                h = bekle(hatasi(o.tasiyici.getir(yol)));
            else
                h = bekle(hatasi(o.tasiyici.yaz(yol, Json::object(), QStringLiteral("mh-1"))));
            // The error is flagged as a refused right even for the finance path, where no right is
            // known and nothing is recorded.
            QCOMPARE(istisna<RpHata>(h)->yetkiReddi(),
                     mesaj.isEmpty() || mesaj == u"Bu işlem için yetkiniz yok.");
        }
        QCOMPARE(o.ret.reddedilenler(), anahtar.isEmpty() ? QSet<QString>{} : QSet<QString>{anahtar});
        QCOMPARE(sinyal, anahtar.isEmpty() ? 0 : 1);
    }

    // A read that keeps failing is tried three times in all, 1 s and 2 s apart, for a 5xx or a
    // lost connection; once for a 4xx or an unreadable answer.
    void yenidenDeneme_data() {
        // "istek" counts all requests, the first included, so it is one more than the number of
        // waits.
        QTest::addColumn<int>("durum");
        QTest::addColumn<int>("istek");
        QTest::addColumn<QList<int>>("beklemeler");
        QTest::newRow("503") << 503 << 3 << QList<int>{1000, 2000};
        QTest::newRow("500") << 500 << 3 << QList<int>{1000, 2000};
        QTest::newRow("404") << 404 << 1 << QList<int>{};
        QTest::newRow("422") << 422 << 1 << QList<int>{};
        QTest::newRow("200 bozuk") << 200 << 1 << QList<int>{};
    }
    void yenidenDeneme() {
        QFETCH(int, durum);
        Ortam o;
        // The unreadable answer needs the raw call, since the envelope helper would build a body
        // that can be read.
        if (durum == 200)
            o.sunucu.yanitla("GET", o.yol("/raporlar/vergi"), 200, "<html/>", turlu("text/html"));
        else
            o.sunucu.zarfYanitla("GET", o.yol("/raporlar/vergi"), durum, false, QStringLiteral("Olmadı"));
        QList<std::chrono::milliseconds> beklemeler;
        // Given to the retry in place of a real delay. It refers to the list above, which outlives
        // the awaited call.
        RpBekleme kaydet = [&beklemeler](std::chrono::milliseconds s) {
            return kaydedipGec(&beklemeler, s);
        };
        RpTasiyici *t = &o.tasiyici;
        // A function and not a task, because a task gives its result once and every try has to
        // send a new request.
        std::function<QCoro::Task<Json>()> eylem = [t] {
            return t->getir(QStringLiteral("/raporlar/vergi"));
        };
        QVERIFY(istisna<RpHata>(bekle(hatasi(rpOkumaTekrarli(eylem, kaydet)))));
        QTEST(o.sunucu.istekSayisi(), "istek");
        QList<int> ms;
        for (const auto b : beklemeler)
            ms << int(b.count());
        QTEST(ms, "beklemeler");
    }
    void yenidenDenemeKurali() {
        // The generic parameter keeps the exception's real type; with a base type in its place
        // make_exception_ptr would slice the error and the rule would judge something else.
        const auto tekrar = [](int deneme, auto hata) {
            return rpYenidenDene(deneme, std::make_exception_ptr(hata));
        };
        // The first argument counts the tries from 0: after try 0 the wait is 1 s, after try 1 it
        // is 2 s, and after try 2 there is none, which makes three requests.
        QCOMPARE(tekrar(0, RpHata(QString(), std::nullopt, ApiErrorKind::timeout)),
                 std::chrono::milliseconds(1000));
        QCOMPARE(tekrar(1, RpHata(QString(), std::nullopt, ApiErrorKind::network)),
                 std::chrono::milliseconds(2000));
        QVERIFY(!tekrar(2, RpHata(QString(), std::nullopt, ApiErrorKind::network)));
        QVERIFY(!tekrar(0, RpHata(QString(), std::nullopt, ApiErrorKind::cancelled)));
        // An error in the program would only repeat itself, so it is not tried again.
        QVERIFY(!tekrar(0, std::logic_error("program")));
    }

    // The upload's fields in the server's order, the amount with two decimals and a point, the
    // type twice, and the request id.
    void yukleme_data() {
        QTest::addColumn<double>("tutar");
        QTest::addColumn<int>("yil");
        QTest::addColumn<int>("ay");
        QTest::addColumn<QString>("aciklama");
        QTest::addColumn<QStringList>("alanlar");
        QTest::newRow("hepsi") << 1234.5 << 2026 << 3 << QStringLiteral(" Not ")
                               << QStringList{"baslik",           "tur",      "declaration_type",
                                              "son_odeme_tarihi", "tutar",    "donem_yil",
                                              "donem_ay",         "aciklama", "dosya:KDV Mart.pdf"};
        // An amount, year or month of 0 and a blank note are left out as fields, not sent empty;
        // the date and both type fields remain.
        QTest::newRow("tutarsız dönemsiz")
            << 0.0 << 0 << 0 << QStringLiteral("  ")
            << QStringList{"baslik", "tur", "declaration_type", "son_odeme_tarihi", "dosya:KDV Mart.pdf"};
    }
    void yukleme() {
        QFETCH(double, tutar);
        QFETCH(int, yil);
        QFETCH(int, ay);
        QFETCH(QString, aciklama);
        Ortam o;
        QTemporaryDir klasor;
        // The name on disk differs from dosyaAdi on purpose: the expected part "dosya:KDV
        // Mart.pdf" shows that the given name is sent, not the one in the path.
        const QString yol = klasor.filePath(QStringLiteral("belge.pdf"));
        QFile f(yol);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4 deneme");
        // Closing flushes the buffer; without it the client could read an empty file.
        f.close();
        o.sunucu.zarfYanitla("POST", o.yol("/muhasebe/beyannameler"), 200, true, QString(), {{"id", 9}});
        // Designated initialisers must follow the order in which the members are declared, so a
        // new field has to go in its place here.
        const MhYukleme y{.aciklama = aciklama,
                          .baslik = QStringLiteral("  KDV Mart  "),
                          .donemAy = ay,
                          .donemYil = yil,
                          .dosyaAdi = QStringLiteral("KDV Mart.pdf"),
                          .dosyaYolu = yol,
                          .sonOdeme = QDate(2026, 4, 28),
                          .tur = QStringLiteral("kdv"),
                          .tutar = tutar};
        // The server sent no message, so the returned text is the client's own.
        QCOMPARE(bekle(o.istemci.yukle(y, QStringLiteral("mh-abc"))), QStringLiteral("Beyanname yüklendi."));
        const AlinanIstek istek = o.sunucu.sonIstek();
        QTEST(parcaAdlari(istek), "alanlar");
        QCOMPARE(parcaDegeri(istek, QStringLiteral("baslik")), QStringLiteral("KDV Mart"));
        QCOMPARE(parcaDegeri(istek, QStringLiteral("declaration_type")), QStringLiteral("kdv"));
        QCOMPARE(parcaDegeri(istek, QStringLiteral("son_odeme_tarihi")), QStringLiteral("2026-04-28"));
        // The second row sends no amount, so there is nothing to compare. 1234.5 must arrive as
        // 1234.50, whatever the locale's decimal sign.
        if (tutar > 0)
            QCOMPARE(parcaDegeri(istek, QStringLiteral("tutar")), QStringLiteral("1234.50"));
        QCOMPARE(istek.baslik("X-Istek-Kimligi"), QByteArray("mh-abc"));
    }
    void yuklemeDosyaOkunamaz() {
        Ortam o;
        MhYukleme y;
        y.baslik = QStringLiteral("x");
        y.dosyaYolu = QStringLiteral("/yok/boyle/bir/dosya.pdf");
        QVERIFY(istisna<RpHata>(bekle(hatasi(o.istemci.yukle(y, QStringLiteral("mh-1"))))));
        // The file is opened before anything is sent, so a missing one ends in an RpHata with no
        // request made.
        QCOMPARE(o.sunucu.istekSayisi(), 0);
    }

    // Every other request: its path, query or body, and the id on every POST.
    void islemler() {
        // One server serves the whole slot, and sonIstek() is the latest request, so each check
        // has to come before the next call. The loop further down goes over all the POSTs
        // gathered.
        Ortam o;
        o.sunucu.zarfYanitla("GET", o.yol("/muhasebe/beyannameler"), 200, true, {}, Json::object());
        bekle(o.istemci.beyannameler(false));
        // A false flag is sent as such; the cleaning of the query drops only null and empty text.
        QCOMPARE(o.sunucu.sonIstek().sorgu.toString(), QStringLiteral("cop=false"));

        o.sunucu.zarfYanitla("POST", o.yol("/muhasebe/beyannameler/7/odendi"), 200, true, {}, {{"id", 7}});
        const MhOdeme odeme{.belgeNo = QStringLiteral(" D-1 "),
                            .hesapId = 3,
                            .odemeTarihi = QDate(2026, 1, 5),
                            .tutar = 1500.25};
        const MhIslemSonucu s = bekle(o.istemci.odendi(7, odeme, QStringLiteral("mh-o")));
        QCOMPARE(s.mesaj, QStringLiteral("Beyanname ödendi olarak işaretlendi."));
        // The document number arrives trimmed, the amount as a number and the date in ISO form.
        QCOMPARE(
            o.sunucu.sonIstek().json(),
            Json({{"odeme_tarihi", "2026-01-05"}, {"tutar", 1500.25}, {"hesap_id", 3}, {"belge_no", "D-1"}}));
        QCOMPARE(o.sunucu.sonIstek().baslik("X-Istek-Kimligi"), QByteArray("mh-o"));
        // Only the date is set. The amount, account and document number must then be missing from
        // the body, not sent as 0 or empty text.
        MhOdeme yalin;
        yalin.odemeTarihi = QDate(2026, 1, 5);
        QCOMPARE(MuhasebeIstemci::odemeGovdesi(yalin), Json({{"odeme_tarihi", "2026-01-05"}}));

        o.sunucu.zarfYanitla("POST", o.yol("/muhasebe/vergi-devir"), 200, true, {}, {{"pasiflenen", {1, 2}}});
        // Without an id the record is new and goes to the collection's path; with 12, as below, it
        // goes to "/vergi-devir/12".
        const MhIslemSonucu yeni =
            bekle(o.istemci.vergiDevirKaydet(Json{{"vergi", "kdv"}}, std::nullopt, QStringLiteral("mh-d")));
        // The answer names no id, which gives 0; the two entries in "pasiflenen" are returned as
        // their count.
        QCOMPARE(yeni.id, 0);
        QCOMPARE(yeni.pasiflenen, 2);
        QCOMPARE(yeni.mesaj, QStringLiteral("Kayıt eklendi."));
        o.sunucu.zarfYanitla("POST", o.yol("/muhasebe/vergi-devir/12"), 200, true, QStringLiteral("Tamam"),
                             Json::object());
        const MhIslemSonucu eski =
            bekle(o.istemci.vergiDevirKaydet(Json{{"vergi", "kdv"}}, 12, QStringLiteral("mh-e")));
        // The answer is empty, so the id is the one asked for, and the server's message goes
        // before the client's own text.
        QCOMPARE(eski.id, 12);
        QCOMPARE(eski.mesaj, QStringLiteral("Tamam"));

        for (const QString &yol : {QStringLiteral("/muhasebe/beyannameler/7/odenmedi"),
                                   QStringLiteral("/muhasebe/beyannameler/7/sil"),
                                   QStringLiteral("/muhasebe/beyannameler/7/geri-yukle"),
                                   QStringLiteral("/muhasebe/vergi-devir/4/aktifle"),
                                   QStringLiteral("/muhasebe/vergi-devir/4/pasifle")})
            o.sunucu.zarfYanitla("POST", o.yol(yol), 200, true, {}, Json::object());
        bekle(o.istemci.odenmedi(7, QString())); // no id kept: one is made for the send
        QCOMPARE(bekle(o.istemci.copeTasi(7, QStringLiteral("mh-2"))),
                 QStringLiteral("Beyanname çöp kutusuna taşındı."));
        QCOMPARE(bekle(o.istemci.geriYukle(7, QStringLiteral("mh-3"))),
                 QStringLiteral("Beyanname geri yüklendi."));
        bekle(o.istemci.vergiDevirAktifle(4, QStringLiteral("mh-4")));
        bekle(o.istemci.vergiDevirPasifle(4, QStringLiteral("mh-5")));
        for (const AlinanIstek &i : o.sunucu.istekler())
            if (i.yontem == "POST") {
                // This also covers the call made with an empty id, whose request must still carry
                // a generated one.
                QVERIFY2(i.baslik("X-Istek-Kimligi").startsWith("mh-"), qPrintable(i.yol));
                // The three excluded endings are the requests that send data. The others must send
                // an empty object rather than no body.
                if (!i.yol.endsWith(u"/odendi") && !i.yol.endsWith(u"/vergi-devir") &&
                    !i.yol.endsWith(u"/12"))
                    QCOMPARE(i.json(), Json::object());
            }

        o.sunucu.zarfYanitla("GET", o.yol("/finans/hesaplar"), 200, true, {},
                             {{"items",
                               {{{"id", 1}, {"ad", "Kasa"}, {"tip", "kasa"}},
                                {{"id", 2}, {"ad", "Eski"}, {"durum", false}}}}});
        const QList<MhHesap> hesaplar = bekle(o.istemci.odemeHesaplari());
        // One of the two accounts is left although the query already asks for the active ones, so
        // the client filters the answer as well.
        QCOMPARE(hesaplar.size(), 1);
        QCOMPARE(o.sunucu.sonIstek().sorguDegeri(QStringLiteral("durum")), QStringLiteral("aktif"));
        QVERIFY(mhIstekKimligi().startsWith(u"mh-"));
        // Two calls must differ, because a repeated id would make two separate operations look
        // like one.
        QVERIFY(mhIstekKimligi() != mhIstekKimligi());
    }
};

} // namespace tst_rp_tasiyici

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_rp_tasiyici::TstRpTasiyici)
#include "tst_rp_tasiyici.moc"
