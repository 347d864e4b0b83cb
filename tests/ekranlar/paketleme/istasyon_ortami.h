/*
 * Wires the real client, uploader, recorder and controller to a scripted server, so a test can
 * scan a code and read the effects from recorded lists and request counts. The constructor of
 * Ortam installs default answers, sets the clocks, loads the upload queue, readies the camera, and
 * only then builds the controller and runs its first refresh. A test then changes the server's
 * answers, the order map or the host's scripted replies before it calls okut. The uploader, the
 * recorder and the controller read the same member an as their time.
 */
#pragma once

// The station controller's test bench: the scripted server with orders found by any of their
// identifiers, the recording driver with the upload queue, a host screen that writes down every
// notice and answers its dialogs from a script, the signals recorded and a hand clock.

#include "app/ekranlar/paketleme/istasyon_denetcisi.h"
#include "app/ekranlar/paketleme/istasyon_sahibi.h"
#include "app/ekranlar/paketleme/kamera_kaydi.h"
#include "app/ekranlar/paketleme/kamera_yoneticisi.h"
#include "app/ekranlar/paketleme/kayitli_kamera/kayitli_kamera_surucusu.h"
#include "app/ekranlar/paketleme/paketleme_istemci.h"
#include "app/ekranlar/paketleme/pk_klasor.h"
#include "app/ekranlar/paketleme/video_yukleyici.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QMap>

#include <deque>
#include <memory>

namespace istasyon_ortami {

using namespace tarvix;
using namespace tarvix::test;

// Where every bench's clock starts. A start time taken by the controller can be compared with it
// exactly, because the clock stands still unless a test changes an.
inline const QDateTime kAn(QDate(2026, 12, 27), QTime(12, 0));

inline QString yol(const char *ad) {
    return QStringLiteral("/api/mobile/paketleme/") + QLatin1String(ad);
}

// Text fields come first here, while bildir takes the style between them, so the initialiser in
// bildir reorders its arguments.
struct Bildirim {
    QString baslik, alt;
    BildirimStili stil;
    std::optional<int> sure;
};

// The host screen as the controller sees it: every notice and alert is written down, the dialogs
// answer from a script.
struct KayitliSahip : IstasyonSahibi {
    QList<Bildirim> bildirimler;
    QStringList onaylar; // the texts asked
    // Each question takes one answer from the front. With {false}, the first question gets no and
    // the next one gets onayVarsayilani.
    std::deque<bool> onayCevaplari;
    bool onayVarsayilani = false; // the answer once the script is used up
    // Not used up like onayCevaplari: the same decision answers each cancelled-order screen until
    // a test changes it.
    IptalKarari iptalCevabi = IptalKarari::rafaKoy;
    int iptalEkranlari = 0;
    // Empty stands for a dialog closed without a reason.
    std::optional<SorunNedeni> sorunCevabi;
    int hediye = 0;
    QStringList ucuslar;

    void bildir(QString baslik, BildirimStili stil, QString alt, std::optional<int> sure) override {
        bildirimler.append({baslik, alt, stil, sure});
    }
    // Only the body text is kept. The coroutine never suspends, so the controller goes on within
    // the same call and no event loop turn is needed to answer.
    QCoro::Task<bool> onay(QString, QString metin, QString, bool, QString) override {
        onaylar << metin;
        bool cevap = onayVarsayilani;
        if (!onayCevaplari.empty()) {
            cevap = onayCevaplari.front();
            onayCevaplari.pop_front();
        }
        co_return cevap;
    }
    void yurtDisiUcus(QString ulke) override { ucuslar << ulke; }
    void hediyeKonfeti() override { ++hediye; }
    QCoro::Task<IptalKarari> iptalEkrani(PaketlemeSiparis) override {
        ++iptalEkranlari;
        co_return iptalCevabi;
    }
    QCoro::Task<std::optional<SorunNedeni>> sorunSor() override { co_return sorunCevabi; }

    // Titles in the order they came, repeats included, so a test can count how often one notice
    // was shown.
    QStringList basliklar() const {
        QStringList l;
        for (const Bildirim &b : bildirimler)
            l << b.baslik;
        return l;
    }
};

// Order "100" gets the identifiers TRK-100 and 7300100 and needs three pieces: two of 869001 and
// one of 869002.
inline Json siparis(const QString &no, Json ek = Json::object()) {
    Json s{{"pazaryeri", "trendyol"},
           {"siparis_no", no.toStdString()},
           {"alici", "Ayşe Yılmaz"},
           {"kargo_firma", "Yurtiçi Kargo"},
           {"tanimlayicilar", Json::array({("TRK-" + no).toStdString(), ("7300" + no).toStdString()})},
           {"kalemler", Json::array({Json{{"baslik", "Kupa"}, {"barkod", "869001"}, {"adet", 2}},
                                     Json{{"baslik", "Tabak"}, {"barkod", "869002"}, {"adet", 1}}})},
           {"durum", Json::object()}};
    // The merge is shallow: a "durum" given in ek replaces the whole empty object, it is not
    // merged into it.
    for (auto it = ek.begin(); it != ek.end(); ++it)
        s[it.key()] = it.value();
    return s;
}

// Carries no "yetki" block; ozetYetkili adds one to a copy when a test needs the rights.
inline Json ozetVerisi(bool urunDogrulama) {
    return Json{{"ayarlar", {{"urun_dogrulama", urunDogrulama}, {"kamera_kayit", true}}},
                {"istatistik", {{"bugun", 4}}},
                {"video", Json::object()}};
}

inline Json ozetYetkili(Json o) {
    o["yetki"] = {{"paketle", true}, {"ayar_yaz", true}, {"video_izle", true}};
    return o;
}

// Members refer to the ones declared above them, so their order matters: the data folder exists
// before the video folder is asked for, and the controller is destroyed before the recorder and
// the client it uses.
struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(QStringLiteral("/api/mobile"))};
    PaketlemeIstemci istemci{*auth.client};
    VideoYukleyici yukleyici{istemci, varsayilanVideoKlasoru()};
    // Shared with the camera manager, so the bench can still adjust the driver after handing it
    // over.
    std::shared_ptr<KayitliKameraSurucusu> surucu = std::make_shared<KayitliKameraSurucusu>();
    KameraYoneticisi kamera{surucu};
    QDateTime an = kAn;
    // Company, user and permission are constants, and the change callback does nothing, so degisim
    // counts the controller's signal alone.
    KameraKaydi kayit{kamera, yukleyici, istemci,
                      KameraKaydiBaglami{.firmaId = [] { return qint64(3); },
                                         .kullaniciId = [] { return qint64(5); },
                                         .filmeAlabilir = [] { return true; },
                                         .sinirlar = [] { return VideoSinirlari(); },
                                         .degisti =
                                             [] {
                                             }}};
    KayitliSahip sahip;
    QList<PkSes> sesler;
    bool turkceQ = false;
    std::unique_ptr<IstasyonDenetcisi> denetci;
    int degisim = 0;
    // Orders found by label, tracking or order number.
    QMap<QString, Json> siparisler;

    explicit Ortam(bool urunDogrulama = false) {
        sunucu.yanitla("POST", yol("video-baslat"),
                       Yanit::zarf(200, true, {}, Json{{"video_id", 9}, {"offset", 0}}));
        sunucu.yanitla("GET", yol("ozet"), Yanit::zarf(200, true, {}, ozetVerisi(urunDogrulama)));
        sunucu.yanitla("GET", yol("kayitlar"),
                       Yanit::zarf(200, true, {}, Json{{"kayitlar", Json::array({Json{{"id", 41}}})}}));
        sunucu.yanitla("POST", yol("baslat"),
                       Yanit::zarf(200, true, {}, Json{{"kayit_id", 77}, {"videolar_sayisi", 0}}));
        sunucu.yanitla("POST", yol("bitir"), Yanit::zarf(200, true, {}, Json::object()));
        sunucu.yanitla("POST", yol("rafa-koy"), Yanit::zarf(200, true, {}, Json::object()));
        // The map is read when the request arrives, so an order inserted after construction is
        // found too. Codes must match exactly, letter case included.
        sunucu.isle("POST", yol("siparis-bul"), [this](const AlinanIstek &istek) {
            const QString kod = QString::fromStdString(istek.json().value("barkod", std::string()));
            for (auto it = siparisler.cbegin(); it != siparisler.cend(); ++it) {
                const Json &s = it.value();
                bool eslesir = it.key() == kod;
                for (const Json &t : s["tanimlayicilar"])
                    eslesir = eslesir || QString::fromStdString(t.get<std::string>()) == kod;
                if (eslesir)
                    return Yanit::zarf(200, true, {}, s);
            }
            // A code nobody knows is an HTTP 200 with the success flag off, not an HTTP error.
            return Yanit::zarf(200, false, QStringLiteral("Bu barkodla eşleşen sipariş bulunamadı."));
        });
        siparisler.insert(QStringLiteral("100"), siparis(QStringLiteral("100")));
        surucu->kayitSuresi = std::chrono::milliseconds(2000);
        // Both clocks are set before the queue loads, so nothing after this point runs on their
        // default time.
        yukleyici.saatAyarla([this] { return an; });
        kayit.saatAyarla([this] { return an; });
        bekle(yukleyici.yukle());
        bekle(kamera.hazirla({}, {}));
        denetci = std::make_unique<IstasyonDenetcisi>(sahip, istemci, kayit,
                                                      IstasyonBaglami{.ses = [this](PkSes s) { sesler << s; },
                                                                      .turkceQ = [this] { return turkceQ; },
                                                                      .saat =
                                                                          [this] {
                                                                              return an;
                                                                          }});
        // Connected before the first refresh, so that refresh may already count. Compare degisim
        // with a value saved earlier, not with zero.
        QObject::connect(denetci.get(), &IstasyonDenetcisi::degisti, [this] { ++degisim; });
        bekle(denetci->yenile());
    }

    // True does not mean that the scan was accepted: an unknown code or a refused finish gives
    // true as well.
    bool okut(const QString &kod) { return bekle(denetci->okut(kod)); }
    // Includes the constructor's own requests, so "ozet" already stands at 1 when a test begins.
    int istek(const char *yontem, const char *ad) const { return sunucu.istekSayisi(yontem, yol(ad)); }
    // Parts still being filmed; finished parts stay in the queue but are not counted, so 0 means
    // that the camera is not recording.
    int kayittaParca() const {
        int n = 0;
        for (const KuyrukOgesi &o : yukleyici.ogeler())
            n += o.durum == KuyrukDurumu::kayitta;
        return n;
    }
    // Empty when nothing was shown, because last() must not be called on an empty list.
    QString sonBaslik() const {
        return sahip.bildirimler.isEmpty() ? QString() : sahip.bildirimler.last().baslik;
    }
    QString sonAlt() const { return sahip.bildirimler.isEmpty() ? QString() : sahip.bildirimler.last().alt; }
};

} // namespace istasyon_ortami
