/*
 * Watches five reads of one account and the rights on it, and passes each change on as the single
 * signal degisti. That signal carries no data: listeners ask the accessors again, which look at
 * the current state of each watch. Selected tab, row limit and busy flag are kept here as well and
 * announce their changes the same way. Header actions run as a coroutine that can outlast the
 * object.
 */
#include "app/ekranlar/cari/cari_detay_denetleyici.h"

#include "app/core/tr_okuyucular.h"
#include "app/ekranlar/baglanti_ac.h"
#include "app/ekranlar/cari/cari_durum_islemleri.h"
#include "app/ekranlar/cari/cari_hareket_penceresi.h"
#include "app/ekranlar/cari/cari_kalici_sil_penceresi.h"
#include "app/ekranlar/secili_rota.h"

#include <QWidget>

#include <algorithm>

namespace tarvix {

// A key's position is the tab number that sekmeSec and sekmeSayisi work with, so reordering the
// list means changing their cases too.
const QStringList &CariDetayDenetleyici::sekmeAnahtarlari() {
    static const QStringList k{QStringLiteral("ozet"), QStringLiteral("ekstre"), QStringLiteral("faturalar"),
                               QStringLiteral("teklifler"), QStringLiteral("bilgiler")};
    return k;
}

// indexOf gives -1 for an unknown key and the max lifts it to 0: "faturalar" opens tab 2, "yok"
// opens tab 0.
int CariDetayDenetleyici::baslangicSekmesi(const QString &sekme) {
    return std::clamp(int(std::max<qsizetype>(0, sekmeAnahtarlari().indexOf(sekme))), 0, 4);
}

CariDetayDenetleyici::CariDetayDenetleyici(Kapsayici &kapsayici, qint64 id, const QString &sekme,
                                           QObject *ust)
    : QObject(ust), kapsayici_(kapsayici), id_(id), sekme_(baslangicSekmesi(sekme)) {
    if (!gecerli())
        return;
    izle(cariDetayProvider(kapsayici_), detay_, id_);
    izle(cariSeritProvider(kapsayici_), serit_, id_);
    izle(cariEkstreProvider(kapsayici_), ekstre_, CariEkstreAnahtari{id_, ekstreLimiti_});
    izle(cariFaturaProvider(kapsayici_), faturalar_, CariFaturaAnahtari{id_, 1, QString()});
    izle(cariTeklifProvider(kapsayici_), teklifler_, CariTeklifAnahtari{id_, 1});
    connect(&cariYetkiProvider(kapsayici_), &CariYetkiNotifier::degisti, this,
            &CariDetayDenetleyici::degisti);
}

// Puts a new watch into izleme and connects to it. The assignment comes first because sinyal() is
// asked of the handle just stored; tumunuYukle uses this again to move ekstre_ to another key.
template <typename Aile, typename A>
void CariDetayDenetleyici::izle(Aile &aile, typename Aile::Izleme &izleme, const A &anahtar) {
    izleme = aile.izle(anahtar);
    connect(&izleme.sinyal(), &SaglayiciSinyali::degisti, this, &CariDetayDenetleyici::degisti);
}

CariYetki CariDetayDenetleyici::yetki() const {
    return crYetki(kapsayici_);
}

namespace {

// A watch that was not started has no state to point at, so callers get null and must test it
// before they look at deger.
template <typename I> auto durum(const I &izleme) -> decltype(&izleme.durum()) {
    return izleme.gecerli() ? &izleme.durum() : nullptr;
}

} // namespace

const SaglayiciDurumu<CariDetay> *CariDetayDenetleyici::detay() const {
    return durum(detay_);
}
const SaglayiciDurumu<CariSerit> *CariDetayDenetleyici::serit() const {
    return durum(serit_);
}
const SaglayiciDurumu<CariEkstre> *CariDetayDenetleyici::ekstre() const {
    return durum(ekstre_);
}
const SaglayiciDurumu<CariSayfa<CariFatura>> *CariDetayDenetleyici::faturalar() const {
    return durum(faturalar_);
}
const SaglayiciDurumu<CariSayfa<CariTeklif>> *CariDetayDenetleyici::teklifler() const {
    return durum(teklifler_);
}

// Each source needs a loaded value and a summary inside it: a strip that loaded without one still
// falls through to the detail, then to the statement.
std::optional<CariBakiyeOzet> CariDetayDenetleyici::bakiyeOzet() const {
    if (const auto *s = serit(); s && s->deger && s->deger->bakiyeOzet)
        return s->deger->bakiyeOzet;
    if (const auto *d = detay(); d && d->deger && d->deger->bakiyeOzet)
        return d->deger->bakiyeOzet;
    if (const auto *e = ekstre(); e && e->deger && e->deger->bakiyeOzet)
        return e->deger->bakiyeOzet;
    return std::nullopt;
}

std::optional<double> CariDetayDenetleyici::bakiye() const {
    const auto o = bakiyeOzet();
    return o ? std::optional<double>(o->bakiye) : std::nullopt;
}

QString CariDetayDenetleyici::sonHareketTarihi() const {
    const Json yok;
    Json a, b, c;
    if (const auto *s = serit(); s && s->deger)
        a = s->deger->sonHareketTarihi.toStdString();
    if (const auto *d = detay(); d && d->deger)
        b = d->deger->sonHareketTarihi.toStdString();
    // first() needs a non-empty list, so a statement without rows offers no date.
    if (const auto *e = ekstre(); e && e->deger && !e->deger->satirlar.isEmpty())
        c = e->deger->satirlar.first().tarih.toStdString();
    return crIlk({&a, &b, &c});
}

bool CariDetayDenetleyici::ilerlemeVar() const {
    const auto *d = detay();
    const auto *s = serit();
    return !mesgul_ && ((d && d->yukleniyor) || (s && s->yukleniyor));
}

qint64 CariDetayDenetleyici::gecersizAdet() const {
    const auto *s = serit();
    return s && s->deger ? s->deger->faturaOzeti.gecersizAdet : 0;
}

// Tab 1 counts the rows held in the loaded statement, while tabs 2 and 3 give the total their page
// reports. A loaded 0 comes back as 0, not as none.
std::optional<qint64> CariDetayDenetleyici::sekmeSayisi(int sekme) const {
    switch (sekme) {
    case 1:
        if (const auto *e = ekstre(); e && e->deger)
            return e->deger->satirlar.size();
        break;
    case 2:
        if (const auto *f = faturalar(); f && f->deger)
            return f->deger->toplam;
        break;
    case 3:
        if (const auto *t = teklifler(); t && t->deger)
            return t->deger->toplam;
        break;
    default:
        break;
    }
    return std::nullopt;
}

// Numbers out of range are pulled in, 9 becoming 4. sekmeDegisti goes out before degisti, so a
// listener can drop what belongs to the old tab before the redraw.
void CariDetayDenetleyici::sekmeSec(int sekme) {
    sekme = std::clamp(sekme, 0, 4);
    if (sekme == sekme_)
        return;
    sekme_ = sekme;
    Q_EMIT sekmeDegisti(sekme_);
    Q_EMIT degisti();
}

// The limit is part of the read's key: going from 500 to 5000 watches another entry, and ekstre()
// reports that one from then on.
void CariDetayDenetleyici::tumunuYukle() {
    if (!gecerli() || ekstreLimiti_ == kTumLimit)
        return;
    ekstreLimiti_ = kTumLimit;
    izle(cariEkstreProvider(kapsayici_), ekstre_, CariEkstreAnahtari{id_, ekstreLimiti_});
    Q_EMIT degisti();
}

void CariDetayDenetleyici::tazele() {
    cariTazele(kapsayici_);
}

void CariDetayDenetleyici::mesgulAyarla(bool mesgul) {
    if (mesgul_ == mesgul)
        return;
    mesgul_ = mesgul;
    Q_EMIT degisti();
}

void CariDetayDenetleyici::listeyeDon() {
    ekranaGit(kapsayici_, QStringLiteral("/musteriler"));
}

void CariDetayDenetleyici::faturalariAc(const QString &yon) {
    tklBaglantiAc(kapsayici_,
                  QStringLiteral("/faturalar/") + yon + QStringLiteral("?cari_id=") + QString::number(id_));
}

// The arguments are taken by value because the coroutine goes on after its caller has returned.
QCoro::Task<> CariDetayDenetleyici::eylem(QString anahtar, QPointer<QWidget> baglam) {
    const auto *d = detay();
    if (!d || !d->deger || !baglam)
        co_return;
    // What is needed after a wait is copied or held by a QPointer: the controller may be gone when
    // a dialog closes, and its members must not be touched then.
    const QString ad = d->deger->gorunenAd();
    const qint64 id = id_;
    Kapsayici &k = kapsayici_;
    QPointer<CariDetayDenetleyici> bu(this);
    if (anahtar == u"tahsilat" || anahtar == u"odeme") {
        co_await cariHareketPenceresi(baglam, k, ad, id, anahtar);
    } else if (anahtar == u"teklif") {
        tklBaglantiAc(k, QStringLiteral("/teklif/yeni?cari_id=") + QString::number(id));
    } else if (anahtar == u"duzenle") {
        ekranaGit(k, QStringLiteral("/musteriler/duzenle?id=") + QString::number(id));
    } else if (anahtar == u"pasif" || anahtar == u"aktif") {
        mesgulAyarla(true);
        if (anahtar == u"pasif")
            co_await cariPasifeAl(baglam, k, ad, id);
        else
            co_await cariAktifEt(baglam, k, ad, id);
        if (bu)
            bu->mesgulAyarla(false);
    } else if (anahtar == u"kalici") {
        // The list opens only if the deletion reported true and both controller and screen still
        // exist; otherwise the user may already be elsewhere.
        const bool silindi = co_await cariKaliciSil(baglam, k, ad, id);
        if (silindi && bu && baglam)
            bu->listeyeDon();
    }
}

} // namespace tarvix
