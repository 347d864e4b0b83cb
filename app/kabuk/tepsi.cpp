/*
 * Runs the tray icon of the process and decides what closing the main window means. Snapshots come
 * in through guncelle, wait in bilgi_ for the bekleme_ timer and reach the icon through uygula,
 * which touches only what differs from the last shown state and rebuilds the map from row key to
 * action. A chosen row is looked up in that map and run as a coroutine whose errors are logged.
 * Two flags gate the rest: hazir_, set once the icon is shown, and cikiliyor_, set for good by
 * cik.
 */
#include "app/kabuk/tepsi.h"

#include "app/bildirim/ana_pencere_baglantisi.h"
#include "app/bildirim/masaustu_yardimcilari.h"
#include "app/core/yerel_ayar.h"
#include "app/ekranlar/oto_baslat_durumu.h"
#include "app/guncelleme/guncelleme_kurulumu.h"
#include "app/kabuk/qt_tepsi_simgesi.h"
#include "app/kabuk/tepsi_simgesi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"
#include "motor/pencere_yonetimi.h"

#include <QDebug>
#include <QFileInfo>
#include <QWidget>

#include <exception>

namespace tarvix {

namespace {

// Gives actions that finish at once the task that Eylem has to return.
QCoro::Task<> bos() {
    co_return;
}

const QString kSurum = QStringLiteral(TARVIX_SURUM);

} // namespace

std::unique_ptr<Tepsi> Tepsi::olustur(Kapsayici &kapsayici) {
    // The callbacks below keep this raw pointer and look their objects up at each call, so the
    // container has to outlive the tray.
    Kapsayici *k = &kapsayici;
    // Installed, the entry starts the layout's "guncel" link, so an update does not leave it on an
    // old version.
    OtoBaslat::programCeviricisiAyarla([](const QString &yol) {
        // Only the file name is carried over: a program named tarvix inside a layout becomes
        // guncelLinki() + "/tarvix", while a path outside any layout comes back unchanged.
        const QFileInfo program(yol);
        if (const std::optional<KurulumDuzeni> duzen = KurulumDuzeni::bul(program.absolutePath()))
            return duzen->guncelLinki() + u'/' + program.fileName();
        return yol;
    });
    OtoBaslatDurumu &oto = otoBaslatDurumu(kapsayici);
    oto.otoAyarla(OtoBaslat());
    TepsiOrtami o;
    o.oto = oto.oto();
    o.simge = std::make_unique<QtTepsiSimgesi>();
    o.pencere = [k] {
        return k->al<AnaPencereBaglantisi>().yonetim();
    };
    o.ayar = &YerelAyar::instance();
    // When no AuthNotifier is found the user counts as signed out, so closing the window quits
    // instead of hiding it.
    o.oturumDurumu = [k] {
        const AuthNotifier *auth = k->bul<AuthNotifier>();
        return auth ? auth->state().status : AuthStatus::unauthenticated;
    };
    o.zorunluGuncelleme = [k] {
        const GuncellemeKapisi *kapi = k->bul<GuncellemeKapisi>();
        return kapi && kapi->durum().zorunlu;
    };
    o.elleDenetle = [k] {
        return k->al<GuncellemeKapisi>().elleDenetle();
    };
    o.bilgiKarti = [k](QString baslik, QString govde) {
        return masaustuBilgiBildirimi(*k, std::move(baslik), std::move(govde));
    };
    auto tepsi = std::make_unique<Tepsi>(std::move(o));
    // One state of the switch for the tray and every other screen that changes it.
    QObject::connect(&oto, &OtoBaslatDurumu::degisti, tepsi.get(), &Tepsi::otoBaslatDegisti);
    // The two connections run in opposite directions. otoBaslatDegisti does not emit
    // otoBaslatYazildi, so a report cannot bounce back and forth between the two objects.
    QObject::connect(tepsi.get(), &Tepsi::otoBaslatYazildi, &oto, &OtoBaslatDurumu::bildir);
    return tepsi;
}

Tepsi::Tepsi(TepsiOrtami ortam, QObject *ust) : QObject(ust), o_(std::move(ortam)) {
    // guncelle restarts this timer each time: snapshots at 0, 100 and 250 ms lead to one uygula at
    // about 550 ms, with the last of them.
    bekleme_.setSingleShot(true);
    bekleme_.setTimerType(Qt::PreciseTimer);
    bekleme_.setInterval(kBekleme);
    connect(&bekleme_, &QTimer::timeout, this, &Tepsi::uygula);
}

Tepsi::~Tepsi() = default;

void Tepsi::baslat() {
    if (baslatildi_ || cikiliyor_)
        return;
    baslatildi_ = true;
    PencereYonetimi *pencere = o_.pencere ? o_.pencere() : nullptr;
    if (o_.simge && o_.simge->goster()) {
        connect(o_.simge.get(), &TepsiSimgesi::tiklandi, this, &Tepsi::oneGetir);
        connect(o_.simge.get(), &TepsiSimgesi::ogeSecildi, this, &Tepsi::ogeSecildi);
        // After the window's close event: quitting from inside it would close the window while
        // it is still being closed, which the toolkit ignores.
        if (pencere)
            connect(pencere, &PencereYonetimi::kapatmaIstendi, this, &Tepsi::kapatIstendi,
                    Qt::QueuedConnection);
        otoBaslat_ = o_.oto.acikMi();
        // Has to be set before the call, since uygula returns early while hazir_ is false. A
        // snapshot that came in before the start is already in bilgi_ and is shown here.
        hazir_ = true;
        uygula();
        // Closing is held back only once the icon is up; otherwise the window could be hidden with
        // no icon to bring it back.
        if (pencere)
            pencere->kapatmayiEngelle(true);
    } else {
        tepsiLogla(QStringLiteral("tepsi simgesi kurulamadı: masaüstünde sistem tepsisi yok"));
        if (pencere)
            pencere->kapatmayiEngelle(false);
        // Started in the background with nowhere to show the icon: the window is the only way in.
        gizliyseGoster();
    }
    // Either state may already hold at the start, with no change signal to follow, so both are
    // read once here. A window hidden at the start is shown if the user is signed out or an update
    // is mandatory.
    if (o_.oturumDurumu)
        oturumDurumuDegisti(o_.oturumDurumu());
    if (o_.zorunluGuncelleme)
        zorunluDegisti(o_.zorunluGuncelleme());
}

void Tepsi::guncelle(TepsiBilgisi bilgi) {
    if (cikiliyor_)
        return;
    bilgi_ = std::move(bilgi);
    bekleme_.start();
}

void Tepsi::oturumAta(QObject *oturum) {
    oturum_ = oturum;
}

void Tepsi::otoBaslatDegisti(bool acik) {
    otoBaslat_ = acik;
    uygula();
}

void Tepsi::uygula() {
    if (cikiliyor_ || !hazir_)
        return;
    // This runs from timer and signal handlers, and Qt does not support exceptions escaping from
    // those. Each last-shown value is stored after its setter returns, so a setter that throws is
    // tried again at the next uygula.
    try {
        const QString ipucu = tepsiIpucu(bilgi_);
        if (ipucu != sonIpucu_) {
            o_.simge->ipucuAyarla(ipucu);
            sonIpucu_ = ipucu;
        }
        const QString ikon = QString::fromLatin1(
            bilgi_.girisYapildi && bilgi_.dikkat() ? TepsiSimgesi::kDikkatIkonu : TepsiSimgesi::kIkon);
        if (ikon != sonIkon_) {
            o_.simge->ikonAyarla(ikon);
            sonIkon_ = ikon;
        }
        const TepsiAnahtarlari anahtarlar{.arkaPlan = !o_.ayar || o_.ayar->tepsideCalis(),
                                          .otoBaslat = otoBaslat_};
        const QList<TepsiOgesi> ogeler = tepsiMenusu(bilgi_, anahtarlar);
        // Done before the signatures are compared: rows that look the same can carry the actions
        // of a newer snapshot, so the map is renewed even when the visible menu is left alone.
        eylemleriKur(ogeler);
        const QString imza = tepsiImzasi(ogeler);
        if (imza != sonImza_) {
            o_.simge->menuAyarla(ogeler);
            sonImza_ = imza;
        }
    } catch (...) {
        tepsiLogla(QStringLiteral("tepsi güncellenemedi: ") + tepsiHataMetni(std::current_exception()));
    }
}

void Tepsi::eylemleriKur(const QList<TepsiOgesi> &ogeler) {
    eylemler_.clear();
    // A share's rows act through that share; a key shown by two runs the first share's row.
    QHash<QString, TepsiKatkisi::Eylem> katkiEylemleri;
    // A std::function, so that the lambda can call itself for submenus. Rows of a submenu are
    // entered before their parent, so on a shared key the submenu's row comes first.
    const std::function<void(const QList<TepsiOgesi> &, const TepsiKatkisi::Eylem &)> topla =
        [&](const QList<TepsiOgesi> &liste, const TepsiKatkisi::Eylem &eylem) {
            for (const TepsiOgesi &o : liste) {
                topla(o.altOgeler, eylem);
                if (!o.anahtar.isEmpty() && !katkiEylemleri.contains(o.anahtar))
                    katkiEylemleri.insert(o.anahtar, eylem);
            }
        };
    if (bilgi_.girisYapildi)
        for (const TepsiKatkisi &k : bilgi_.katkilar)
            if (k.eylem)
                topla(k.ogeler, k.eylem);

    // The recursion comes before the check, so rows below a submenu or a disabled entry still get
    // their actions. The fixed keys are tested before the shares' keys: a share with a row "cik"
    // cannot replace quitting. A key that matches nothing is not entered, and ogeSecildi then
    // ignores it.
    const std::function<void(const QList<TepsiOgesi> &)> ekle = [&](const QList<TepsiOgesi> &liste) {
        for (const TepsiOgesi &o : liste) {
            ekle(o.altOgeler);
            if (o.devreDisi || o.anahtar.isEmpty() || o.tur == TepsiOgeTuru::altMenu)
                continue;
            const QString &a = o.anahtar;
            Eylem eylem;
            if (a == QLatin1String("ac"))
                eylem = [this] {
                    oneGetir();
                    return bos();
                };
            else if (a == QLatin1String("arka"))
                eylem = [this] {
                    return arkaPlanDegistir();
                };
            else if (a == QLatin1String("oto"))
                eylem = [this] {
                    return otoBaslatDegistir();
                };
            else if (a == QLatin1String("guncelle"))
                eylem = [this] {
                    return guncellemeDenetle();
                };
            else if (a == QLatin1String("cik"))
                eylem = [this] {
                    cik();
                    return bos();
                };
            else if (auto it = katkiEylemleri.constFind(a); it != katkiEylemleri.cend())
                eylem = [this, a, katki = *it] {
                    return katkiEylemi(katki, a);
                };
            if (eylem)
                eylemler_.insert(a, std::move(eylem));
        }
    };
    ekle(ogeler);
}

void Tepsi::ogeSecildi(const QString &anahtar) {
    const auto it = eylemler_.constFind(anahtar);
    if (it == eylemler_.cend())
        return;
    // A copy: the action may rebuild the menu, and the map with it.
    eylemCalistir(anahtar, *it);
}

// Takes both arguments by value, so they live in the coroutine frame while the action is
// suspended, even if uygula clears eylemler_ meanwhile. After the await it uses no member, so the
// tray itself may be gone by then.
QCoro::Task<> Tepsi::eylemCalistir(QString anahtar, Eylem eylem) {
    try {
        co_await eylem();
    } catch (...) {
        tepsiLogla(QStringLiteral("menü eylemi (") + anahtar + QStringLiteral(") başarısız: ") +
                   tepsiHataMetni(std::current_exception()));
    }
}

void Tepsi::kapatIstendi() {
    if (cikiliyor_)
        return;
    const bool girisli = o_.oturumDurumu && o_.oturumDurumu() == AuthStatus::authenticated;
    const bool zorunlu = o_.zorunluGuncelleme && o_.zorunluGuncelleme();
    // Hiding needs a shown icon, a signed-in user, no mandatory update and the background setting
    // on; a missing settings object counts as on. A signed-in user with the setting off therefore
    // quits here.
    if (!hazir_ || !girisli || zorunlu || (o_.ayar && !o_.ayar->tepsideCalis())) {
        cik();
        return;
    }
    if (PencereYonetimi *pencere = o_.pencere ? o_.pencere() : nullptr)
        if (QWidget *w = pencere->pencere())
            w->hide();
    if (o_.ayar && !o_.ayar->tepsiIpucuGosterildi()) {
        // The getter sees it at once, so a second close before the file is written stays quiet.
        o_.ayar->tepsiIpucuGosterildiAyarla();
        ipucunuGoster();
    }
}

void Tepsi::cik() {
    if (cikiliyor_)
        return;
    // Set before anything else, so that a close request or a snapshot arriving during the teardown
    // finds the flag and is dropped.
    cikiliyor_ = true;
    bekleme_.stop();
    if (hazir_ && o_.simge)
        o_.simge->kaldir();
    if (PencereYonetimi *pencere = o_.pencere ? o_.pencere() : nullptr) {
        pencere->kapatmayiEngelle(false);
        pencere->yokEt();
    }
}

void Tepsi::oturumDurumuDegisti(AuthStatus durum) {
    if (durum == AuthStatus::unauthenticated)
        gizliyseGoster();
}

void Tepsi::zorunluDegisti(bool zorunlu) {
    // Only the step from false to true counts: for the reports true, true, false, true the window
    // is checked at the first and the last.
    const bool yeni = zorunlu && !zorunlu_;
    zorunlu_ = zorunlu;
    if (yeni)
        gizliyseGoster();
}

// Unlike oneGetir it leaves a visible window alone, so a status change does not bring it forward
// while the user works elsewhere.
void Tepsi::gizliyseGoster() {
    if (cikiliyor_)
        return;
    PencereYonetimi *pencere = o_.pencere ? o_.pencere() : nullptr;
    if (pencere && !pencere->gorunur())
        pencere->oneGetir();
}

void Tepsi::oneGetir() {
    if (PencereYonetimi *pencere = o_.pencere ? o_.pencere() : nullptr)
        pencere->oneGetir();
}

QCoro::Task<> Tepsi::katkiEylemi(TepsiKatkisi::Eylem eylem, QString anahtar) {
    // A share's rows act inside the signed-in session, and only while it holds the tray.
    if (!oturum_)
        co_return;
    // The share may keep the callback longer than the tray lives, so it holds a QPointer instead
    // of this.
    QPointer<Tepsi> ben(this);
    std::function<void()> oneGetir = [ben] {
        if (ben)
            ben->oneGetir();
    };
    co_await eylem(std::move(anahtar), std::move(oneGetir));
}

QCoro::Task<> Tepsi::arkaPlanDegistir() {
    if (!o_.ayar)
        co_return;
    // On unless stored as false: flipping a setting never stored turns it off.
    const Json *kayitli = o_.ayar->deger("tepside_calis");
    // A stored false gives true; a stored true, a value that is not a boolean and no value at all
    // give false.
    const bool yeni = kayitli && kayitli->is_boolean() && !kayitli->get<bool>();
    o_.ayar->tepsideCalisAyarla(yeni);
    uygula();
}

QCoro::Task<> Tepsi::otoBaslatDegistir() {
    // Keeps what ayarla returns, not the wished value, so the row shows the state reached even
    // when the switch did not take.
    otoBaslat_ = o_.oto.ayarla(!otoBaslat_);
    uygula();
    Q_EMIT otoBaslatYazildi(otoBaslat_);
    co_return;
}

QCoro::Task<> Tepsi::guncellemeDenetle() {
    if (!o_.elleDenetle)
        co_return;
    QPointer<Tepsi> ben(this);
    const ElleDenetimSonucu sonuc = co_await o_.elleDenetle();
    // The tray may have been destroyed or may be quitting by the time the check ends. ben is
    // tested first, because cikiliyor_ can only be read while the object lives.
    if (!ben || cikiliyor_)
        co_return;
    if (sonuc == ElleDenetimSonucu::yeniSurum) {
        // The update card waits in the window.
        oneGetir();
        co_return;
    }
    if (!o_.bilgiKarti)
        co_return;
    if (sonuc == ElleDenetimSonucu::guncel)
        co_await o_.bilgiKarti(QStringLiteral("Tarvix güncel"),
                               QStringLiteral("Kullandığınız ") + kSurum + QStringLiteral(" en yeni sürüm."));
    else if (sonuc == ElleDenetimSonucu::servisYok)
        // Nothing was asked: pointing at the connection would send the user after a fault that
        // is not there.
        co_await o_.bilgiKarti(QStringLiteral("Bu sürümde güncelleme denetimi yok"),
                               QStringLiteral("Kullandığınız sürüm: ") + kSurum + u'.');
    else
        co_await o_.bilgiKarti(QStringLiteral("Güncelleme denetlenemedi"),
                               QStringLiteral("İnternet bağlantınızı denetleyip tekrar deneyin."));
}

QCoro::Task<> Tepsi::ipucunuGoster() {
    if (o_.bilgiKarti)
        co_await o_.bilgiKarti(
            QStringLiteral("Tarvix arka planda çalışıyor"),
            QStringLiteral("Hatırlatmalar, sipariş bildirimleri ve otomatik etiket yazdırma "
                           "sürüyor. Tamamen kapatmak için saatin yanındaki Tarvix simgesine "
                           "sağ tıklayıp Çıkış’ı seçin."));
}

Tepsi &tepsiProvider(Kapsayici &kapsayici) {
    return kapsayici.al<Tepsi>();
}

// The signals are connected before baslat, which then reads the current states itself, so no
// change falls in between. Call it once: baslat ignores a repeat, but the connections would be
// made again.
void tepsiyiBaslat(Kapsayici &kapsayici) {
    Tepsi *tepsi = &tepsiProvider(kapsayici);
    QObject::connect(&kapsayici.al<AuthNotifier>(), &AuthNotifier::degisti, tepsi,
                     [tepsi](const AuthState &durum) { tepsi->oturumDurumuDegisti(durum.status); });
    QObject::connect(&kapsayici.al<GuncellemeKapisi>(), &GuncellemeKapisi::durumDegisti, tepsi,
                     [tepsi](const GuncellemeDurumu &durum) { tepsi->zorunluDegisti(durum.zorunlu); });
    tepsi->baslat();
}

} // namespace tarvix
