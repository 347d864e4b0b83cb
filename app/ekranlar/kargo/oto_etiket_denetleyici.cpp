/*
 * Joins the changes of the print service, the shared reads and the busy keys into one degisti
 * signal. The constructor takes a first snapshot of the service's state, and durumDegisti()
 * compares each later one with it to decide what to reload. Whether bekleyen_ holds a read selects
 * the source of the pending orders, and showing, refreshing and skipping them all follow that
 * choice. Changes of reads, busy keys and printers raise okumaNesli_ before the signal, so a
 * listener comparing that number finds the new one. The server actions check that this object
 * still exists after each wait.
 */
#include "app/ekranlar/kargo/oto_etiket_denetleyici.h"

#include "app/ekranlar/kargo/oto_baski_baglantisi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/yazdirma/oto/baski_hata_metni.h"
#include "app/yazdirma/yerel_baski_ayari_notifier.h"

namespace tarvix {

namespace {

QString hataMetni(std::exception_ptr hata) {
    return hata ? baskiHataMetni(hata) : QString();
}

// Its caller does not await it, so every failure must end here: no one further up would receive
// the exception.
QCoro::Task<> eskiAnahtariKapat(YerelBaskiAyariNotifier *yerel) {
    try {
        co_await yerel->ayarla(false);
    } catch (...) {
    }
}

} // namespace

// Out of line: dereferencing the pointer needs the connection's whole type, which the header only
// declares.
OtoBaskiBaglantisi &OtoEtiketDenetleyici::hizmet() const {
    return *hizmet_;
}

OtoEtiketDenetleyici::OtoEtiketDenetleyici(Kapsayici &oturum, QObject *ust)
    : QObject(ust), oturum_(oturum), hizmet_(&otoBaskiBaglantisi(oturum)),
      ayarlar_(baskiAyarlariProvider(oturum).izle(0)), gecmis_(baskiGecmisiProvider(oturum).izle(0)),
      mesguller_(new SatirMesgulleri(this)) {
    // A write taken or ended makes a read that ran meanwhile stale.
    connect(mesguller_, &SatirMesgulleri::degisti, this, [this] {
        ++okumaNesli_;
        Q_EMIT degisti();
    });
    // The snapshot, role and count are filled before the signals are connected, so the first
    // change is compared with real values and does not reload the settings and history for
    // nothing.
    durum_ = hizmet_->durum();
    rol_ = {durum_.buCihaz, durum_.yaziciCihaz ? durum_.yaziciCihaz->anahtar : QString(), durum_.otoYetki};
    basilan_ = durum_.basilanSayisi;
    connect(hizmet_, &OtoBaskiBaglantisi::degisti, this, &OtoEtiketDenetleyici::durumDegisti);
    connect(&ayarlar_.sinyal(), &SaglayiciSinyali::degisti, this, &OtoEtiketDenetleyici::okumaDegisti);
    connect(&gecmis_.sinyal(), &SaglayiciSinyali::degisti, this, &OtoEtiketDenetleyici::okumaDegisti);
    bekleyenIzle();
}

OtoEtiketDenetleyici::~OtoEtiketDenetleyici() = default;

BaskiYetki OtoEtiketDenetleyici::yetki() const {
    return baskiYetkiProvider(oturum_);
}

void OtoEtiketDenetleyici::okumaDegisti() {
    ++okumaNesli_;
    Q_EMIT degisti();
}

void OtoEtiketDenetleyici::durumDegisti() {
    if (!hizmet_)
        return;
    durum_ = hizmet_->durum();
    // Compares for difference, not for growth: 5 to 6 reloads the history after a print, and 6 to
    // 0 does so too when a rebuilt service starts counting again.
    if (durum_.basilanSayisi != basilan_) {
        basilan_ = durum_.basilanSayisi;
        gecmisiYenile();
    }
    const Rol rol{durum_.buCihaz, durum_.yaziciCihaz ? durum_.yaziciCihaz->anahtar : QString(),
                  durum_.otoYetki};
    // The settings are read again only when this computer's role, the printer computer's key or
    // the automatic right moved, not at each poll that leaves these three as they were.
    if (rol != rol_) {
        rol_ = rol;
        ayarlariYenile();
    }
    // Must follow the new snapshot, because the choice of source is made from durum_.
    bekleyenIzle();
    Q_EMIT degisti();
}

// The printer computer's service already polls the list: the screen adds no read of its own.
void OtoEtiketDenetleyici::bekleyenIzle() {
    // All three must hold. Until the first poll has ended the service's lists say nothing yet, so
    // the shared read stays in use and an unread list is not shown as an empty one.
    const bool servisten = durum_.etkin && durum_.buCihaz && durum_.sonYoklama.has_value();
    if (servisten) {
        // The number moves only when a read is really dropped; later calls with the service still
        // in charge change nothing here.
        if (bekleyen_)
            ++okumaNesli_;
        bekleyen_.reset();
        return;
    }
    if (bekleyen_)
        return;
    bekleyen_.emplace(baskiBekleyenleriProvider(oturum_).izle(0));
    ++okumaNesli_;
    connect(&bekleyen_->sinyal(), &SaglayiciSinyali::degisti, this, &OtoEtiketDenetleyici::okumaDegisti);
}

BekleyenGorunumu OtoEtiketDenetleyici::bekleyenler() const {
    BekleyenGorunumu g;
    // No watched read means the service is the source, and its lists count as present even when
    // they are empty.
    if (!bekleyen_) {
        g.servisten = true;
        g.listeVar = true;
        g.yeni = durum_.yeni;
        g.birikmis = durum_.birikmis;
        g.aktif = durum_.firmaAktif;
        g.toplamYeni = durum_.bekleyenSayisi();
        g.toplamBirikmis = durum_.birikmisSayisi();
        return g;
    }
    const SaglayiciDurumu<BekleyenListe> &d = bekleyen_->durum();
    g.yukleniyor = d.yukleniyor;
    if (d.deger) {
        g.listeVar = true;
        g.yeni = d.deger->yeni;
        g.birikmis = d.deger->birikmis;
        g.aktif = d.deger->aktif;
        // The total never falls below the rows at hand: a total of 0 with 3 rows gives 3, while
        // 120 with 50 rows stays 120.
        g.toplamYeni = std::max<qint64>(d.deger->yeniToplam, g.yeni.size());
        g.toplamBirikmis = std::max<qint64>(d.deger->birikmisToplam, g.birikmis.size());
    } else if (!d.yukleniyor) {
        g.hata = hataMetni(d.hata);
    }
    return g;
}

bool OtoEtiketDenetleyici::yukleniyor() const {
    return !mesguller_->bos() || ayarlar_.durum().yukleniyor || gecmis_.durum().yukleniyor ||
           (bekleyen_ && bekleyen_->durum().yukleniyor);
}

std::optional<QString> OtoEtiketDenetleyici::hepsiniYazdirEngeli() const {
    // The first obstacle found is the one shown: on another computer the user reads about the
    // printer computer even if the right is missing too. Rights must be present both in the
    // service's snapshot and in the session.
    if (!durum_.buCihaz)
        return QStringLiteral("Birikmiş etiketler yalnız yazıcı bilgisayardan basılır");
    if (!durum_.otoYetki || !yetki().otomatikBasabilir)
        return QStringLiteral("\"Kargo Etiketini Otomatik Yazdırabilir\" yetkiniz yok");
    if (!durum_.duzenleyebilir || !yetki().duzenleyebilir)
        return QStringLiteral("Etiket basma yetkiniz yok");
    if (!durum_.yazdirabilir)
        return QStringLiteral("Firma ayarında otomatik yazdırma kapalı");
    return std::nullopt;
}

bool OtoEtiketDenetleyici::atlanabilir() const {
    return !mesgul(QStringLiteral("atla")) && yetki().duzenleyebilir;
}

bool OtoEtiketDenetleyici::tekrarGosterilir(const BaskiGecmisSatiri &satir) const {
    return (satir.durum == u"hata" || satir.durum == u"atlandi") && yetki().duzenleyebilir;
}

QString OtoEtiketDenetleyici::tekrarAnahtari(const BaskiGecmisSatiri &satir) {
    // The channel is part of the key so that equal order numbers from two channels do not block
    // each other: "tekrar|a|15" and "tekrar|b|15" are separate.
    return QStringLiteral("tekrar|") + satir.kanal + QLatin1Char('|') + satir.siparisNo;
}

bool OtoEtiketDenetleyici::al(const QString &anahtar) {
    if (mesguller_->mesgul(anahtar))
        return false;
    mesguller_->isaretle(anahtar, true);
    return true;
}

void OtoEtiketDenetleyici::birak(const QString &anahtar) {
    mesguller_->isaretle(anahtar, false);
}

void OtoEtiketDenetleyici::ayarlariYenile() {
    baskiAyarlariProvider(oturum_).yenile(0);
}

void OtoEtiketDenetleyici::gecmisiYenile() {
    baskiGecmisiProvider(oturum_).yenile(0);
}

void OtoEtiketDenetleyici::tumunuTazele() {
    ayarlariYenile();
    gecmisiYenile();
    baskiBekleyenleriProvider(oturum_).yenile(0);
    if (hizmet_)
        hizmet_->yoklaSimdi();
    yazicilariOku(true);
}

void OtoEtiketDenetleyici::bekleyenleriYenile() {
    if (!bekleyen_) {
        if (hizmet_)
            hizmet_->yoklaSimdi();
        return;
    }
    baskiBekleyenleriProvider(oturum_).yenile(0);
}

QCoro::Task<qint64> OtoEtiketDenetleyici::atla(QList<BekleyenSiparis> siparisler) {
    QPointer<OtoEtiketDenetleyici> ben(this);
    qint64 n = 0;
    // The source is chosen before the wait. The service takes no list, so siparisler is used on
    // the client's path alone. A failure leaves by exception before any reload, and the count is
    // still returned when this object is gone by then.
    if (!bekleyen_ && hizmet_) {
        n = co_await hizmet_->birikmisiAtla();
    } else {
        BaskiIstemci &istemci = baskiIstemciProvider(oturum_);
        n = co_await istemci.atla(std::move(siparisler));
        if (ben)
            baskiBekleyenleriProvider(oturum_).yenile(0);
    }
    if (ben)
        gecmisiYenile();
    co_return n;
}

QCoro::Task<> OtoEtiketDenetleyici::tekrar(BaskiGecmisSatiri satir) {
    QPointer<OtoEtiketDenetleyici> ben(this);
    BaskiIstemci &istemci = baskiIstemciProvider(oturum_);
    co_await istemci.tekrar(satir.kanal, satir.siparisNo);
    if (!ben)
        co_return;
    gecmisiYenile();
    bekleyenleriYenile();
    if (hizmet_)
        hizmet_->yoklaSimdi();
}

QCoro::Task<> OtoEtiketDenetleyici::cihazAta() {
    QPointer<OtoEtiketDenetleyici> ben(this);
    BaskiIstemci &istemci = baskiIstemciProvider(oturum_);
    YerelBaskiAyariNotifier &yerel = yerelBaskiAyariProvider(oturum_);
    // The device key and computer name are read before the wait, so the request needs nothing more
    // from this object while it runs.
    const QString cihaz = cihazAnahtariProvider(oturum_);
    const QString ad = makineAdi();
    co_await istemci.cihazAta(cihaz, ad);
    if (!ben)
        co_return;
    cihazDegisti();
    // The earlier design's per-computer switch goes with the role; its write may fail quietly.
    if (yerel.deger().aktif())
        eskiAnahtariKapat(&yerel);
}

QCoro::Task<> OtoEtiketDenetleyici::cihazBirak() {
    QPointer<OtoEtiketDenetleyici> ben(this);
    BaskiIstemci &istemci = baskiIstemciProvider(oturum_);
    co_await istemci.cihazBirak();
    if (ben)
        cihazDegisti();
}

void OtoEtiketDenetleyici::cihazDegisti() {
    ayarlariYenile();
    baskiBekleyenleriProvider(oturum_).yenile(0);
    if (hizmet_)
        hizmet_->yoklaSimdi();
}

QCoro::Task<> OtoEtiketDenetleyici::yaziciSec(QString ad) {
    YerelBaskiAyariNotifier &yerel = yerelBaskiAyariProvider(oturum_);
    co_await yerel.ayarla(std::nullopt, std::nullopt, ad);
}

QCoro::Task<> OtoEtiketDenetleyici::kopyaSec(int kopya) {
    YerelBaskiAyariNotifier &yerel = yerelBaskiAyariProvider(oturum_);
    co_await yerel.ayarla(std::nullopt, kopya);
}

QString OtoEtiketDenetleyici::etkinYazici() const {
    const QString yerel = yerelBaskiAyariProvider(oturum_).deger().yazici();
    if (!yerel.isEmpty())
        return yerel;
    return varsayilan_.value_or(QString());
}

void OtoEtiketDenetleyici::yazicilariOku(bool yenile) {
    yaziciHatasi_.clear();
    // List and default printer stand or fall together: if the second call throws, the list just
    // read is cleared as well and only the error remains.
    try {
        yazicilar_ = WindowsYazici::yazicilar();
        varsayilan_ = WindowsYazici::varsayilanYazici();
    } catch (const std::exception &e) {
        yazicilar_.clear();
        varsayilan_.reset();
        yaziciHatasi_ = yaziciListesiHataMetni(QString::fromUtf8(e.what()));
    }
    // Raised even when no signal follows, as at the screen's start, where the first drawing comes
    // right after the read.
    ++okumaNesli_;
    if (yenile)
        Q_EMIT degisti();
}

} // namespace tarvix
