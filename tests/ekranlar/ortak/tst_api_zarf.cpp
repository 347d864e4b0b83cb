// The date and money texts of the screens, and the envelope client against a scripted server:
// envelopes, error bodies of every shape, downloads and their long receive limit.
#include "app/ekranlar/ortak/api_zarf.h"
#include "app/ekranlar/ortak/az_istemci.h"
#include "app/kit/dpx_durum_alani.h"
#include "app/tarvix_shared/core/api/api_exception.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/api/http_interceptor.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "platform/bellek_korumali_depo.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/kapali_port.h"

#include <QAbstractButton>
#include <QLabel>
#include <QtTest>

#include <cmath>
#include <limits>

using namespace tarvix;
using namespace tarvix::test;
using namespace std::chrono_literals;

namespace tst_api_zarf {

namespace {

// These texts are compared in full, so a change of wording in the client has to be made here too.
// The first three serve several rows: kBulunamadi and kSunucu are expected both from the envelope
// calls and from indir.
const QString kBulunamadi = QStringLiteral("İstenen kayıt bulunamadı.");
const QString kSunucu = QStringLiteral("Sunucu geçici olarak yanıt veremiyor. Lütfen tekrar deneyin.");
const QString kGecersiz = QStringLiteral("Sunucudan geçersiz yanıt alındı.");
const QString kZamanAsimi = QStringLiteral("Sunucu yanıt vermedi. Lütfen tekrar deneyin.");

// Every time limit divided by 20, the defaults included, so that a test can wait past the
// ordinary receive limit (15 s → 750 ms) and stay within the download's (360 s → 18 s), while a
// first request on a busy machine still has room.
class KisaSureler final : public HttpInterceptor {
public:
    QCoro::Task<HttpIstek> onRequest(HttpIstek istek) override {
        // Both limits are recorded before the division, so a test sees what the caller asked for:
        // 90 s stays 90 s here although the request goes on with 4500 ms. A request that sets no
        // limit leaves nullopt. Each request overwrites the last, so read these straight after the
        // call in question.
        sonAlim = istek.sureler.alim;
        sonGonderim = istek.sureler.gonderim;
        // value_or puts the client's default in place first, so a request without limits of its
        // own is shortened as well.
        istek.sureler.baglanti = istek.sureler.baglanti.value_or(HttpClient::kBaglantiSuresi) / 20;
        istek.sureler.gonderim = istek.sureler.gonderim.value_or(HttpClient::kGonderimSuresi) / 20;
        istek.sureler.alim = istek.sureler.alim.value_or(HttpClient::kAlimSuresi) / 20;
        co_return istek;
    }
    std::optional<std::chrono::milliseconds> sonAlim, sonGonderim;
};

// The server is declared before the container, so it is destroyed after it, and the client in the
// container never outlives the server it talks to. The two raw pointers own nothing and are valid
// only as long as this object is.
struct Ortam {
    BetikliSunucu sunucu;
    Kapsayici kapsayici;
    KisaSureler *sureler = nullptr;
    AzIstemci *istemci = nullptr;

    // An empty address, the default, means the scripted server. Request paths are joined to the
    // base, which is why a test asks for "/rapor" but scripts "/api/mobile/rapor".
    explicit Ortam(const QUrl &taban = {}) {
        // The order matters: the store goes in before the client, which is handed the container,
        // and the client goes in before AzIstemci is taken out, so that it works on this client
        // and not on another.
        kapsayici.koy<KorumaliDepo>(std::make_unique<BellekKorumaliDepo>());
        auto &client = kapsayici.koy(std::make_unique<HttpClient>(
            kapsayici, taban.isEmpty() ? sunucu.url(QStringLiteral("/api/mobile")) : taban));
        auto kisa = std::make_unique<KisaSureler>();
        // The pointer has to be taken before the move, since kisa is empty afterwards.
        sureler = kisa.get();
        client.interceptorEkle(std::move(kisa));
        istemci = &kapsayici.al<AzIstemci>();
    }
};

// The outcome of one call as a plain value. After dene exactly one of the two is set: deger when
// the task returned, hata when it threw an ApiException.
template <class T> struct Sonuc {
    std::optional<T> deger;
    std::optional<ApiException> hata;
};

// The task is taken by value, so the coroutine frame keeps it alive until it is done. Only
// ApiException becomes a result; anything else thrown passes on to the caller and is not mistaken
// for an expected error.
template <class T> QCoro::Task<Sonuc<T>> dene(QCoro::Task<T> gorev) {
    Sonuc<T> sonuc;
    try {
        sonuc.deger = co_await std::move(gorev);
    } catch (const ApiException &hata) {
        sonuc.hata = hata;
    }
    co_return sonuc;
}

// Runs a client call to its end and hands back the outcome, so the tests read as ordinary
// sequential code and can look at the server's last request right afterwards.
template <class T> Sonuc<T> calistir(QCoro::Task<T> gorev) {
    return bekle(dene<T>(std::move(gorev)));
}

} // namespace

// QtTest runs the private slots as tests, and a slot ending in _data supplies the rows for the one
// of the same name. The network tests each build their own Ortam, so scripts and recorded limits
// do not carry over.
class TstApiZarf : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tarih_data() {
        QTest::addColumn<QString>("girdi");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("yalnız tarih") << QStringLiteral("2024-03-05") << QStringLiteral("05.03.2024");
        // The time is cut to hours and minutes, and the Z changes nothing: 14:30 stays 14:30.
        QTest::newRow("T ve bölge") << QStringLiteral("2024-03-05T14:30:00Z")
                                    << QStringLiteral("05.03.2024 14:30");
        QTest::newRow("boşluklu saat")
            << QStringLiteral("2024-03-05 09:07") << QStringLiteral("05.03.2024 09:07");
        // An hour of one digit does not count as a time, so only the date part is shown.
        QTest::newRow("tek haneli saat") << QStringLiteral("2024-03-05 9:30") << QStringLiteral("05.03.2024");
        // The digits are taken as written. Converting to UTC would show 20:59, and a zone further
        // east would move the date into 2025.
        QTest::newRow("bölge dönüşümü yok")
            << QStringLiteral("2024-12-31T23:59:59+03:00") << QStringLiteral("31.12.2024 23:59");
        // From here on the input does not start with yyyy-MM-dd in ASCII digits and comes back
        // unchanged, the leading space included.
        QTest::newRow("biçimlenmiş") << QStringLiteral("05.03.2024") << QStringLiteral("05.03.2024");
        QTest::newRow("boş") << QString() << QString();
        QTest::newRow("başta boşluk") << QStringLiteral(" 2024-03-05") << QStringLiteral(" 2024-03-05");
        // A digit test that follows Unicode, such as QChar::isDigit, would accept these digits;
        // this row holds the match to 0-9.
        QTest::newRow("Arapça rakam") << QStringLiteral("٢٠٢٤-03-05") << QStringLiteral("٢٠٢٤-03-05");
    }

    void tarih() {
        // Name and type must match the addColumn call in tarih_data. QtTest checks this at run
        // time, not when compiling.
        QFETCH(QString, girdi);
        QFETCH(QString, beklenen);
        QCOMPARE(azTarih(girdi), beklenen);
    }

    void para_data() {
        QTest::addColumn<double>("x");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("yüz") << 100.0 << QStringLiteral("100,00 ₺");
        QTest::newRow("bin") << 1000.0 << QStringLiteral("1.000,00 ₺");
        QTest::newRow("yarım") << 0.5 << QStringLiteral("0,50 ₺");
        QTest::newRow("sıfır") << 0.0 << QStringLiteral("0,00 ₺");
        QTest::newRow("eksi beş") << -5.0 << QStringLiteral("-5,00 ₺");
        // The sign stands before the grouped digits, and one decimal is filled up to two: -1234.5
        // gives -1.234,50.
        QTest::newRow("eksi kesirli") << -1234.5 << QStringLiteral("-1.234,50 ₺");
        QTest::newRow("milyon yuvarlanır") << 1234567.891 << QStringLiteral("1.234.567,89 ₺");
        // Values that are not finite become a dash, so no "nan" or "inf" reaches a screen.
        QTest::newRow("sayı değil") << std::nan("") << QStringLiteral("—");
        QTest::newRow("sonsuz") << std::numeric_limits<double>::infinity() << QStringLiteral("—");
    }

    void para() {
        QFETCH(double, x);
        QFETCH(QString, beklenen);
        QCOMPARE(azPara(x), beklenen);
    }

    void getVeriyiVerir() {
        Ortam o;
        // The value "a&b ç" below needs percent-encoding: a bare & would end q after "a" and start
        // a new parameter.
        o.sunucu.zarfYanitla("GET", "/api/mobile/rapor", 200, true, {}, Json{{"toplam", 12}, {"ad", "Ocak"}});
        const auto sonuc = calistir(
            o.istemci->get(QStringLiteral("/rapor"), {{QStringLiteral("ay"), QStringLiteral("1")},
                                                      {QStringLiteral("q"), QStringLiteral("a&b ç")}}));
        QVERIFY(!sonuc.hata);
        QCOMPARE(*sonuc.deger, (Json{{"toplam", 12}, {"ad", "Ocak"}}));
        QCOMPARE(o.sunucu.sonIstek().sorguDegeri(QStringLiteral("ay")), QStringLiteral("1"));
        QCOMPARE(o.sunucu.sonIstek().sorguDegeri(QStringLiteral("q")), QStringLiteral("a&b ç"));
    }

    void getNesneOlmayanVeriBos() {
        Ortam o;
        // get promises an object. When data is a list the call still succeeds, but yields an empty
        // object and not the list.
        o.sunucu.zarfYanitla("GET", "/api/mobile/liste", 200, true, {}, Json::array({1, 2}));
        const auto sonuc = calistir(o.istemci->get(QStringLiteral("/liste")));
        QVERIFY(!sonuc.hata);
        QCOMPARE(*sonuc.deger, Json::object());
    }

    void postMesajiVerir() {
        Ortam o;
        o.sunucu.zarfYanitla("POST", "/api/mobile/kaydet", 200, true, QStringLiteral("Kaydedildi."));
        const auto sonuc =
            calistir(o.istemci->post(QStringLiteral("/kaydet"), Json{{"ad", "Çay"}, {"fiyat", 12.5}}));
        QVERIFY(!sonuc.hata);
        QCOMPARE(*sonuc.deger, QStringLiteral("Kaydedildi."));
        QCOMPARE(o.sunucu.sonIstek().json(), (Json{{"ad", "Çay"}, {"fiyat", 12.5}}));

        // Without a message post yields an empty text, not an error. QString compares null and
        // empty as equal, so this does not tell the two apart.
        o.sunucu.jsonYanitla("POST", "/api/mobile/kaydet", 200, Json{{"success", true}});
        QCOMPARE(*calistir(o.istemci->post(QStringLiteral("/kaydet"), Json::object())).deger, QString());
    }

    void postZarfTumZarfiVerir() {
        Ortam o;
        // The extra member "ek" shows that postZarf returns the envelope whole, where get gives
        // only data and post only the message.
        const Json zarf{{"success", true}, {"message", "Yüklendi"}, {"data", {{"id", 7}}}, {"ek", 1}};
        o.sunucu.jsonYanitla("POST", "/api/mobile/yukle", 200, zarf);
        const auto sonuc = calistir(o.istemci->postZarf(
            QStringLiteral("/yukle"), HttpForm{{{QStringLiteral("ad"), QStringLiteral("fiş")}}}, 90s));
        QVERIFY(!sonuc.hata);
        QCOMPARE(*sonuc.deger, zarf);
        QCOMPARE(o.sunucu.sonIstek().formDegeri(QStringLiteral("ad")), QStringLiteral("fiş"));
        QCOMPARE(o.sureler->sonGonderim, std::optional<std::chrono::milliseconds>(90s));

        calistir(o.istemci->postZarf(QStringLiteral("/yukle"), Json::object()));
        // With no third argument the request carries no send limit of its own.
        QCOMPARE(o.sureler->sonGonderim, std::nullopt);
    }

    // get, post and postZarf share the envelope rules; one table for the three.
    void zarfHatalari_data() {
        QTest::addColumn<int>("durum");
        QTest::addColumn<QByteArray>("govde");
        QTest::addColumn<QByteArray>("tur");
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<int>("kod");
        QTest::addColumn<int>("kind");

        const QByteArray json = "application/json";
        // A body that is not a JSON object is an invalid response even with status 200, and the
        // status is kept as the code.
        QTest::newRow("zarf değil: liste")
            << 200 << QByteArray("[1,2]") << json << kGecersiz << 200 << int(ApiErrorKind::invalidResponse);
        QTest::newRow("zarf değil: düz metin") << 200 << QByteArray("tamam") << QByteArray("text/plain")
                                               << kGecersiz << 200 << int(ApiErrorKind::invalidResponse);
        // success has to be there and be true; leaving it out counts as a failure, even with data
        // present.
        QTest::newRow("success yok") << 200 << QByteArray("{\"data\":{}}") << json
                                     << api_hata::kIslemTamamlanamadi << 200 << int(ApiErrorKind::unknown);
        // The server's message is trimmed before it is shown.
        QTest::newRow("success false ve mesaj")
            << 200 << QByteArray("{\"success\":false,\"message\":\" Stok yetersiz. \"}") << json
            << QStringLiteral("Stok yetersiz.") << 200 << int(ApiErrorKind::unknown);
        QTest::newRow("422 mesajlı") << 422 << QByteArray("{\"success\":false,\"message\":\"Ad zorunlu.\"}")
                                     << json << QStringLiteral("Ad zorunlu.") << 422
                                     << int(ApiErrorKind::validation);
        QTest::newRow("404 mesajsız") << 404 << QByteArray("{\"success\":false}") << json << kBulunamadi
                                      << 404 << int(ApiErrorKind::notFound);
        // For error statuses the status decides before the body's form does: an empty 500 and an
        // HTML 502 give the server text, while HTML with 200 is an invalid response.
        QTest::newRow("500 boş") << 500 << QByteArray() << json << kSunucu << 500
                                 << int(ApiErrorKind::server);
        QTest::newRow("502 HTML") << 502 << QByteArray("<html><body>Bad Gateway</body></html>")
                                  << QByteArray("text/html") << kSunucu << 502 << int(ApiErrorKind::server);
        QTest::newRow("200 HTML") << 200 << QByteArray("<html>giriş</html>") << QByteArray("text/html")
                                  << kGecersiz << 200 << int(ApiErrorKind::invalidResponse);
    }

    void zarfHatalari() {
        QFETCH(int, durum);
        QFETCH(QByteArray, govde);
        QFETCH(QByteArray, tur);
        QFETCH(QString, mesaj);
        QFETCH(int, kod);
        QFETCH(int, kind);
        Ortam o;
        const Basliklar basliklar{{"Content-Type", tur}};
        o.sunucu.yanitla("GET", "/api/mobile/x", durum, govde, basliklar);
        // post and postZarf both use this one script, so it has to answer two requests.
        o.sunucu.yanitla("POST", "/api/mobile/x", durum, govde, basliklar);
        const ApiException beklenen(mesaj, kod, ApiErrorKind(kind));

        const auto get = calistir(o.istemci->get(QStringLiteral("/x")));
        // QVERIFY leaves the test on failure, so the next line never dereferences an empty
        // optional.
        QVERIFY(get.hata);
        QCOMPARE(*get.hata, beklenen);
        const auto post = calistir(o.istemci->post(QStringLiteral("/x"), Json::object()));
        QVERIFY(post.hata);
        QCOMPARE(*post.hata, beklenen);
        const auto zarf = calistir(o.istemci->postZarf(QStringLiteral("/x"), Json::object()));
        QVERIFY(zarf.hata);
        QCOMPARE(*zarf.hata, beklenen);
    }

    void aktarimHatasiApiException() {
        tarvix::test::KapaliPort kapali;
        const quint16 port = kapali.port();
        QVERIFY(port != 0);
        Ortam o(QUrl(QStringLiteral("http://127.0.0.1:%1/api/mobile").arg(port)));
        for (int i = 0; i < 2; ++i) {
            const auto sonuc = i == 0
                                   ? calistir(o.istemci->get(QStringLiteral("/x")))
                                   : Sonuc<Json>{{}, calistir(o.istemci->indir(QStringLiteral("/x"))).hata};
            QVERIFY(sonuc.hata);
            QCOMPARE(sonuc.hata->message(),
                     QStringLiteral("Sunucuya bağlanılamadı. İnternet bağlantınızı kontrol edin."));
            QCOMPARE(sonuc.hata->kind(), ApiErrorKind::network);
            // No HTTP answer arrived, so there is no status to report.
            QCOMPARE(sonuc.hata->kod(), std::nullopt);
        }
    }

    void indirBaytlariVerir() {
        Ortam o;
        QByteArray pdf("%PDF-1.7\n");
        pdf.append(QByteArray(200000, '\xC3')); // not UTF-8 on its own: must come back untouched
        o.sunucu.yanitla("GET", "/api/mobile/ekstre/pdf", 200, pdf, {{"Content-Type", "application/pdf"}});
        const auto sonuc = calistir(
            o.istemci->indir(QStringLiteral("/ekstre/pdf"), {{QStringLiteral("id"), QStringLiteral("9")}}));
        QVERIFY(!sonuc.hata);
        QCOMPARE(*sonuc.deger, pdf);
        QCOMPARE(o.sunucu.sonIstek().sorguDegeri(QStringLiteral("id")), QStringLiteral("9"));
        QCOMPARE(o.sureler->sonAlim, std::optional<std::chrono::milliseconds>(AzIstemci::kIndirmeAlimSuresi));

        // An empty 204 is a successful download of zero bytes.
        o.sunucu.yanitla("GET", "/api/mobile/bos", 204, QByteArray(), {});
        const auto bos = calistir(o.istemci->indir(QStringLiteral("/bos")));
        QVERIFY(!bos.hata);
        QVERIFY(bos.deger->isEmpty());
    }

    void indirHatalari_data() {
        QTest::addColumn<int>("durum");
        QTest::addColumn<QByteArray>("govde");
        QTest::addColumn<QString>("mesaj");

        QTest::newRow("404 mesajlı zarf")
            << 404 << QByteArray("{\"success\":false,\"message\":\"Ekstre bulunamadı.\"}")
            << QStringLiteral("Ekstre bulunamadı.");
        QTest::newRow("404 mesajsız zarf") << 404 << QByteArray("{\"success\":false}") << kBulunamadi;
        QTest::newRow("404 boş mesaj")
            << 404 << QByteArray("{\"success\":false,\"message\":\"\"}") << kBulunamadi;
        // A message of blanks only counts as missing, so the text for the status is used.
        QTest::newRow("404 boşluk mesaj") << 404 << QByteArray("{\"message\":\"  \"}") << kBulunamadi;
        QTest::newRow("404 HTML") << 404 << QByteArray("<html><h1>Not Found</h1></html>") << kBulunamadi;
        QTest::newRow("404 JSON liste") << 404 << QByteArray("[\"hata\"]") << kBulunamadi;
        // \x28 cannot follow \xC3 in UTF-8, so the body is unreadable and the status text stands
        // in for it.
        QTest::newRow("404 bozuk UTF-8") << 404 << QByteArray("{\"message\":\"\xC3\x28\"}") << kBulunamadi;
        QTest::newRow("404 sayı mesaj") << 404 << QByteArray("{\"message\":42}") << QStringLiteral("42");
        QTest::newRow("503 boş") << 503 << QByteArray() << kSunucu;
        QTest::newRow("401") << 401 << QByteArray()
                             << QStringLiteral("Oturumunuz sona erdi. Lütfen tekrar giriş yapın.");
        QTest::newRow("403") << 403 << QByteArray() << QStringLiteral("Bu işlem için yetkiniz bulunmuyor.");
        QTest::newRow("409") << 409 << QByteArray() << QStringLiteral("İşlem mevcut verilerle çakışıyor.");
        QTest::newRow("422") << 422 << QByteArray() << QStringLiteral("Girilen bilgileri kontrol edin.");
        QTest::newRow("429") << 429 << QByteArray()
                             << QStringLiteral(
                                    "Çok fazla istek gönderildi. Lütfen kısa süre sonra tekrar deneyin.");
        // Statuses without a text of their own fall back to the general download text.
        QTest::newRow("400") << 400 << QByteArray() << QStringLiteral("Dosya indirilemedi.");
        QTest::newRow("418") << 418 << QByteArray("çay") << QStringLiteral("Dosya indirilemedi.");
    }

    void indirHatalari() {
        QFETCH(int, durum);
        QFETCH(QByteArray, govde);
        QFETCH(QString, mesaj);
        Ortam o;
        // Error bodies come with any type; the download reads them all the same.
        o.sunucu.yanitla("GET", "/api/mobile/dosya", durum, govde, {{"Content-Type", "text/html"}});
        const auto sonuc = calistir(o.istemci->indir(QStringLiteral("/dosya")));
        QVERIFY(sonuc.hata);
        // The kind is unknown for every status here, unlike get, which reports notFound for 404
        // and server for 503's neighbours 500 and 502.
        QCOMPARE(*sonuc.hata, ApiException(mesaj, durum, ApiErrorKind::unknown));
    }

    // A server that is silent for longer than the ordinary receive limit (a PDF rendered first)
    // still delivers its download; an ordinary read of the same server times out.
    void indirUzunAlimSuresi() {
        Ortam o;
        const QByteArray govde(64 * 1024, 'x');
        // The delay of 1500 ms lies between the shortened limits, 750 ms for an ordinary read and
        // 18 s for a download. With a divisor of 10 the ordinary limit would itself be 1500 ms and
        // the timeout below would become a matter of luck.
        o.sunucu.yanitla("GET", "/api/mobile/rapor.pdf",
                         Yanit::ham(200, govde, {{"Content-Type", "application/pdf"}}).gecikmeli(1500));
        o.sunucu.yanitla("GET", "/api/mobile/rapor",
                         Yanit::zarf(200, true, {}, Json::object()).gecikmeli(1500));

        const auto oku = calistir(o.istemci->get(QStringLiteral("/rapor")));
        QVERIFY(oku.hata);
        QCOMPARE(oku.hata->message(), kZamanAsimi);
        QCOMPARE(oku.hata->kind(), ApiErrorKind::timeout);

        const auto indir = calistir(o.istemci->indir(QStringLiteral("/rapor.pdf")));
        QVERIFY(!indir.hata);
        QCOMPARE(*indir.deger, govde);
    }

    void durumIcerikHatayaUstun() {
        int kurulan = 0, yeniden = 0;
        DpxDurumAlani durum(
            [&] {
                ++kurulan;
                return new QLabel(QStringLiteral("veri"));
            },
            [&] { ++yeniden; });
        QCOMPARE(durum.gorunum(), DpxDurumAlani::Gorunum::yukleniyor);
        // The content builder is not run on construction, only once there is content to show.
        QCOMPARE(kurulan, 0);

        durum.ayarla(QStringLiteral("Bağlantı koptu."), false);
        QCOMPARE(durum.gorunum(), DpxDurumAlani::Gorunum::hata);
        QVERIFY(durum.gosterilen()->findChild<QLabel *>() != nullptr);
        // The button is found by its object name, so renaming it in the widget breaks this test.
        auto *dugme = durum.gosterilen()->findChild<QAbstractButton *>(QStringLiteral("dpx-tekrar-dene"));
        QVERIFY(dugme);
        dugme->click();
        QCOMPARE(yeniden, 1);

        // The error text is the same as before; only the flag differs, and it makes the content
        // win over the error.
        durum.ayarla(QStringLiteral("Bağlantı koptu."), true);
        QCOMPARE(durum.gorunum(), DpxDurumAlani::Gorunum::icerik);
        QCOMPARE(kurulan, 1);
        QCOMPARE(qobject_cast<QLabel *>(durum.gosterilen())->text(), QStringLiteral("veri"));
    }
};

} // namespace tst_api_zarf

#include "tests/destek/test_kaydi.h"
// The last test creates widgets, which Qt allows only with a QApplication in place, so a main
// without a GUI would not do.
QTEST_MAIN(tst_api_zarf::TstApiZarf)
#include "tst_api_zarf.moc"
