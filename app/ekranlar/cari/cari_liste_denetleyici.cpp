#include "app/ekranlar/cari/cari_liste_denetleyici.h"

#include "app/core/yerel_ayar.h"
#include "app/ekranlar/cari/cari_ayarlari.h"
#include "app/ekranlar/secili_rota.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QPointer>

namespace tarvix {

namespace {

// Fire and forget: the screen does not wait for the settings file.
QCoro::Task<> kolonlariSakla(YerelAyar &ayar, QStringList anahtarlar) {
    co_await cariGizliKolonlarAyarla(ayar, anahtarlar);
}

// The container's settings when it holds its own (tests, tools), else the process's.
YerelAyar &ayarlar(Kapsayici &kapsayici) {
    YerelAyar *ayar = kapsayici.bul<YerelAyar>();
    return ayar ? *ayar : YerelAyar::instance();
}

} // namespace

CariListeDenetleyici::CariListeDenetleyici(Kapsayici &kapsayici, CariSorgusu baslangic, QObject *ust)
    : QObject(ust), kapsayici_(kapsayici), sorgu_(std::move(baslangic)), ara_(sorgu_.q),
      ekFiltre_(sorgu_.ekFiltreSayisi() > 0) {
    for (const QString &k : cariGizliKolonlar(ayarlar(kapsayici_)))
        gizli_.insert(k);
    aramaSaati_.setSingleShot(true);
    aramaSaati_.setInterval(kAramaBeklemesiMs);
    connect(&aramaSaati_, &QTimer::timeout, this, [this] { filtrele(sorgu_.kopya({.q = ara_.trimmed()})); });
    connect(&cariYetkiProvider(kapsayici_), &CariYetkiNotifier::degisti, this,
            &CariListeDenetleyici::degisti);
    ozet_ = cariOzetProvider(kapsayici_).izle(0);
    connect(&ozet_.sinyal(), &SaglayiciSinyali::degisti, this, &CariListeDenetleyici::degisti);
    izle();
}

CariListeDenetleyici::~CariListeDenetleyici() = default;

void CariListeDenetleyici::ekFiltreDegistir() {
    ekFiltre_ = !ekFiltre_;
    Q_EMIT degisti();
}

CariYetki CariListeDenetleyici::yetki() const {
    return crYetki(kapsayici_);
}

bool CariListeDenetleyici::yukleniyor() const {
    return liste_.gecerli() && liste_.durum().yukleniyor;
}

std::exception_ptr CariListeDenetleyici::hata() const {
    return liste_.gecerli() ? liste_.durum().hata : nullptr;
}

std::optional<CariOzet> CariListeDenetleyici::ozet() const {
    return ozet_.gecerli() ? ozet_.durum().deger : std::nullopt;
}

QList<CariSatiri> CariListeDenetleyici::seciliSatirlar() const {
    QList<CariSatiri> sonuc;
    if (!sonSayfa_)
        return sonuc;
    for (const CariSatiri &s : sonSayfa_->satirlar)
        if (secim_.contains(s.id))
            sonuc << s;
    return sonuc;
}

QList<qint64> CariListeDenetleyici::seciliIdler() const {
    QList<qint64> idler;
    for (const CariSatiri &s : seciliSatirlar())
        idler << s.id;
    return idler;
}

void CariListeDenetleyici::izle() {
    // The new watch is made before the old one goes, so going back to a page still cached
    // costs no request.
    auto yeni = cariListeProvider(kapsayici_).izle(sorgu_);
    liste_ = std::move(yeni);
    connect(&liste_.sinyal(), &SaglayiciSinyali::degisti, this, &CariListeDenetleyici::listeDegisti);
    listeDegisti();
}

void CariListeDenetleyici::listeDegisti() {
    if (!liste_.gecerli())
        return;
    const auto &d = liste_.durum();
    if (d.deger && !d.yukleniyor)
        sonSayfa_ = *d.deger;
    else if (d.deger && !sonSayfa_)
        sonSayfa_ = *d.deger;
    sonSayfayaAtla();
    Q_EMIT degisti();
}

void CariListeDenetleyici::sonSayfayaAtla() {
    const auto &d = liste_.durum();
    if (!d.deger || atlamaBekliyor_)
        return;
    const CariListe &s = *d.deger;
    if (!s.satirlar.isEmpty() || s.toplam <= 0 || s.sayfaSayisi >= sorgu_.sayfa)
        return;
    atlamaBekliyor_ = true;
    const int hedef = s.sayfaSayisi;
    QTimer::singleShot(0, this, [this, hedef] {
        atlamaBekliyor_ = false;
        filtrele(sorgu_.kopya({.sayfa = hedef}));
    });
}

void CariListeDenetleyici::filtrele(const CariSorgusu &yeni) {
    if (yeni == sorgu_)
        return;
    sorgu_ = yeni;
    secim_.clear();
    izle();
}

void CariListeDenetleyici::aramaDegisti(const QString &metin) {
    ara_ = metin;
    aramaSaati_.start();
}

void CariListeDenetleyici::aramayiUygula(const QString &metin) {
    ara_ = metin;
    aramaSaati_.stop();
    filtrele(sorgu_.kopya({.q = ara_.trimmed()}));
}

void CariListeDenetleyici::temizle() {
    aramaSaati_.stop();
    ara_.clear();
    Q_EMIT aramaMetniDegisti(ara_);
    filtrele(CariSorgusu{});
}

void CariListeDenetleyici::tazele() {
    cariTazele(kapsayici_);
}

QString CariListeDenetleyici::yeniRotasi(const CariSorgusu &sorgu) {
    QString rota = QStringLiteral("/musteriler/yeni");
    if (sorgu.tip != QStringLiteral("tumu"))
        rota += QStringLiteral("?tip=") + sorgu.tip;
    return rota;
}

void CariListeDenetleyici::yeni() {
    if (!yetki().ekle)
        return;
    ekranaGit(kapsayici_, yeniRotasi(sorgu_));
}

void CariListeDenetleyici::kolonDegistir(const QString &anahtar) {
    if (!gizli_.remove(anahtar))
        gizli_.insert(anahtar);
    QStringList liste(gizli_.begin(), gizli_.end());
    liste.sort();
    kolonlariSakla(ayarlar(kapsayici_), liste);
    Q_EMIT degisti();
}

void CariListeDenetleyici::satirSec(qint64 id, bool secili) {
    if (secili)
        secim_.insert(id);
    else
        secim_.remove(id);
    Q_EMIT degisti();
}

void CariListeDenetleyici::tumunuSec(bool secili) {
    if (!secili)
        secim_.clear();
    else if (sonSayfa_)
        for (const CariSatiri &s : sonSayfa_->satirlar)
            secim_.insert(s.id);
    Q_EMIT degisti();
}

void CariListeDenetleyici::secimiTemizle() {
    secim_.clear();
    Q_EMIT degisti();
}

void CariListeDenetleyici::secimdenCikar(qint64 id) {
    if (secim_.remove(id))
        Q_EMIT degisti();
}

void CariListeDenetleyici::mesgulSatirAyarla(qint64 id) {
    if (mesgul_ == id)
        return;
    mesgul_ = id;
    Q_EMIT degisti();
}

void CariListeDenetleyici::kaydediliyorAyarla(bool kaydediliyor) {
    if (kaydediliyor_ == kaydediliyor)
        return;
    kaydediliyor_ = kaydediliyor;
    Q_EMIT degisti();
}

QString CariListeDenetleyici::eylemRotasi(qint64 id, const QString &anahtar) {
    if (anahtar == QStringLiteral("detay"))
        return QStringLiteral("/musteriler/detay?id=") + QString::number(id);
    if (anahtar == QStringLiteral("duzenle"))
        return QStringLiteral("/musteriler/duzenle?id=") + QString::number(id);
    return {};
}

void CariListeDenetleyici::eylem(const CariSatiri &satir, const QString &anahtar) {
    if (const QString rota = eylemRotasi(satir.id, anahtar); !rota.isEmpty())
        ekranaGit(kapsayici_, rota);
    else
        Q_EMIT satirEylemi(satir, anahtar);
}

void CariListeDenetleyici::topluAcikKapatIste() {
    if (const QList<qint64> idler = seciliIdler(); !idler.isEmpty())
        Q_EMIT topluAcikKapat(idler);
}

void CariListeDenetleyici::topluOtoOdendiIste(int secim) {
    if (const QList<qint64> idler = seciliIdler(); !idler.isEmpty())
        Q_EMIT topluOtoOdendi(idler, secim);
}

void CariListeDenetleyici::otoFirmaIste() {
    Q_EMIT otoFirmaIstendi();
}

} // namespace tarvix
