/*
 * Drives the shipments list: user choices become a new GlSorgu, sorguyuDegistir() loads it through
 * the paged base class, and the base reports back through ilkSayfaGeldi() or yuklenemedi().
 * Summary and page arrive as one unit, from which the getters read. Timer ticks and the
 * synchronisation reload silently, so their failure over a visible page marks it stale instead of
 * replacing it with an error.
 */
#include "app/ekranlar/geliver/geliver_denetleyici.h"

#include "app/ekranlar/geliver/geliver_istemci.h"
#include "app/ekranlar/geliver/gl_okuyucu.h"
#include "app/ekranlar/ortak/istek_yaniti.h"

#include <QPointer>
#include <QTimer>

#include <cmath>

namespace tarvix {

namespace {

// Both at once, and both awaited to their end; the load fails when either does (the page's
// failure first).
QCoro::Task<GlListeYuklemesi> ikisiniOku(GeliverIstemci *istemci, GlYetki yedek, GlSorgu sorgu) {
    // QCoro tasks start when called, so both requests are under way before the first co_await; the
    // awaits only collect the answers.
    QCoro::Task<IstekYaniti<GlOzet>> ozetIstegi = yanitiBekle(istemci->ozet(yedek));
    QCoro::Task<IstekYaniti<GlSayfa>> sayfaIstegi = yanitiBekle(istemci->gonderiler(sorgu));
    IstekYaniti<GlSayfa> sayfa = co_await std::move(sayfaIstegi);
    IstekYaniti<GlOzet> ozet = co_await std::move(ozetIstegi);
    // yanitiBekle() hands a failure over as a value, which lets both answers arrive before one is
    // rethrown.
    if (const std::exception_ptr hata = sayfa.hata ? sayfa.hata : ozet.hata)
        std::rethrow_exception(hata);
    co_return GlListeYuklemesi{std::move(ozet.deger), std::move(sayfa.deger)};
}

} // namespace

GeliverDenetleyici::GeliverDenetleyici(Kapsayici &oturum, GlSorgu sorgu, QObject *ust)
    : GeliverDenetleyici(geliverIstemciProvider(oturum), geliverOturumYetkisi(oturum), std::move(sorgu),
                         ust) {}

// The base is constructed before the members, so the loader captures the parameters and not
// istemci_ or oturum_. The client must outlive this object.
GeliverDenetleyici::GeliverDenetleyici(GeliverIstemci &istemci, GlOturumYetkisi oturum, GlSorgu sorgu,
                                       QObject *ust)
    : SayfaliListe([istemci = &istemci,
                    yedek = oturum.yetki](GlSorgu s) { return ikisiniOku(istemci, yedek, std::move(s)); },
                   std::move(sorgu), ust),
      istemci_(&istemci), oturum_(oturum), tazeleme_(new QTimer(this)) {
    aramaBeklemesiAyarla(std::chrono::milliseconds(kAramaBeklemesiMs));
    // Only the interval is set; gorunurAyarla() starts the timer.
    tazeleme_->setInterval(kTazelemeMs);
    connect(tazeleme_, &QTimer::timeout, this, &GeliverDenetleyici::tazelemeTiki);
}

// Returns a reference, so a static empty optional stands in until a load has succeeded.
const std::optional<GlOzet> &GeliverDenetleyici::ozet() const {
    static const std::optional<GlOzet> yok;
    return sonSayfa() ? sonSayfa()->ozet : yok;
}

const std::optional<GlSayfa> &GeliverDenetleyici::sayfa() const {
    static const std::optional<GlSayfa> yok;
    return sonSayfa() ? sonSayfa()->sayfa : yok;
}

QMap<QString, qint64> GeliverDenetleyici::sayilar() const {
    if (sayfa() && !sayfa()->grupSayilari.isEmpty())
        return sayfa()->grupSayilari;
    return ozet() ? ozet()->grupSayilari : QMap<QString, qint64>();
}

// The empty key holds the total when present. Otherwise the groups are added up: a = 3 and b = 4
// give 7.
qint64 GeliverDenetleyici::tumu() const {
    const QMap<QString, qint64> s = sayilar();
    if (s.contains(QString()))
        return s.value(QString());
    qint64 n = 0;
    for (auto it = s.cbegin(); it != s.cend(); ++it)
        if (!it.key().isEmpty())
            n += it.value();
    return n;
}

// Prefers the summary, the reverse of sayilar(): with 5 in the summary and 2 in the page's counts,
// the answer is 5.
qint64 GeliverDenetleyici::acikTaslak() const {
    const QString k = QStringLiteral("teklif");
    if (ozet() && ozet()->grupSayilari.contains(k))
        return ozet()->grupSayilari.value(k);
    return sayilar().value(k);
}

// The pointer leads into the loaded page, so do not keep it across a load. Null means no page or
// an unknown id.
const GlSatir *GeliverDenetleyici::satir(const QString &id) const {
    if (!sayfa())
        return nullptr;
    for (const GlSatir &s : sayfa()->satirlar)
        if (s.providerId == id)
            return &s;
    return nullptr;
}

QCoro::Task<> GeliverDenetleyici::listeyiOku(bool sessiz) {
    return sorguyuOku(sorgu(), sessiz);
}

// A silent load leaves an error on show until an answer clears it; an open one clears it at once.
QCoro::Task<> GeliverDenetleyici::sorguyuOku(GlSorgu sorgu, bool sessiz) {
    ++yuklemeSayisi_;
    sessiz_ = sessiz;
    if (!sessiz)
        hata_.reset();
    // The page shown stays until the answer replaces it.
    return oku(std::move(sorgu), true);
}

void GeliverDenetleyici::ilkSayfaGeldi() {
    hata_.reset();
    bayat_ = false;
    // A page past the end: the last page instead.
    const GlSayfa &s = *sonSayfa()->sayfa;
    // With 45 rows at 20 a page, page 5 comes back empty and ceil(2.25) leads to page 3. A total
    // of 0 stays put, as there is no page to go to.
    if (s.satirlar.isEmpty() && sorgu().sayfa > 1 && s.toplam > 0) {
        const int son = std::max<int>(1, int(std::ceil(double(s.toplam) / double(s.adet))));
        sorguyuDegistir(sorgu().kopya(son));
    }
}

void GeliverDenetleyici::yuklenemedi(std::exception_ptr hata, bool, bool) {
    // Without a page there is nothing to mark stale, so even a silent failure is shown.
    if (sessiz_ && sayfa())
        bayat_ = true;
    else
        hata_ = GlHata::den(hata);
}

void GeliverDenetleyici::sorguyuDegistir(const GlSorgu &yeni) {
    if (yeni == sorgu())
        return;
    // Dropping the task does not stop the load; a QCoro coroutine runs on by itself.
    QCoro::Task<> t = sorguyuOku(yeni, false);
    Q_UNUSED(t)
}

void GeliverDenetleyici::aramaUygula(const QString &metin) {
    // Stops the pending pause, which could otherwise fire after this search. Filters restart at
    // page 1, as the old page number may not exist in the new result.
    aramayiDurdur();
    sorguyuDegistir(sorgu().kopya(1, {.q = metin.trimmed()}));
}

void GeliverDenetleyici::durumUygula(const QString &metin) {
    sorguyuDegistir(sorgu().kopya(1, {.durum = metin.trimmed().toUpper()}));
}

void GeliverDenetleyici::temizle() {
    aramayiDurdur();
    sorguyuDegistir(sorgu().kopya(1, {.q = QString(), .durum = QString()}));
}

void GeliverDenetleyici::grupSec(const QString &grup) {
    sorguyuDegistir(sorgu().kopya(1, {.grup = grup}));
}

void GeliverDenetleyici::sayfayaGit(int sayfa) {
    sorguyuDegistir(sorgu().kopya(sayfa));
}

void GeliverDenetleyici::satirSec(const QString &id) {
    // Choosing the selected row again clears the selection.
    seciliId_ = seciliId_ == id ? QString() : id;
    Q_EMIT degisti();
}

QCoro::Task<> GeliverDenetleyici::senkronize() {
    // The lock is held until the list has been reread, and it is released on failure too.
    if (!kilitAl())
        co_return;
    QPointer<GeliverDenetleyici> ben(this);
    GeliverIstemci *istemci = istemci_;
    try {
        const GlSenkronSonucu s = co_await istemci->senkronize();
        if (!ben)
            co_return;
        // A throttled run is no error: it gets its own notice and the list is still reread.
        if (s.kisildi) {
            const QString g = glGorece(s.sonSenkron);
            Q_EMIT bildirim(QStringLiteral("Az önce güncellendi"),
                            QStringLiteral("Son senkron ") +
                                (g.isEmpty() ? QStringLiteral("bir dakikadan yeni") : g) +
                                QStringLiteral("; 60 sn dolmadan yeniden çalıştırılmaz."),
                            false);
        } else {
            Q_EMIT bildirim(QStringLiteral("Gönderiler güncellendi"),
                            QStringLiteral("%1 gönderi aynalandı · %2 tazelendi · %3 siparişle eşleşti")
                                .arg(s.aynalanan)
                                .arg(s.tazelenen)
                                .arg(s.eslesen),
                            false);
        }
        co_await listeyiOku(true);
    } catch (const std::exception &e) {
        if (ben)
            Q_EMIT bildirim(QStringLiteral("Senkron yapılamadı"), glHataMetni(e), true);
    }
    if (!ben)
        co_return;
    kilidiBirak();
}

void GeliverDenetleyici::gorunurAyarla(bool gorunur) {
    // start() begins a full interval, so the first refresh comes 60 s after showing.
    if (gorunur)
        tazeleme_->start();
    else
        tazeleme_->stop();
}

void GeliverDenetleyici::tazelemeTiki() {
    // Skips the tick, so a refresh does not overtake a load the user asked for.
    if (yukleniyor())
        return;
    listeyiOku(true);
}

} // namespace tarvix
