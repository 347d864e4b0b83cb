// The archive's video player: the addresses of the client (validity, refused addresses, the direct
// stream where the server lacks the route), the loopback relay against the scripted server (ranges,
// headers, what it refuses, its end), and the player's controller with a fake playback facility
// and a hand clock (reuse and renewal, one automatic renewal keeping position and speed, the
// failure texts, a change of part while the first still opens).
#include "app/ekranlar/paketleme/arsiv_denetleyici.h"
#include "app/ekranlar/paketleme/arsiv_paneli.h"
#include "app/ekranlar/paketleme/paket_video_oynatici.h"
#include "app/ekranlar/paketleme/paketleme_istemci.h"
#include "app/ekranlar/paketleme/pk_hata.h"
#include "app/ekranlar/paketleme/video_aktarici.h"
#include "app/ekranlar/paketleme/video_oynatici_denetleyici.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/meta_tipleri.h"
#include "tests/destek/yakalanan_hata.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTcpSocket>
#include <QtTest>

#include <qcoro/qcorotimer.h>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_video_oynatici {

namespace {

// The signed-address route: the tests count the requests to it to tell a reused address from a
// fresh one, and the direct stream under kAkis is scripted separately.
const QString kVideoUrl = QStringLiteral("/api/mobile/paketleme/video-url");
const QString kAkis = QStringLiteral("/api/mobile/paketleme/video");

// 5000 bytes that repeat the alphabet, so byte n is 'a' + n % 26. A slice taken at the wrong
// offset differs from the expected one unless it is off by a multiple of 26: byte 100 is 'w' (100
// % 26 = 22), byte 4900 is 'm'. The range rows of aktarici_data count on the total of 5000.
QByteArray ornekVideo() {
    QByteArray b;
    for (int i = 0; i < 5000; ++i)
        b += char('a' + i % 26);
    return b;
}

// The direct stream as a server answers it: the range asked for with 206, or the whole.
Yanit akisYaniti(const AlinanIstek &i) {
    const QByteArray veri = ornekVideo();
    const QByteArray aralik = i.baslik("Range");
    // A missing header reads as something that does not start with "bytes=", so a plain request
    // and one in another unit both get the whole body with 200.
    if (!aralik.startsWith("bytes="))
        return Yanit::ham(200, veri, {{"Content-Type", "video/mp4"}});
    // "bytes=100-199" leaves "100-199", so bas is 100, son is 199 and mid(100, 100) is sent.
    // "bytes=4900-" has an empty second piece, so son becomes 4999 and the last 100 bytes go out.
    // Both ends are inclusive, hence the + 1 below.
    const QList<QByteArray> p = aralik.mid(6).split('-');
    const qint64 bas = p.value(0).toLongLong();
    const qint64 son = p.value(1).isEmpty() ? veri.size() - 1 : p.value(1).toLongLong();
    return Yanit::ham(206, veri.mid(bas, son - bas + 1),
                      {{"Content-Type", "video/mp4"},
                       {"Content-Range", "bytes " + QByteArray::number(bas) + '-' + QByteArray::number(son) +
                                             '/' + QByteArray::number(veri.size())}});
}

// The order of the members matters: auth takes its address from sunucu and istemci holds on to
// auth's client, so each is built after what it uses and destroyed before it. The token lambda
// captures this, so an Ortam has to stay where it was built. It reads token at each call, which
// lets a test change the token after the client exists.
struct Ortam {
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(QStringLiteral("/api/mobile"))};
    std::optional<QString> token = QStringLiteral("gizli-token");
    PaketlemeIstemci istemci{*auth.client, [this]() -> QCoro::Task<std::optional<QString>> {
                                 return tokenVer(token);
                             }};

    // A coroutine of its own, with the token by value: the text is copied into the coroutine's
    // frame and stays valid while it is suspended. The lambda that calls it is a plain function,
    // so nothing depends on its captures once it has returned.
    static QCoro::Task<std::optional<QString>> tokenVer(std::optional<QString> t) { co_return t; }
};

struct Cevap {
    int durum = 0;
    QByteArray govde;
    QByteArray aralik;
};

// Sends one request and blocks in a local event loop until it finishes, so the relay and the
// scripted server, which live in this same thread, can answer meanwhile. After 5 s without an end
// it returns an empty Cevap, whose durum of 0 matches no status that the tests expect.
Cevap al(const QUrl &adres, const QByteArray &yontem = "GET", const QByteArray &aralik = {}) {
    QNetworkAccessManager ag;
    QNetworkRequest istek(adres);
    if (!aralik.isEmpty())
        istek.setRawHeader("Range", aralik);
    QNetworkReply *y = ag.sendCustomRequest(istek, yontem);
    QSignalSpy bitti(y, &QNetworkReply::finished);
    if (!bitti.wait(5000))
        return {};
    Cevap c{y->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), y->readAll(),
            y->rawHeader("Content-Range")};
    y->deleteLater();
    return c;
}

// What the fake facility made, each playback's fate kept after it is gone.
struct SahteKayit {
    // One entry per playback, in the order they were made. The entry stays in the list when its
    // playback is destroyed; canli then turns false, which is how the tests see a release.
    struct Oge {
        QUrl adres;
        bool canli = true;
        QList<qint64> gidilen{};
        QList<double> hizlar{};
    };
    QList<Oge> ogeler;
    // Both settings are copied when a playback is constructed. A change made later touches only
    // the playbacks made after it, so parcaDegisir can have a slow first one and a quick second
    // one.
    int gecikmeMs = 0;        // the next playback opens after this long
    bool acilmayacak = false; // the next playback cannot open
};

// A playback without media: it keeps its state in d_ and writes seeks and speeds to the shared
// record. It finds its entry by index and not by reference, because the list may move its entries
// when another playback is added. Sharing the record by shared_ptr lets the destructor still write
// to it.
class SahteOynatma : public VideoOynatma {
public:
    SahteOynatma(std::shared_ptr<SahteKayit> k, int sira) : k_(std::move(k)), sira_(sira) {
        gecikme_ = k_->gecikmeMs;
        acilmayacak_ = k_->acilmayacak;
    }
    ~SahteOynatma() override { k_->ogeler[sira_].canli = false; }

    QCoro::Task<> hazirla() override {
        // The wait comes before the outcome, so a playback can be replaced while it is still
        // opening. With no delay the coroutine runs to its end without suspending.
        if (gecikme_ > 0)
            co_await QCoro::sleepFor(std::chrono::milliseconds(gecikme_));
        if (acilmayacak_)
            throw std::runtime_error("açılamadı");
        // The state turns ready, with a length of two minutes, only on this path; a playback that
        // throws above keeps its default values.
        d_.hazir = true;
        d_.sureMs = 120000;
    }
    void oynat() override { d_.oynuyor = true; }
    void duraklat() override { d_.oynuyor = false; }
    void konumaGit(qint64 ms) override {
        // The position is kept for deger() and also logged, so a test can tell a seek to a place
        // from no seek at all.
        d_.konumMs = ms;
        k_->ogeler[sira_].gidilen << ms;
    }
    void hizAyarla(double hiz) override { k_->ogeler[sira_].hizlar << hiz; }
    OynatmaDegeri deger() const override { return d_; }
    void dinle(std::function<void()> d) override { dinleyici_ = std::move(d); }
    QWidget *gorunum(QWidget *) override { return nullptr; }

    // The facility reports a failure at that position.
    void bozul(qint64 konumMs, const QString &metin) {
        // Position and text are stored before the listener is called, because the listener gets no
        // arguments and has to read both through deger().
        d_.konumMs = konumMs;
        d_.hata = metin;
        // The listener is called through a copy: it may release this very playback, as a renewal
        // does, and that would destroy dinleyici_ while its code is still running. Without a
        // listener the failure is only stored.
        if (const auto d = dinleyici_)
            d();
    }

private:
    std::shared_ptr<SahteKayit> k_;
    int sira_;
    int gecikme_ = 0;
    bool acilmayacak_ = false;
    OynatmaDegeri d_;
    std::function<void()> dinleyici_;
};

class SahteTesis : public VideoOynatmaTesisi {
public:
    std::shared_ptr<SahteKayit> kayit = std::make_shared<SahteKayit>();
    std::unique_ptr<VideoOynatma> olustur(const QUrl &adres) override {
        // The entry has to exist before the playback is built, since the playback is given the
        // index of the last entry: the first gets 0, the second 1.
        kayit->ogeler << SahteKayit::Oge{.adres = adres};
        return std::make_unique<SahteOynatma>(kayit, int(kayit->ogeler.size() - 1));
    }
};

// Adds to the server and client the controller's outside world: the playback facility, a clock
// that moves only when a test sets simdi, and the list of addresses handed to another program. The
// controllers made here call back into this object, so it has to outlive them; the tests declare
// it first.
struct OynaticiOrtami : Ortam {
    std::shared_ptr<SahteTesis> tesis = std::make_shared<SahteTesis>();
    QDateTime simdi = QDateTime(QDate(2026, 3, 1), QTime(10, 0));
    QList<QUrl> acilan;

    std::unique_ptr<PaketVideoOynaticiDenetleyici> oynatici(PaketVideo video, qint64 kayitId = 5) {
        auto d = std::make_unique<PaketVideoOynaticiDenetleyici>(istemci, tesis, kayitId, std::move(video));
        // The clock is read from simdi at each call, so moving simdi after the controller is built
        // is enough to age an address.
        d->saatKoy([this] { return simdi; });
        // Stands in for the system's browser: it notes the address and reports success, so nothing
        // is opened on the machine that runs the tests.
        d->aciciKoy([this](const QUrl &u) {
            acilan << u;
            return true;
        });
        return d;
    }
    void imzaliAdres(int gecerlilik = 600) {
        sunucu.zarfYanitla(
            "GET", kVideoUrl, 200, true, {},
            Json{{"url", "https://cdn.ornek.com/v/7.mp4?imza=abc"}, {"gecerlilik_sn", gecerlilik}});
    }
};

// Runs the task to its end and gives the text the screen would show for its failure. A task that
// does not throw gives an empty text, so a comparison with a real message fails then.
template <class T> QString hataMetni(QCoro::Task<T> gorev) {
    const YakalananHata h = bekle(hatasi(std::move(gorev)));
    return h ? pkHataMetni(h.ptr) : QString();
}

// Waits until loading is over, at most 5 s. A failed opening ends loading too, so true does not
// mean that something plays; the tests look at hata() or oynatma() for that.
bool hazir(const PaketVideoOynaticiDenetleyici &d) {
    return QTest::qWaitFor([&] { return !d.yukleniyor(); }, 5000);
}

} // namespace

class TstVideoOynatici : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void videoUrl_data() {
        QTest::addColumn<QString>("veri");
        // 0 can serve as the mark for a refusal because the accepted validities run from 30 to
        // 86400 seconds.
        QTest::addColumn<qint64>("gecerlilik"); // 0: refused with "Sunucu video adresi vermedi."
        // The blanks around the address have to go as well: the test checks that the result ends
        // in "/a.mp4".
        QTest::newRow("600 by default") << R"({"url":" https://cdn.ornek.com/a.mp4 "})" << qint64(600);
        QTest::newRow("5 becomes 30")
            << R"({"url":"https://cdn.ornek.com/a.mp4","gecerlilik_sn":5})" << qint64(30);
        QTest::newRow("100000 becomes a day")
            << R"({"url":"https://cdn.ornek.com/a.mp4","gecerlilik_sn":100000})" << qint64(86400);
        QTest::newRow("unreadable is 600")
            << R"({"url":"https://cdn.ornek.com/a.mp4","gecerlilik_sn":"yarım saat"})" << qint64(600);
        QTest::newRow("as text") << R"({"url":"https://cdn.ornek.com/a.mp4","gecerlilik_sn":"120"})"
                                 << qint64(120);
        QTest::newRow("no address") << R"({"gecerlilik_sn":60})" << qint64(0);
        QTest::newRow("not http") << R"({"url":"ftp://cdn.ornek.com/a.mp4"})" << qint64(0);
        // Catches a check that looks only at whether the address starts with "http".
        QTest::newRow("httpx") << R"({"url":"httpx://cdn.ornek.com/a.mp4"})" << qint64(0);
        QTest::newRow("plain http elsewhere") << R"({"url":"http://cdn.ornek.com/a.mp4"})" << qint64(0);
        // What stands before the "@" is a user name; the host really called would be kotu.host,
        // although the address reads like the API's own.
        QTest::newRow("user part") << R"({"url":"https://api.ornek.com@kotu.host/a.mp4"})" << qint64(0);
        // Plain http is accepted for this host, while the same scheme is refused for cdn.ornek.com
        // above.
        QTest::newRow("plain http to a loopback host")
            << R"({"url":"http://127.0.0.1:9/a.mp4"})" << qint64(600);
    }
    void videoUrl() {
        QFETCH(QString, veri);
        QFETCH(qint64, gecerlilik);
        Ortam o;
        o.sunucu.zarfYanitla("GET", kVideoUrl, 200, true, {}, Json::parse(veri.toStdString()));
        // The refusal rows end here; below, the address is expected to need no headers, so that it
        // can be played without the relay.
        if (gecerlilik == 0) {
            QCOMPARE(hataMetni(o.istemci.videoUrl(7)), PaketlemeIstemci::kVideoAdresiYok);
            return;
        }
        const VideoAdresi a = bekle(o.istemci.videoUrl(7));
        QCOMPARE(o.sunucu.sonIstek().sorguDegeri("id"), QStringLiteral("7"));
        QCOMPARE(a.gecerlilikSn, gecerlilik);
        QVERIFY(a.basliksiz());
        QVERIFY(a.url.toString().endsWith(QLatin1String("/a.mp4")));
    }

    void dogrudanAdres_data() {
        QTest::addColumn<QString>("taban");
        QTest::addColumn<qint64>("kayit");
        QTest::addColumn<qint64>("video");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("a part") << "https://api.ornek.com/api/mobile" << qint64(0) << qint64(7)
                                << "https://api.ornek.com/api/mobile/paketleme/video?id=7";
        QTest::newRow("slashes at the end") << "https://api.ornek.com/api/mobile//" << qint64(0) << qint64(7)
                                            << "https://api.ornek.com/api/mobile/paketleme/video?id=7";
        // With no part id the record's id goes into the query as kayit_id; in the rows above the
        // part's id is used and the record is 0.
        QTest::newRow("a record's older recording")
            << "https://api.ornek.com/api/mobile/" << qint64(12) << qint64(0)
            << "https://api.ornek.com/api/mobile/paketleme/video?kayit_id=12";
    }
    void dogrudanAdres() {
        QFETCH(QString, taban);
        QFETCH(qint64, kayit);
        QFETCH(qint64, video);
        QFETCH(QString, beklenen);
        QCOMPARE(dogrudanVideoAdresi(QUrl(taban), kayit, video).toString(), beklenen);
    }

    // A server without the route (404 that is no JSON) gives the part's direct stream with the two
    // headers; without a token there is nothing to play.
    void yolYoksaDogrudanAkis() {
        // The same status, 404, is answered twice with different bodies: an HTML page leads to the
        // direct stream, an envelope with a message leads to that message as the failure.
        Ortam o;
        o.sunucu.yanitla("GET", kVideoUrl, 404, QByteArrayLiteral("<html>yok</html>"),
                         {{"Content-Type", "text/html"}});
        const VideoAdresi a = bekle(o.istemci.videoKaynagi(5, 7));
        QCOMPARE(a.url, o.sunucu.url(QStringLiteral("/api/mobile/paketleme/video?id=7")));
        QCOMPARE(a.gecerlilikSn, qint64(86400));
        QCOMPARE(a.basliklar.size(), 2);
        QVERIFY(a.basliklar.contains(
            {QByteArrayLiteral("Authorization"), QByteArrayLiteral("Bearer gizli-token")}));
        QCOMPARE(a.basliklar.value(0).first, QByteArrayLiteral("X-Zelpa-Masaustu"));

        // A 404 with an object is the server's answer about the video, not a missing route.
        o.sunucu.zarfYanitla("GET", kVideoUrl, 404, false, QStringLiteral("Video bulunamadı."));
        QCOMPARE(hataMetni(o.istemci.videoKaynagi(5, 7)), QStringLiteral("Video bulunamadı."));

        o.token = QString();
        // Clears the earlier requests as well, so that the count of 0 at the end speaks of the
        // call below alone.
        o.sunucu.temizle();
        // Caught here and not through hataMetni(), since the code 401 is checked along with the
        // text.
        try {
            bekle(o.istemci.videoKaynagi(5, 0));
            QFAIL("no token, yet an address");
        } catch (const PaketlemeHata &h) {
            QCOMPARE(h.message(), PaketlemeIstemci::kOturumYok);
            QCOMPARE(h.kod(), std::optional<int>(401));
        }
        QCOMPARE(o.sunucu.istekSayisi(), 0); // an older recording asks for no signed address
    }

    void aktarici_data() {
        QTest::addColumn<QByteArray>("aralik");
        QTest::addColumn<int>("durum");
        QTest::addColumn<QByteArray>("icerikAraligi");
        // bas and bayt name the slice of ornekVideo() that has to arrive: 4900 and 100 stand for
        // its last 100 bytes.
        QTest::addColumn<int>("bas");
        QTest::addColumn<int>("bayt");
        QTest::newRow("whole") << QByteArray() << 200 << QByteArray() << 0 << 5000;
        QTest::newRow("from the start")
            << QByteArray("bytes=0-") << 206 << QByteArray("bytes 0-4999/5000") << 0 << 5000;
        QTest::newRow("the tail") << QByteArray("bytes=4900-") << 206 << QByteArray("bytes 4900-4999/5000")
                                  << 4900 << 100;
        QTest::newRow("a middle") << QByteArray("bytes=100-199") << 206 << QByteArray("bytes 100-199/5000")
                                  << 100 << 100;
        // Not a byte range: not passed on, so the whole comes back.
        QTest::newRow("not a range") << QByteArray("items=1-2") << 200 << QByteArray() << 0 << 5000;
    }
    // The relay passes "Range" on and the headers it holds, and the answer's status, length and
    // "Content-Range" back.
    void aktarici() {
        QFETCH(QByteArray, aralik);
        QFETCH(int, durum);
        QFETCH(QByteArray, icerikAraligi);
        QFETCH(int, bas);
        QFETCH(int, bayt);
        BetikliSunucu sunucu;
        sunucu.isle("GET", kAkis, akisYaniti);
        const QUrl api = sunucu.url(QStringLiteral("/api/mobile"));
        VideoAktarici aktarici(sunucu.url(kAkis + QStringLiteral("?id=7")),
                               {{"X-Zelpa-Masaustu", "1.0"}, {"Authorization", "Bearer gizli-token"}}, api);
        QVERIFY(aktarici.acik());
        const QUrl yerel = aktarici.yerelAdres();
        QCOMPARE(yerel.host(), QStringLiteral("127.0.0.1"));
        // The path is long because it carries the token that a caller has to know;
        // aktariciReddeder tries the paths that differ from it.
        QVERIFY(yerel.path().size() >= 40);
        const Cevap c = al(yerel, "GET", aralik);
        QCOMPARE(c.durum, durum);
        QCOMPARE(c.aralik, icerikAraligi);
        QCOMPARE(c.govde, ornekVideo().mid(bas, bayt));
        const AlinanIstek i = sunucu.sonIstek();
        QCOMPARE(i.sorguDegeri("id"), QStringLiteral("7"));
        QCOMPARE(i.baslik("Authorization"), QByteArrayLiteral("Bearer gizli-token"));
        QCOMPARE(i.baslik("X-Zelpa-Masaustu"), QByteArrayLiteral("1.0"));
        // Only the rows that expect 206 may reach the server with a range. For "items=1-2" the
        // header has to be missing there, so an empty value is expected.
        QCOMPARE(i.baslik("Range"), durum == 206 ? aralik : QByteArray());
    }

    void aktariciReddeder_data() {
        QTest::addColumn<QString>("yol"); // after the token's path; "-": another path
        QTest::addColumn<QByteArray>("yontem");
        QTest::addColumn<int>("durum");
        QTest::newRow("another path") << "-" << QByteArray("GET") << 404;
        // The right path with one more character: the path must match as a whole, not just at its
        // start.
        QTest::newRow("the token and more") << "x" << QByteArray("GET") << 404;
        QTest::newRow("a query") << "?a=1" << QByteArray("GET") << 404;
        QTest::newRow("a write") << "" << QByteArray("POST") << 405;
    }
    void aktariciReddeder() {
        QFETCH(QString, yol);
        QFETCH(QByteArray, yontem);
        QFETCH(int, durum);
        BetikliSunucu sunucu;
        sunucu.isle("GET", kAkis, akisYaniti);
        VideoAktarici aktarici(sunucu.url(kAkis), {{"Authorization", "Bearer gizli-token"}},
                               sunucu.url(QStringLiteral("/api/mobile")));
        QUrl u = aktarici.yerelAdres();
        // Both forms keep the relay's own port, so the 404 comes from the relay and not from a
        // failed connection. For the other rows yol is simply put after the full address: "x"
        // lengthens the path, "?a=1" adds a query.
        u = QUrl(yol == u"-" ? QStringLiteral("http://127.0.0.1:%1/video").arg(u.port())
                             : u.toString() + yol);
        QCOMPARE(al(u, yontem).durum, durum);
        // The refusal has to be made by the relay itself, before anything is sent upstream with
        // the session's header.
        QCOMPARE(sunucu.istekSayisi(), 0);
    }

    // The headers go to the API's own scheme, host and port only, never along a redirect.
    void aktariciYalnizApiye() {
        BetikliSunucu sunucu, baska;
        const QUrl api = sunucu.url(QStringLiteral("/api/mobile"));
        // Each target differs from the API in one respect: another port, https, a user part, and
        // the name localhost in place of 127.0.0.1. The last shows that hosts are compared as
        // written, even where both names lead to the same machine.
        for (const QUrl &hedef :
             {baska.url(kAkis), QUrl(QStringLiteral("https://127.0.0.1:%1/x").arg(sunucu.port())),
              QUrl(QStringLiteral("http://u:p@127.0.0.1:%1/x").arg(sunucu.port())),
              QUrl(QStringLiteral("http://localhost:%1/x").arg(sunucu.port()))}) {
            const VideoAktarici a(hedef, {{"Authorization", "Bearer gizli-token"}}, api);
            QVERIFY2(!a.acik(), qPrintable(hedef.toString()));
            QVERIFY(a.yerelAdres().isEmpty());
        }
        baska.isle("GET", kAkis, akisYaniti);
        // The target itself is allowed here and only the server's answer leads elsewhere. The
        // relay answers 502 and does not pass the redirect on.
        sunucu.yanitla("GET", kAkis, Yanit::yonlendir(302, baska.url(kAkis).toString()));
        VideoAktarici aktarici(sunucu.url(kAkis), {{"Authorization", "Bearer gizli-token"}}, api);
        QCOMPARE(al(aktarici.yerelAdres()).durum, 502);
        // Gives a request to the other server time to arrive; without the pause the count of 0
        // could be read too early.
        QTest::qWait(50);
        QCOMPARE(baska.istekSayisi(), 0);
    }

    // It listens only while it lives, and an answer still streaming ends with it.
    void aktariciKapanir() {
        BetikliSunucu sunucu;
        // 64 MiB is far more than gets through before the relay is destroyed, so the answer is
        // still under way at that moment.
        sunucu.yanitla("GET", kAkis, Yanit::akis(64LL * 1024 * 1024, false));
        auto aktarici = std::make_unique<VideoAktarici>(sunucu.url(kAkis), VideoAktarici::Basliklar{},
                                                        sunucu.url(QStringLiteral("/api/mobile")));
        const QUrl yerel = aktarici->yerelAdres();
        QNetworkAccessManager ag;
        QNetworkReply *y = ag.get(QNetworkRequest(yerel));
        QSignalSpy bitti(y, &QNetworkReply::finished);
        // The relay may be destroyed only once data has begun to flow; before that the test would
        // just see a connection that never got an answer.
        QTRY_VERIFY(y->bytesAvailable() > 0 || y->isFinished());
        aktarici.reset();
        // The reply may already have finished before the wait starts, and the spy would then wait
        // in vain for a second signal; isFinished() covers that case.
        QVERIFY(bitti.wait(5000) || y->isFinished());
        QVERIFY(y->error() != QNetworkReply::NoError); // cut short, not a whole answer
        y->deleteLater();
        QTcpSocket soket;
        soket.connectToHost(QHostAddress::LocalHost, quint16(yerel.port()));
        QVERIFY(!soket.waitForConnected(1000));
    }

    // An address is reused until 10 s before its end: 589 s after it came, not 591 s.
    void adresYenilenir() {
        OynaticiOrtami o;
        o.imzaliAdres(600);
        auto d = o.oynatici(PaketVideo{.id = 7});
        d->baslat();
        QVERIFY(hazir(*d));
        QVERIFY(d->hata().isEmpty());
        QCOMPARE(o.tesis->kayit->ogeler.value(0).adres.host(), QStringLiteral("cdn.ornek.com"));
        QCOMPARE(o.sunucu.istekSayisi("GET", kVideoUrl), 1);
        // The address came at 10:00:00 and is good for 600 s, so reuse ends at 590 s. At 589 s the
        // count stays at 1; two seconds later, at 591 s, opening it outside asks the server again.
        o.simdi = o.simdi.addSecs(589);
        QVERIFY(bekle(d->disaridaAc()));
        QCOMPARE(o.sunucu.istekSayisi("GET", kVideoUrl), 1);
        o.simdi = o.simdi.addSecs(2);
        QVERIFY(bekle(d->disaridaAc()));
        QCOMPARE(o.sunucu.istekSayisi("GET", kVideoUrl), 2);
        QCOMPARE(o.acilan.size(), 2);
        QCOMPARE(o.acilan[0].host(), QStringLiteral("cdn.ornek.com"));
    }

    // A failure at 1:23 renews the address once and goes on at 1:23 with the chosen speed; a
    // second failure is shown with the facility's text.
    void birKezYenilenir() {
        OynaticiOrtami o;
        o.imzaliAdres();
        auto d = o.oynatici(PaketVideo{.id = 7});
        d->baslat();
        QVERIFY(hazir(*d));
        d->hizSec(1.5);
        // The cast holds because SahteTesis makes nothing but SahteOynatma. 83000 ms is 1:23.
        static_cast<SahteOynatma *>(d->oynatma())->bozul(83000, QStringLiteral("bağlantı koptu"));
        // The second playback is awaited before hazir(): straight after the failure loading may
        // not have begun yet, and hazir() would then return for the old state.
        QTRY_COMPARE(o.tesis->kayit->ogeler.size(), 2);
        QVERIFY(hazir(*d));
        QVERIFY(!o.tesis->kayit->ogeler[0].canli);
        QCOMPARE(o.tesis->kayit->ogeler[1].gidilen, QList<qint64>{83000});
        QCOMPARE(o.tesis->kayit->ogeler[1].hizlar, QList<double>{1.5});
        QCOMPARE(o.sunucu.istekSayisi("GET", kVideoUrl), 2); // the cached address was dropped
        QVERIFY(d->hata().isEmpty());

        // The one renewal is used up, so this failure is shown at once; an empty text from the
        // facility becomes "bilinmeyen hata".
        static_cast<SahteOynatma *>(d->oynatma())->bozul(90000, QString());
        QCOMPARE(d->hata(), QStringLiteral("Video oynatılamadı: bilinmeyen hata"));
        // Leaves time for a renewal that should not happen, then checks that there are still two
        // playbacks.
        QTest::qWait(50);
        QCOMPARE(o.tesis->kayit->ogeler.size(), 2);

        // "Yeniden dene" starts over from the beginning, with a fresh address and one renewal again.
        d->yenidenDene();
        QVERIFY(hazir(*d));
        QCOMPARE(o.tesis->kayit->ogeler.size(), 3);
        QVERIFY(o.tesis->kayit->ogeler[2].gidilen.isEmpty());
        // The chosen speed survives the retry although the position does not: no seek is logged
        // for this playback.
        QCOMPARE(o.tesis->kayit->ogeler[2].hizlar, QList<double>{1.5});
        static_cast<SahteOynatma *>(d->oynatma())->bozul(1000, QStringLiteral("x"));
        QTRY_COMPARE(o.tesis->kayit->ogeler.size(), 4);
    }

    void hataMetinleri_data() {
        QTest::addColumn<int>("durum"); // of "video-url"; 0: the media cannot be opened
        QTest::addColumn<QString>("uzanti");
        QTest::addColumn<QString>("metin");
        // The server's own message is the same for 403 and 500, yet for 403 the fixed text about
        // the missing right is expected in its place.
        QTest::newRow("no right") << 403 << "mp4"
                                  << "Video izleme yetkiniz yok.";
        QTest::newRow("server failure") << 500 << "mp4"
                                        << "Sunucu hatası";
        QTest::newRow("mp4 will not open") << 0 << "mp4"
                                           << "Video oynatılamadı. \"Tarayıcıda aç\" ile deneyin.";
        QTest::newRow("webm will not open") << 0 << "webm"
                                            << "Video oynatılamadı. Eski .webm kaydı bu bilgisayarda "
                                               "oynatılamıyor olabilir; \"Tarayıcıda aç\" ile deneyin.";
    }
    void hataMetinleri() {
        QFETCH(int, durum);
        QFETCH(QString, uzanti);
        QFETCH(QString, metin);
        OynaticiOrtami o;
        if (durum)
            o.sunucu.zarfYanitla("GET", kVideoUrl, durum, false, QStringLiteral("Sunucu hatası"));
        else
            o.imzaliAdres();
        // With durum 0 the address is given normally and it is the playback that throws in
        // hazirla(), so these rows test the player's own texts, which depend on uzanti.
        o.tesis->kayit->acilmayacak = durum == 0;
        auto d = o.oynatici(PaketVideo{.id = 7, .uzanti = uzanti});
        d->baslat();
        QVERIFY(hazir(*d));
        // For 500 it is enough that some text is shown; the exact wording is compared in the other
        // rows.
        if (durum == 500)
            QVERIFY(!d->hata().isEmpty());
        else
            QCOMPARE(d->hata(), metin);
        QVERIFY(!d->oynatma());
    }

    // An older recording plays its record's direct stream through the relay, which adds the
    // session's headers; it is never handed to another program.
    void webDonemiAktariciyla() {
        OynaticiOrtami o;
        o.sunucu.isle("GET", kAkis, akisYaniti);
        // The part has no id of its own, so the record's id, 12, is what has to appear in the
        // stream's query below.
        auto d = o.oynatici(PaketVideo{.id = 0, .webDonemi = true}, 12);
        d->baslat();
        QVERIFY(hazir(*d));
        QVERIFY(d->hata().isEmpty());
        QCOMPARE(o.sunucu.istekSayisi("GET", kVideoUrl), 0);
        const QUrl yerel = o.tesis->kayit->ogeler.value(0).adres;
        QCOMPARE(yerel.host(), QStringLiteral("127.0.0.1"));
        QVERIFY(!yerel.toString().contains(QLatin1String("gizli-token")));
        // The fake facility fetches nothing, so the test itself plays the part of the media player
        // and asks the relay for the first ten bytes.
        QCOMPARE(al(yerel, "GET", "bytes=0-9").durum, 206);
        const AlinanIstek i = o.sunucu.sonIstek();
        QCOMPARE(i.sorguDegeri("kayit_id"), QStringLiteral("12"));
        QCOMPARE(i.baslik("Authorization"), QByteArrayLiteral("Bearer gizli-token"));
        QVERIFY(i.baslikVar("X-Zelpa-Masaustu"));

        // The call is expected to return true although nothing was opened, so the text in hata()
        // and the empty list are what show the refusal.
        QVERIFY(bekle(d->disaridaAc()));
        QCOMPARE(d->hata(), PaketVideoOynaticiDenetleyici::kYalnizUygulama);
        QVERIFY(o.acilan.isEmpty());

        // The relay ends with its playback.
        d.reset();
        // The port comes from the copy of the address taken earlier, as the controller and its
        // relay are gone by now.
        QTcpSocket soket;
        soket.connectToHost(QHostAddress::LocalHost, quint16(yerel.port()));
        QVERIFY(!soket.waitForConnected(1000));
    }

    // Another part while the first still opens: the first is released and only the second shows;
    // a new copy of the same part keeps both the playback and the address.
    void parcaDegisir() {
        OynaticiOrtami o;
        o.imzaliAdres();
        o.tesis->kayit->gecikmeMs = 300;
        auto d = o.oynatici(PaketVideo{.id = 7});
        d->baslat();
        // Once the entry exists, the first playback has taken over its delay of 300 ms, so the
        // next line can set 0 for the second alone.
        QTRY_COMPARE(o.tesis->kayit->ogeler.size(), 1);
        o.tesis->kayit->gecikmeMs = 0;
        d->parcaVer(5, PaketVideo{.id = 8});
        QVERIFY(hazir(*d));
        QCOMPARE(o.tesis->kayit->ogeler.size(), 2);
        QTRY_VERIFY(!o.tesis->kayit->ogeler[0].canli);
        // Longer than the first playback's 300 ms: if its late end still had an effect, it would
        // show in the checks that follow.
        QTest::qWait(350);
        QVERIFY(!d->yukleniyor());
        QVERIFY(o.tesis->kayit->ogeler[1].canli);
        QCOMPARE(d->video().id, qint64(8));
        QCOMPARE(o.sunucu.istekler("GET", kVideoUrl).last().sorguDegeri("id"), QStringLiteral("8"));

        // The pointer is kept to prove that the same playback goes on, not an equal new one. The
        // count of 2 at the end is one address for part 7 and one for part 8.
        VideoOynatma *oynatma = d->oynatma();
        d->parcaVer(5, PaketVideo{.id = 8, .koru = true});
        QCOMPARE(d->oynatma(), oynatma);
        QVERIFY(d->video().koru);
        QCOMPARE(o.sunucu.istekSayisi("GET", kVideoUrl), 2);
    }

    // In the archive's detail: the player of the chosen part, kept (with its playback) while the
    // detail is rebuilt for the same part, as when its protection changes; another part gets its own.
    void arsivDetayinda() {
        OynaticiOrtami o;
        o.imzaliAdres();
        const Json parcalar = Json::array({Json{{"id", 7}, {"sira", 1}, {"durum", "tamam"}, {"koru", false}},
                                           Json{{"id", 8}, {"sira", 2}, {"durum", "tamam"}}});
        // The same record serves the list and the detail. It goes on saying "koru" false for part
        // 7, so the true awaited after the change cannot come from reading the detail again.
        const Json kayit{
            {"id", 41}, {"alici", "Ayşe Yılmaz"}, {"durum", "tamamlandi"}, {"videolar", parcalar}};
        o.sunucu.zarfYanitla("GET", QStringLiteral("/api/mobile/paketleme/kayitlar"), 200, true, {},
                             Json{{"items", Json::array({kayit})}, {"toplam", 1}});
        o.sunucu.zarfYanitla("GET", QStringLiteral("/api/mobile/paketleme/kayit"), 200, true, {},
                             Json{{"kayit", kayit}});
        o.sunucu.zarfYanitla("POST", QStringLiteral("/api/mobile/paketleme/video-koru"), 200, true, {},
                             Json{{"koru", true}});
        ArsivPaneli panel(o.istemci, PaketlemeYetki{.videoIzle = true});
        panel.videoTesisiKoy(o.tesis);
        panel.resize(1400, 800);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        bekle(panel.denetleyici().yenile());
        QTRY_COMPARE(panel.tablo()->rowCount(), 1);
        // A table takes mouse events on its viewport, so the click goes there, at the middle of a
        // cell of the first row. visualRect() needs the panel to be laid out, hence the resize and
        // the wait for the window above.
        QTest::mouseClick(panel.tablo()->viewport(), Qt::LeftButton, {},
                          panel.tablo()->visualRect(panel.tablo()->model()->index(0, 2)).center());
        QTRY_VERIFY(!panel.denetleyici().detayYukleniyor());
        // A QPointer turns null when the widget is deleted. It shows both that the player is kept
        // after the change of protection and that it is gone after the change of part.
        QPointer<PaketVideoOynatici> oynatici = panel.findChild<PaketVideoOynatici *>();
        QVERIFY(oynatici);
        QVERIFY(oynatici->isVisibleTo(&panel));
        QTRY_VERIFY(!oynatici->denetleyici().yukleniyor());
        QCOMPARE(o.tesis->kayit->ogeler.size(), 1);

        bekle(panel.denetleyici().koru(7, true));
        QTRY_VERIFY(panel.denetleyici().detay()->videolar[0].koru);
        QCOMPARE(panel.findChild<PaketVideoOynatici *>(), oynatici.data());
        QVERIFY(oynatici->denetleyici().video().koru);
        QCOMPARE(o.tesis->kayit->ogeler.size(), 1);
        QVERIFY(o.tesis->kayit->ogeler[0].canli);

        // The argument is the place in the list, not an id: 1 is the second part, whose id is 8.
        panel.denetleyici().videoSec(1);
        QTRY_VERIFY(!oynatici);
        PaketVideoOynatici *ikinci = panel.findChild<PaketVideoOynatici *>();
        QVERIFY(ikinci);
        QCOMPARE(ikinci->denetleyici().video().id, qint64(8));
        QTRY_VERIFY(!o.tesis->kayit->ogeler[0].canli);
    }
};

} // namespace tst_video_oynatici

#include "tests/destek/test_kaydi.h"
// The archive panel is a widget, and widgets need a QApplication, which this macro creates in a
// build with Qt Widgets; the guiless form would not do here.
QTEST_MAIN(tst_video_oynatici::TstVideoOynatici)
#include "tst_video_oynatici.moc"
