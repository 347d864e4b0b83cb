#include "app/ekranlar/geliver/geliver_denetleyici.h"

#include "app/ekranlar/geliver/geliver_istemci.h"
#include "app/ekranlar/geliver/gl_okuyucu.h"
#include "app/ekranlar/ortak/istek_yaniti.h"

#include <QPointer>
#include <QTimer>

#include <cmath>

namespace tarvix {

GeliverDenetleyici::GeliverDenetleyici(Kapsayici &oturum, GlSorgu sorgu, QObject *ust)
    : GeliverDenetleyici(geliverIstemciProvider(oturum), geliverOturumYetkisi(oturum), std::move(sorgu),
                         ust) {}

GeliverDenetleyici::GeliverDenetleyici(GeliverIstemci &istemci, GlOturumYetkisi oturum, GlSorgu sorgu,
                                       QObject *ust)
    : QObject(ust), istemci_(&istemci), oturum_(oturum), sorgu_(std::move(sorgu)), arama_(new QTimer(this)),
      tazeleme_(new QTimer(this)) {
    arama_->setSingleShot(true);
    arama_->setInterval(kAramaBeklemesiMs);
    connect(arama_, &QTimer::timeout, this,
            [this] { sorguyuDegistir(sorgu_.kopya(1, {.q = bekleyenArama_})); });
    tazeleme_->setInterval(kTazelemeMs);
    connect(tazeleme_, &QTimer::timeout, this, &GeliverDenetleyici::tazelemeTiki);
}

QMap<QString, qint64> GeliverDenetleyici::sayilar() const {
    if (sayfa_ && !sayfa_->grupSayilari.isEmpty())
        return sayfa_->grupSayilari;
    return ozet_ ? ozet_->grupSayilari : QMap<QString, qint64>();
}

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

qint64 GeliverDenetleyici::acikTaslak() const {
    const QString k = QStringLiteral("teklif");
    if (ozet_ && ozet_->grupSayilari.contains(k))
        return ozet_->grupSayilari.value(k);
    return sayilar().value(k);
}

const GlSatir *GeliverDenetleyici::satir(const QString &id) const {
    if (!sayfa_)
        return nullptr;
    for (const GlSatir &s : sayfa_->satirlar)
        if (s.providerId == id)
            return &s;
    return nullptr;
}

QCoro::Task<> GeliverDenetleyici::yukle(bool sessiz) {
    QPointer<GeliverDenetleyici> ben(this);
    const quint64 nesil = ++nesil_;
    const GlSorgu sorgu = sorgu_;
    ++yuklemeSayisi_;
    yukleniyor_ = true;
    if (!sessiz)
        hata_.reset();
    Q_EMIT degisti();
    GeliverIstemci *istemci = istemci_;
    const GlYetki yedek = oturum_.yetki;
    // Both at once, and both awaited to their end; the load fails when either does.
    QCoro::Task<IstekYaniti<GlOzet>> ozetIstegi = yanitiBekle(istemci->ozet(yedek));
    QCoro::Task<IstekYaniti<GlSayfa>> sayfaIstegi = yanitiBekle(istemci->gonderiler(sorgu));
    IstekYaniti<GlSayfa> sayfa = co_await std::move(sayfaIstegi);
    IstekYaniti<GlOzet> ozet = co_await std::move(ozetIstegi);
    const std::exception_ptr hata = sayfa.hata ? sayfa.hata : ozet.hata;
    if (!ben || nesil != nesil_)
        co_return;
    yukleniyor_ = false;
    if (!hata) {
        ozet_ = std::move(ozet.deger);
        sayfa_ = std::move(sayfa.deger);
        hata_.reset();
        bayat_ = false;
        Q_EMIT degisti();
        // A page past the end: the last page instead.
        if (sayfa_->satirlar.isEmpty() && sorgu.sayfa > 1 && sayfa_->toplam > 0) {
            const int son = std::max<int>(1, int(std::ceil(double(sayfa_->toplam) / double(sayfa_->adet))));
            sorguyuDegistir(sorgu.kopya(son));
        }
        co_return;
    }
    if (sessiz && sayfa_)
        bayat_ = true;
    else
        hata_ = GlHata::den(hata);
    Q_EMIT degisti();
}

void GeliverDenetleyici::sorguyuDegistir(const GlSorgu &yeni) {
    if (yeni == sorgu_)
        return;
    sorgu_ = yeni;
    yukle();
}

void GeliverDenetleyici::aramaDegisti(const QString &metin) {
    arama_->stop();
    const QString t = metin.trimmed();
    if (t == sorgu_.q)
        return;
    bekleyenArama_ = t;
    arama_->start();
}

void GeliverDenetleyici::aramaUygula(const QString &metin) {
    arama_->stop();
    sorguyuDegistir(sorgu_.kopya(1, {.q = metin.trimmed()}));
}

void GeliverDenetleyici::durumUygula(const QString &metin) {
    sorguyuDegistir(sorgu_.kopya(1, {.durum = metin.trimmed().toUpper()}));
}

void GeliverDenetleyici::temizle() {
    arama_->stop();
    sorguyuDegistir(sorgu_.kopya(1, {.q = QString(), .durum = QString()}));
}

void GeliverDenetleyici::grupSec(const QString &grup) {
    sorguyuDegistir(sorgu_.kopya(1, {.grup = grup}));
}

void GeliverDenetleyici::sayfayaGit(int sayfa) {
    sorguyuDegistir(sorgu_.kopya(sayfa));
}

void GeliverDenetleyici::sec(const QString &id) {
    seciliId_ = seciliId_ == id ? QString() : id;
    Q_EMIT degisti();
}

QCoro::Task<> GeliverDenetleyici::senkronize() {
    if (senkronda_)
        co_return;
    QPointer<GeliverDenetleyici> ben(this);
    senkronda_ = true;
    Q_EMIT degisti();
    GeliverIstemci *istemci = istemci_;
    try {
        const GlSenkronSonucu s = co_await istemci->senkronize();
        if (!ben)
            co_return;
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
        co_await yukle(true);
    } catch (const std::exception &e) {
        if (ben)
            Q_EMIT bildirim(QStringLiteral("Senkron yapılamadı"), glHataMetni(e), true);
    }
    if (!ben)
        co_return;
    senkronda_ = false;
    Q_EMIT degisti();
}

void GeliverDenetleyici::gorunurAyarla(bool gorunur) {
    if (gorunur)
        tazeleme_->start();
    else
        tazeleme_->stop();
}

void GeliverDenetleyici::tazelemeTiki() {
    if (yukleniyor_)
        return;
    yukle(true);
}

} // namespace tarvix
