#include "app/ana_giris.h"

#include "app/baslangic/acilis.h"
#include "app/baslangic/guncelleme_katmani.h"
#include "app/baslangic/hatirlanmayan_oturum.h"
#include "app/baslangic/kapsayici_omru.h"
#include "app/baslangic/oturum_kapsami.h"
#include "app/baslangic/pencere_alani.h"
#include "app/baslangic/zelpa_masaustu.h"
#include "app/bildirim/ana_pencere_baglantisi.h"
#include "app/bildirim/bildirim_merkezi.h"
#include "app/bildirim/bildirim_tercihleri_notifier.h"
#include "app/core/guvenilir_kokler.h"
#include "app/core/is_havuzlari.h"
#include "app/core/qt_cevirisi.h"
#include "app/core/uygulama_veri_klasoru.h"
#include "app/core/vekil_sunucu.h"
#include "app/core/yarim_kalan_yazilar.h"
#include "app/core/yerel_ayar.h"
#include "app/ekranlar/menu_onbellegi.h"
#include "app/ekranlar/modul_listesi.h"
#include "app/ekranlar/moduller.h"
#include "app/giris/dil_notifier.h"
#include "app/giris/giris_ekrani.h"
#include "app/giris/giris_tutucu.h"
#include "app/guncelleme/guncelleme_kapisini_bagla.h"
#include "app/kabuk/ana_kabuk.h"
#include "app/kabuk/tepsi.h"
#include "app/kit/ikon_yazi_tipi.h"
#include "app/tarvix_shared/core/api/tls_hazirligi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"
#include "app/tarvix_shared/features/auth/auth_state.h"

#include "platform/bos_bellek.h"
#include "platform/konumlama_tablosu.h"

#include "motor/eklenti_kaydedici.h"
#include "motor/motor_baglami.h"
#include "motor/pencere_yonetimi.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <utility>

namespace tarvix {

namespace {

// Normal title bar, not full screen, maximised or minimised, placed by pencereAlani on the display
// under the mouse cursor, at least 1100 × 700, titled "Tarvix".
void pencereyiHazirla(QWidget *pencere) {
    pencere->setWindowState(Qt::WindowNoState);
    pencere->setMinimumSize(kEnKucukPencere);
    QScreen *ekran = QGuiApplication::screenAt(QCursor::pos());
    if (!ekran)
        ekran = QGuiApplication::primaryScreen();
    if (ekran)
        pencere->setGeometry(pencereAlani(ekran->availableGeometry()));
    else
        pencere->resize(kPencereBoyutu);
    pencere->setWindowTitle(QStringLiteral("Tarvix"));
}

QWidget *sayfaKur(Kapsayici &kapsayici, KapiSayfasi sayfa, QWidget *ust) {
    switch (sayfa) {
    case KapiSayfasi::acilis:
        return new Acilis(ust);
    case KapiSayfasi::giris:
        return new GirisEkrani(kapsayici, ust);
    case KapiSayfasi::kasa:
    case KapiSayfasi::ana:
        break;
    }
    // A shell is the signed-in user's: it and everything it makes live in their session's
    // container, which goes with it.
    Kapsayici *oturum = oturumKapsayicisiKur(kapsayici);
    // The user's notification sounds are read at sign-in, before a source needs one.
    bildirimTercihleriProvider(*oturum);
    QWidget *kabuk = sayfa == KapiSayfasi::kasa
                         ? modulListesi(kapsayici).kabuk(QStringLiteral("kasa"), *oturum, ust)
                         : nullptr;
    if (!kabuk)
        kabuk = new AnaKabuk(*oturum, ust);
    oturumuKabugaBagla(kabuk, oturum);
    return kabuk;
}

// The window is shown only with the gate's first page in it (widgets added to a window already
// shown appear a turn later, after a frame of the empty view), and once the gate knows whether
// someone is signed in, or after a short wait: a session answered from memory goes straight to
// its page, a slow answer shows the splash.
constexpr int kOturumBeklemeMs = 150;

// How long after its first frame a shell counts as settled: its first reads (the menu, the
// badges, the home screen's figures) are answered and built well within it on a working
// connection.
constexpr int kKabukYerlesmeMs = 1000;

void ilkSayfadaGoster(QWidget *kok, QPointer<QWidget> pencere, MotorBaglami *baglam, AuthNotifier &auth) {
    auto goster = [pencere, baglam, bitti = std::make_shared<bool>(false)] {
        if (std::exchange(*bitti, true))
            return;
        if (pencere) {
            pencere->show();
            pencere->activateWindow();
        }
        baglam->ilkKareyeIzinVer();
    };
    if (auth.state().status != AuthStatus::checking) {
        goster();
        return;
    }
    // Both connections end with kok, and with it the engine whose context baglam is.
    auto *bekleme = new QTimer(kok);
    bekleme->setSingleShot(true);
    QObject::connect(bekleme, &QTimer::timeout, bekleme, [goster, bekleme] {
        goster();
        bekleme->deleteLater();
    });
    QObject::connect(&auth, &AuthNotifier::degisti, bekleme, [goster, bekleme](const AuthState &durum) {
        if (durum.status == AuthStatus::checking)
            return;
        goster();
        bekleme->deleteLater();
    });
    bekleme->start(kOturumBeklemeMs);
}

// The steps that wait: the session clean-up, then the window and the root view. The container
// hangs on the engine's view (kok) and goes after it, when the engine ends, as does the
// engine's context: while kok lives, baglam does.
QCoro::Task<> baslat(QPointer<QWidget> kok, MotorBaglami *baglam, PencereYonetimi *yonetim, bool arkaPlan,
                     Kapsayici *kapsayici) {
    co_await hatirlanmayanOturumuKapat(*kapsayici);
    if (!kok)
        co_return;
    QWidget *pencere = yonetim ? yonetim->pencere() : nullptr;
    if (pencere)
        pencereyiHazirla(pencere);
    GirisTutucu &tutucu = girisTutucuProvider(*kapsayici);
    // Until the first frame is out the painter may use a few workers (is_havuzlari.h).
    cizimHavuzunuAyarla(kIlkKareIscileri);
    ZelpaMasaustu gorunum = zelpaMasaustuKur(
        kok, *kapsayici, [&tutucu] { return tutucu.deger(); },
        [kapsayici](KapiSayfasi sayfa, QWidget *ust) { return sayfaKur(*kapsayici, sayfa, ust); });
    QObject::connect(&tutucu, &GirisTutucu::degisti, gorunum.katman,
                     [gorunum]() mutable { gorunum.tutucuDegisti(); });
    // A shell that takes the place of the login screen (or of the splash) leaves behind code and
    // constants that only that page and the shell's own building ran: the login's drawing, the
    // shell's and the home screen's set-up. Once the shell has settled (its first frame out, its
    // first reads answered and built) they go out of memory as start-up's do; what the shell still
    // runs comes back from the file as it is touched.
    QObject::connect(gorunum.kapi, &OturumKapisi::sayfaDegisti, gorunum.kapi,
                     [baglam, kok](KapiSayfasi sayfa) {
                         if (sayfa != KapiSayfasi::ana && sayfa != KapiSayfasi::kasa)
                             return;
                         baglam->sonrakiKarede([kok] {
                             if (kok)
                                 QTimer::singleShot(kKabukYerlesmeMs, kok, [] {
                                     saltOkunurSayfalariBirak(reinterpret_cast<const void *>(&anaGiris));
                                 });
                         });
                     });
    ilkSayfadaGoster(kok, pencere && !arkaPlan ? pencere : nullptr, baglam, kapsayici->al<AuthNotifier>());
    // After the first frame of the pages: a start in the background stays hidden only when the
    // tray holds it, and a window that must show then shows drawn. The update check starts then
    // too: its first request loads the TLS library, which the first frame does not need.
    baglam->sonrakiKarede([kapsayici] {
        cizimHavuzunuAyarla();
        tepsiyiBaslat(*kapsayici);
        guncellemeDenetimleriniBaslat(*kapsayici);
        // What an earlier run killed mid-write left behind; nothing of this run is that old yet.
        yarimKalanYazilariSil(uygulamaVeriKlasoru());
        // What start-up's passing work freed (the first frame's previews, the ended workers'
        // heaps) goes back to the system.
        bosBellegiBirak();
        // What of app.so only the start ran or read (the static initialisers, the loading, the
        // registration of every module, the first screen's set-up) goes out of memory too; what
        // the login and the shell use comes back from the file as they touch it.
        saltOkunurSayfalariBirak(reinterpret_cast<const void *>(&anaGiris));
    });
}

} // namespace

void anaGiris(MotorBaglami &baglam, const QStringList &argumanlar) {
    // A program left open all day: its large blocks go back to the system when freed.
    buyukBloklarSistemden();
    // The icon fonts register beside what follows; the gate waits for them before the theme.
    ikonYaziTipleriniHazirla();
    VekilSunucu::uygula();
    tlsHazirligiKaydet(&GuvenilirKokler::yukle);
    const bool arkaPlan = argumanlar.contains(QStringLiteral("--arka-plan"));
    auto *yonetim = baglam.eklentiler().bul<PencereYonetimi>(QString::fromLatin1(PencereYonetimi::kAd));
    YerelAyar::instance().yukle();
    // A remembered session's shell reads its menu from the cache before its first frame: the
    // file is read meanwhile the session is asked for.
    if (YerelAyar::instance().beniHatirla())
        MenuOnbellegi::oncedenOku(uygulamaVeriKlasoru());
    // Qt's own dialogs speak the interface language, as the program's texts do.
    qtDiliniUygula(YerelAyar::instance().dil());

    QWidget *kok = baglam.kokGorunum();
    kok->setObjectName(QStringLiteral("ZelpaMasaustu"));
    auto *kapsayici = new Kapsayici;
    kapsayiciyiGorunumeBagla(kok, kapsayici);
    // The frame reaches the modules only through this list.
    modulListesiniKoy(*kapsayici, moduller());
    QObject::connect(&dilProvider(*kapsayici), &DilNotifier::degisti, kok, &qtDiliniUygula);
    guncellemeKapisiniBagla(*kapsayici, false);
    bildirimMerkeziProvider(*kapsayici).haberciAta(baglam.haberci());
    anaPencereBaglantisiProvider(*kapsayici).ata(yonetim);
    baglam.ilkKareyiErtele();
    baslat(kok, &baglam, yonetim, arkaPlan, kapsayici);
}

} // namespace tarvix
