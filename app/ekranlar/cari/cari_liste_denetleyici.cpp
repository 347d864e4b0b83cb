/*
 * Holds the state behind the account list (selection, hidden columns, busy row, saving flag) on
 * top of the paged-list base, and reports changes with degisti so that a view can redraw. A
 * request either changes the query through the base, navigates with ekranaGit, or leaves as a
 * signal for a handler connected elsewhere. Changes of the base pass through listeDegisti first,
 * which drops a selection made on another query and may schedule a move back to the last existing
 * page. Hidden columns are read from the settings once, at construction, and written back after
 * each toggle.
 */
#include "app/ekranlar/cari/cari_liste_denetleyici.h"

#include "app/core/yerel_ayar.h"
#include "app/ekranlar/cari/cari_ayarlari.h"
#include "app/ekranlar/secili_rota.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QPointer>
#include <QTimer>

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

// The last two initialisers read sorgu() and not baslangic, which has already been moved into the
// base. The extra filter row starts open when the starting query carries such filters, so they are
// in sight from the first drawing.
CariListeDenetleyici::CariListeDenetleyici(Kapsayici &kapsayici, CariSorgusu baslangic, QObject *ust)
    : SayfaliListe(cariListeProvider(kapsayici), std::move(baslangic), ust), kapsayici_(kapsayici),
      ekFiltre_(sorgu().ekFiltreSayisi() > 0), secimSorgusu_(sorgu()) {
    for (const QString &k : cariGizliKolonlar(ayarlar(kapsayici_)))
        gizli_.insert(k);
    aramaBeklemesiAyarla(std::chrono::milliseconds(kAramaBeklemesiMs));
    // Made first, so the selection and the page follow a change before the screen draws it.
    connect(this, &SayfaliListeTemeli::degisti, this, &CariListeDenetleyici::listeDegisti);
    connect(&cariYetkiProvider(kapsayici_), &CariYetkiNotifier::degisti, this,
            &CariListeDenetleyici::degisti);
    ozet_ = cariOzetProvider(kapsayici_).izle(0);
    connect(&ozet_.sinyal(), &SaglayiciSinyali::degisti, this, &CariListeDenetleyici::degisti);
    // Run once by hand, so that a page the base already holds gets the same check as later
    // changes.
    listeDegisti();
}

CariListeDenetleyici::~CariListeDenetleyici() = default;

void CariListeDenetleyici::ekFiltreDegistir() {
    ekFiltre_ = !ekFiltre_;
    Q_EMIT degisti();
}

CariYetki CariListeDenetleyici::yetki() const {
    return crYetki(kapsayici_);
}

// Empty both when the watch is not valid and when the summary has no value yet; callers need not
// tell the two apart.
std::optional<CariOzet> CariListeDenetleyici::ozet() const {
    return ozet_.gecerli() ? ozet_.durum().deger : std::nullopt;
}

// An id can stay in secim_ after a reload no longer returns its row. Such ids are left out, so the
// result can be shorter than secim().
QList<CariSatiri> CariListeDenetleyici::seciliSatirlar() const {
    QList<CariSatiri> sonuc;
    if (!sonSayfa())
        return sonuc;
    for (const CariSatiri &s : sonSayfa()->satirlar)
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

QList<qint64> CariListeDenetleyici::kimlikler(const CariListe &p) const {
    QList<qint64> idler;
    for (const CariSatiri &s : p.satirlar)
        idler << s.id;
    return idler;
}

DpxSayfaHesabi CariListeDenetleyici::hesapla(const CariListe &p) const {
    return DpxSayfaHesabi::hesapla(p.sayfa, p.toplam, p.sayfaBoyutu);
}

// A reload of the same query keeps the selection. No degisti is emitted here: this already runs
// inside its delivery, and a view that connects after construction draws the emptied set.
void CariListeDenetleyici::listeDegisti() {
    if (sorgu() != secimSorgusu_) {
        secimSorgusu_ = sorgu();
        secim_.clear();
    }
    sonSayfayaAtla();
}

// Example: page 5 was asked for, and the reply has no rows, toplam 40 and sayfaSayisi 4; 4 is
// below 5, so the list moves to page 4. With toplam 0 it stays where it is, and the empty state is
// drawn.
void CariListeDenetleyici::sonSayfayaAtla() {
    if (!guncel() || atlamaBekliyor_)
        return;
    const CariListe &s = *sonSayfa();
    if (!s.satirlar.isEmpty() || s.toplam <= 0 || s.sayfaSayisi >= sorgu().sayfa)
        return;
    atlamaBekliyor_ = true;
    const int hedef = s.sayfaSayisi;
    // Deferred to the event loop, so that the query does not change while degisti is still
    // reaching its other receivers. The flag stops a second jump from being queued meanwhile, and
    // is cleared before sayfayaGit so that the new page can be checked in turn.
    QTimer::singleShot(0, this, [this, hedef] {
        atlamaBekliyor_ = false;
        sayfayaGit(hedef);
    });
}

void CariListeDenetleyici::temizle() {
    Q_EMIT aramaMetniDegisti(QString());
    filtrele(CariSorgusu{});
}

void CariListeDenetleyici::tazele() {
    cariTazele(kapsayici_);
}

// A query with tip "musteri" gives "/musteriler/yeni?tip=musteri"; "tumu" gives the bare route.
QString CariListeDenetleyici::yeniRotasi(const CariSorgusu &sorgu) {
    QString rota = QStringLiteral("/musteriler/yeni");
    if (sorgu.tip != QStringLiteral("tumu"))
        rota += QStringLiteral("?tip=") + sorgu.tip;
    return rota;
}

// The right is tested here because the keyboard shortcut calls this even when no button is drawn.
void CariListeDenetleyici::yeni() {
    if (!yetki().ekle)
        return;
    ekranaGit(kapsayici_, yeniRotasi(sorgu()));
}

void CariListeDenetleyici::kolonDegistir(const QString &anahtar) {
    if (!gizli_.remove(anahtar))
        gizli_.insert(anahtar);
    QStringList liste(gizli_.begin(), gizli_.end());
    // QSet has no stable order; sorting makes the same set of columns always give the same stored
    // list.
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
    else if (sonSayfa())
        for (const CariSatiri &s : sonSayfa()->satirlar)
            secim_.insert(s.id);
    Q_EMIT degisti();
}

void CariListeDenetleyici::secimiTemizle() {
    secim_.clear();
    Q_EMIT degisti();
}

// Emits only when the id really was selected, so deleting an unselected row causes no redraw from
// here.
void CariListeDenetleyici::secimdenCikar(qint64 id) {
    if (secim_.remove(id))
        Q_EMIT degisti();
}

// An id of 0 means that no row is busy.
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

// For id 7, "detay" gives "/musteriler/detay?id=7". The empty result for other keys is what makes
// eylem() send them out as a signal.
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

// With no selected row on the shown page nothing is emitted, so handlers never receive an empty
// list from here.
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
