#include "app/asistan/asistan_durumu.h"
#include "app/asistan/asistan_hata.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/meta_tipleri.h"

#include <nlohmann/json.hpp>

#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_asistan_sohbet {

namespace {

const QString kYol = QStringLiteral("/api/mobile/asistan/chat");

// Each member needs the ones above it: auth the server's address, istemci the client inside auth,
// sohbet the istemci. The conversation is built directly, without a container, so every Ortam
// starts with just the welcome.
struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(QStringLiteral("/api/mobile"))};
    AsistanIstemci istemci{*auth.client};
    AsistanSohbet sohbet{istemci};

    void cevapla(const Json &veri) { sunucu.zarfYanitla("POST", kYol, 200, true, QString(), veri); }
    // The history sent with the n-th question.
    Json gecmis(int n) const {
        // The history travels as JSON text inside a form field, hence the second parse. n counts
        // from 0 and counts requests, so it equals the question's number as long as each question
        // makes one request.
        return Json::parse(
            sunucu.istekler("POST", kYol).at(n).formDegeri(QStringLiteral("history")).toStdString());
    }
    // The list is not empty even before the first question, because the welcome stands in it.
    const AsistanMesaj &son() const { return sohbet.mesajlar().last(); }
};

} // namespace

class TstAsistanSohbet : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void temizleme_data() {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("metin");
        // Upper case and blanks before the closing bracket count as line breaks too.
        QTest::newRow("satır sonları") << "a<br>b<BR />c<br/>d<br  >e"
                                       << "a\nb\nc\nd\ne";
        QTest::newRow("etiketler gider, metin kalır") << "<b>7</b> sipariş <span class='x'>var</span>"
                                                      << "7 sipariş var";
        // Decoding &amp; first turns &amp;lt; into &lt;, which the next step turns into <. The
        // expected <c> sets a second order: tags have to be removed before entities are decoded,
        // or the decoded <c> would be taken for a tag and vanish.
        QTest::newRow("&amp; önce: &amp;lt; < olur") << "a &amp;lt; b &lt;c&gt; &quot;d&quot; &#039;e&#039;"
                                                     << "a < b <c> \"d\" 'e'";
        QTest::newRow("kenar boşlukları") << "  <p>\n merhaba \n</p> "
                                          << "merhaba";
        // The <br> first becomes a line break, which the trimming then removes. Such an empty
        // result is what makes a reply count as missing in hatalar.
        QTest::newRow("yalnız etiket") << "<div><br></div>"
                                       << "";
    }
    void temizleme() {
        QFETCH(QString, html);
        QFETCH(QString, metin);
        QCOMPARE(asistan::yanitiTemizle(html), metin);
    }

    void cipler_data() {
        QTest::addColumn<QByteArray>("veri");
        QTest::addColumn<QList<AsistanCip>>("cipler");
        using L = QList<AsistanCip>;
        // Labels are trimmed, so " A " gives "A". The plain string, the blank label and the object
        // without a label are passed over, and chips is not looked at because secenekler has
        // entries.
        QTest::newRow("secenekler tek başına okunur")
            << QByteArray(R"({"secenekler": [{"label": " A "}, "düz", {"label": "  "}, {"x": 1}],
                             "chips": ["B"]})")
            << L{{.etiket = "A"}};
        // What counts is whether secenekler has entries, not whether one is usable: both fall out
        // here and the result is empty, although chips offers "B".
        QTest::newRow("etiketsiz secenekler: chips okunmaz")
            << QByteArray(R"({"secenekler": [{"label": ""}, {"url": "/x"}], "chips": ["B"]})") << L{};
        // In chips a plain string is a chip as well, while "" and the number 3 are passed over.
        // Labels are trimmed but an address is kept as it came, blanks included; one that is null
        // or all blanks counts as no address, so D and E become chips that ask.
        QTest::newRow("boş secenekler: chips okunur")
            << QByteArray(R"({"secenekler": [], "chips": [" B ", "", 3, {"label": "C", "url": " /takvim "},
                                                    {"label": "D", "url": "   "}, {"label": "E", "url": null}]})")
            << L{{.etiket = "B"}, {.etiket = "C", .url = " /takvim "}, {.etiket = "D"}, {.etiket = "E"}};
        QTest::newRow("chips liste değil") << QByteArray(R"({"chips": "A"})") << L{};
    }
    void cipler() {
        QFETCH(QByteArray, veri);
        QFETCH(QList<AsistanCip>, cipler);
        QCOMPARE(asistan::cipleriOku(Json::parse(veri.toStdString())), cipler);
    }

    // The first question goes with an empty history (the welcome is left out), form-encoded,
    // under a request id; the answer comes cleaned with its chips.
    void ilkSoru() {
        Ortam o;
        o.cevapla({{"reply", "Bugün <b>3</b> sipariş<br>geldi"}, {"chips", {"Kargo"}}});
        QVERIFY(bekle(o.sohbet.gonder(QStringLiteral("  bugün kaç sipariş?  "))));
        const AlinanIstek istek = o.sunucu.sonIstek();
        // Compared by its beginning, which leaves room for a charset after the type.
        QVERIFY(istek.baslik("Content-Type").startsWith("application/x-www-form-urlencoded"));
        QCOMPARE(istek.formDegeri(QStringLiteral("message")), QStringLiteral("bugün kaç sipariş?"));
        QCOMPARE(istek.formDegeri(QStringLiteral("history")), QStringLiteral("[]"));
        QVERIFY(!istek.baslik("X-Istek-Kimligi").isEmpty());
        // Welcome, question and answer. The waiting entry that stands in the list during the
        // request, seen in mesgulKurali, is not left over as a fourth.
        QCOMPARE(o.sohbet.mesajlar().size(), 3);
        QCOMPARE(o.sohbet.mesajlar().at(1),
                 (AsistanMesaj{.kullanicidan = true, .metin = "bugün kaç sipariş?"}));
        QCOMPARE(o.son(), (AsistanMesaj{.metin = "Bugün 3 sipariş\ngeldi", .cipler = {{.etiket = "Kargo"}}}));
        QVERIFY(!o.sohbet.mesgul());
    }

    // After ten exchanges the history holds the last eight earlier messages, oldest first, each
    // cut to 1200 characters; failed answers are never sent back.
    void gecmisSonSekiz() {
        Ortam o;
        const QString uzun(1500, QLatin1Char('x'));
        QList<Yanit> sira;
        // Eleven answers for the questions 0 to 10, the one with index 3 being a failure. Numbered
        // texts let the checks below name the exact message they expect.
        for (int i = 0; i < 11; ++i)
            sira.append(i == 3 ? Yanit::zarf(500, false, QStringLiteral("Geçici hata"))
                               : Yanit::zarf(200, true, QString(), {{"reply", "c" + std::to_string(i)}}));
        o.sunucu.yanitla("POST", kYol, sira);
        // Each question is awaited to its end; sent while the one before was running it would be
        // ignored, and the numbers of questions and requests would drift apart.
        for (int i = 0; i < 11; ++i)
            QVERIFY(bekle(o.sohbet.gonder(i == 0 ? uzun : QStringLiteral("s%1").arg(i))));
        const Json ikinci = o.gecmis(1);
        // The list held welcome, question and answer by then; the welcome is left out, which
        // leaves 2. The long question shrinks from 1500 to 1200 characters.
        QCOMPARE(ikinci.size(), 2u);
        QCOMPARE(ikinci[0]["role"], "user");
        QCOMPARE(ikinci[0]["content"].get<std::string>().size(), 1200u);
        QVERIFY(ikinci[1] == Json({{"role", "assistant"}, {"content", "c0"}}));
        // Before the question with index 10 the newest eight are s6, c6, s7, c7, s8, c8, s9 and
        // c9. The question being asked goes in its own field and not in the history as well.
        const Json son = o.gecmis(10);
        QCOMPARE(int(son.size()), 8);
        QVERIFY(son[0] == Json({{"role", "user"}, {"content", "s6"}}));
        QVERIFY(son[7] == Json({{"role", "assistant"}, {"content", "c9"}}));
        // The fourth answer failed: its question stays, its error text never goes back.
        for (int i = 4; i < 11; ++i)
            for (const Json &m : o.gecmis(i))
                QVERIFY(m["content"] != "Geçici hata");
    }

    // While a question is answered a second one and a new conversation are ignored; blanks send
    // nothing.
    void mesgulKurali() {
        Ortam o;
        o.sunucu.yanitla("POST", kYol,
                         Yanit::zarf(200, true, QString(), {{"reply", "tamam"}}).gecikmeli(300));
        QVERIFY(bekle(o.sohbet.gonder(QStringLiteral("   "))));
        // Just the welcome: a text of blanks adds no message, and its task ends without a request.
        QCOMPARE(o.sohbet.mesajlar().size(), 1);
        // A QCoro task runs at once up to its first wait, so the conversation is busy before ilk
        // is awaited. Keeping the task in a variable lets the test act while the question is on
        // its way.
        QCoro::Task<> ilk = o.sohbet.gonder(QStringLiteral("bir"));
        QVERIFY(o.sohbet.mesgul());
        QVERIFY(o.son().bekliyor);
        QVERIFY(bekle(o.sohbet.gonder(QStringLiteral("iki"))));
        o.sohbet.temizle();
        // Welcome, "bir" and the waiting entry. Had "iki" been taken there would be more, and had
        // temizle worked, fewer.
        QCOMPARE(o.sohbet.mesajlar().size(), 3);
        QTRY_VERIFY(!o.sohbet.mesgul());
        QCOMPARE(o.sunucu.istekSayisi("POST", kYol), 1);
        QCOMPARE(o.son().metin, QStringLiteral("tamam"));
        // The same call now takes effect, since nothing is awaited any more, and leaves a fresh
        // welcome as the only message.
        o.sohbet.temizle();
        QCOMPARE(o.sohbet.mesajlar(), (QList<AsistanMesaj>{{.metin = asistan::kKarsilama}}));
    }

    // Three kinds of failure: the server's own text is shown as it is, a reply without words gets
    // kYanitYok, and one that cannot be read, through a wrong type, gets kUlasilamadi. A lost
    // answer stands apart with kBelirsiz, because the question may have reached the server.
    void hatalar_data() {
        QTest::addColumn<Yanit>("yanit");
        QTest::addColumn<QString>("metin");
        QTest::newRow("success false, sunucunun metni")
            << Yanit::zarf(200, false, QStringLiteral("Asistan şu an kapalı.")) << "Asistan şu an kapalı.";
        QTest::newRow("500, sunucunun metni")
            << Yanit::zarf(500, false, QStringLiteral("Bakımdayız.")) << "Bakımdayız.";
        QTest::newRow("yalnız etiketten yanıt, çipler düşer")
            << Yanit::zarf(200, true, QString(), {{"reply", "<br/>"}, {"chips", {"A"}}})
            << asistan::kYanitYok;
        QTest::newRow("reply yok") << Yanit::zarf(200, true, QString(), {{"chips", {"A"}}})
                                   << asistan::kYanitYok;
        // A label of the wrong type spoils the whole answer, even though the reply "x" is fine; it
        // is not passed over like the number standing directly in chips in cipler_data.
        QTest::newRow("yanlış türde çip")
            << Yanit::zarf(200, true, QString(), {{"reply", "x"}, {"chips", {{{"label", 5}}}}})
            << asistan::kUlasilamadi;
        QTest::newRow("yanlış türde reply")
            << Yanit::zarf(200, true, QString(), {{"reply", 7}}) << asistan::kUlasilamadi;
        QTest::newRow("yanıt koptu") << Yanit::dusur() << AsistanHata::kBelirsiz;
    }
    void hatalar() {
        QFETCH(Yanit, yanit);
        QFETCH(QString, metin);
        Ortam o;
        o.sunucu.yanitla("POST", kYol, yanit);
        QVERIFY(bekle(o.sohbet.gonder(QStringLiteral("soru"))));
        // The error takes the place of the answer, flagged and without chips, even where the
        // server had sent some. The question before it stays, and the conversation is free for the
        // next one.
        QCOMPARE(o.son(), (AsistanMesaj{.metin = metin, .hata = true}));
        QCOMPARE(o.sohbet.mesajlar().at(1).metin, QStringLiteral("soru"));
        QVERIFY(!o.sohbet.mesgul());
    }

    // The stand-in answers the quick questions and the summary cards' questions from its data,
    // with chips; a reply cut on its way and asked for again under its id is the first answer.
    void demoSunucu_data() {
        QTest::addColumn<QString>("soru");
        QTest::addColumn<QString>("icerir");
        QTest::newRow("siparişler") << "Bugünkü siparişler"
                                    << "sipariş geldi";
        QTest::newRow("kargo") << "Kargo bekleyen siparişler"
                               << "bekleyen";
        QTest::newRow("stok") << "Stoğu biten ürünler"
                              << "Stoğu biten";
        QTest::newRow("faturalar") << "Yanıt bekleyen faturalar"
                                   << "fatura";
        QTest::newRow("gündem") << "Bugünün gündemi"
                                << "hatırlatıcı";
        QTest::newRow("bilinmeyen") << "hava nasıl?"
                                    << "yanıtlayamıyorum";
    }
    // Goes through the provider of a signed-in demo session, so the whole way from question to
    // chips is run. The reference belongs to d.oturum and must not be used after d is gone.
    void demoSunucu() {
        QFETCH(QString, soru);
        QFETCH(QString, icerir);
        DemoOturumu d;
        QVERIFY(d.kur());
        AsistanSohbet &sohbet = asistanSohbetProvider(*d.oturum);
        QVERIFY(bekle(sohbet.gonder(soru)));
        const AsistanMesaj cevap = sohbet.mesajlar().last();
        // Prints the answer when it fails, since the name of the row alone would not show what
        // came instead.
        QVERIFY2(!cevap.hata && cevap.metin.contains(icerir), qPrintable(cevap.metin));
        // Looks for tags left over by the cleaning. A < is let through just when the answer
        // contains the literal text <Takvim>, which is content and not markup.
        QVERIFY(!cevap.metin.contains(QLatin1Char('<')) || cevap.metin.contains(QStringLiteral("<Takvim>")));
        QVERIFY(!cevap.cipler.isEmpty());
    }
    void demoSunucuKesilenYanit() {
        DemoOturumu d;
        QVERIFY(d.kur());
        // Armed before the first question, for requests under the chat path. The cut takes effect
        // once, as the second call with the same path is answered in full.
        d.sunucu.anahtarlar().yazVeYarimKes = {
            .deger = 1, .yolOneki = QStringLiteral("/asistan/chat"), .kalan = 1};
        // Asks through the client and not through AsistanSohbet, which picks its ids itself; here
        // the test has to decide which calls share one.
        AsistanIstemci &istemci = d.oturum->al<AsistanIstemci>();
        const QString kimlik = modulIslemIdUret();
        try {
            (void)bekle(istemci.sor(QStringLiteral("Kargo bekleyen"), QStringLiteral("[]"), kimlik));
            // Reached if the cut answer came through after all. The catch takes ModulHatasi alone,
            // and belirsiz must hold: a lost reply does not tell whether the request was carried
            // out.
            QFAIL("the cut reply was read");
        } catch (const ModulHatasi &e) {
            QVERIFY(e.belirsiz());
        }
        // The server had dealt with the first request before the reply was cut, so the same id
        // brings back that answer, marked tekrar.
        const Json tekrar =
            bekle(istemci.sor(QStringLiteral("Kargo bekleyen"), QStringLiteral("[]"), kimlik));
        QVERIFY(tekrar["data"].value("tekrar", false));
        // A new id is a new question: no mark, but the same reply text, because the demo data did
        // not change in between. value() takes a missing mark as false.
        const Json yeni =
            bekle(istemci.sor(QStringLiteral("Kargo bekleyen"), QStringLiteral("[]"), modulIslemIdUret()));
        QVERIFY(!yeni["data"].value("tekrar", false));
        QVERIFY(yeni["data"]["reply"] == tekrar["data"]["reply"]);
    }

    // A reply lost on its way: the same question asked again goes under the same id (a server
    // that keeps ids answers it once); another question, or one after an answer, gets a new id.
    void kaybolanYanitAyniKimlik() {
        // Traced through: the first "kargo" is lost, the second repeats it under the same id and
        // gets "a", the third comes after an answer and gets a new id, and "stok" another. Four
        // questions thus make 3 distinct ids.
        Ortam o;
        o.sunucu.yanitla("POST", kYol,
                         QList<Yanit>{Yanit::dusur(), Yanit::zarf(200, true, QString(), {{"reply", "a"}}),
                                      Yanit::zarf(200, true, QString(), {{"reply", "b"}}),
                                      Yanit::zarf(200, true, QString(), {{"reply", "c"}})});
        for (const char *s : {"kargo", "kargo", "kargo", "stok"})
            QVERIFY(bekle(o.sohbet.gonder(QString::fromUtf8(s))));
        const QList<AlinanIstek> istekler = o.sunucu.istekler("POST", kYol);
        // Qt may send a dropped POST once more itself: only the distinct ids count.
        QStringList kimlikler;
        for (const AlinanIstek &i : istekler)
            kimlikler.append(QString::fromLatin1(i.baslik("X-Istek-Kimligi")));
        // Keeps the first occurrence of each id in the order of arrival, so at(0) below is the id
        // of the very first request.
        kimlikler.removeDuplicates();
        QCOMPARE(kimlikler.size(), 3);
        // Counted from the end, because the lost request may be there twice. The last three are
        // the repeated "kargo", the third one and "stok"; with 4 requests the repeat is at index
        // 1, with 5 at index 2.
        QCOMPARE(QString::fromLatin1(istekler.at(istekler.size() - 3).baslik("X-Istek-Kimligi")),
                 kimlikler.at(0));
    }
};

} // namespace tst_asistan_sohbet

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_asistan_sohbet::TstAsistanSohbet)
#include "tst_asistan_sohbet.moc"
