/*
 * Keeps the state behind printing labels by hand: which channel is shown, which orders are chosen,
 * the queue of scanned numbers and the print history. Lists and settings are watched through
 * providers; a change may move the shown channel, then renews its choice, and degisti tells the
 * views to redraw. izle() rebuilds the set of watches and has to run after anything that changes
 * which lists are needed. Orders whose print is still to be reported are kept out of the automatic
 * choice until the report has gone through.
 */
#include "app/ekranlar/kargo/elle_yazdir_denetleyici.h"

#include "app/ekranlar/kargo/etiket/etiket_yazdir_denetleyici.h"
#include "app/ekranlar/kargo/etiket/ke_bildirilecekler.h"
#include "app/ekranlar/kargo/ke_metinler.h"
#include "app/yazdirma/oto/baski_hata_metni.h"

#include <QPointer>

namespace tarvix {

// kanalSabit_ is worked out from kanal_ because the parameter has been moved from by then, so
// kanal_ must be declared before it in the class. A channel given here counts as fixed; an empty
// one leaves the choice to yerlestir().
ElleYazdirDenetleyici::ElleYazdirDenetleyici(Kapsayici &oturum, QString kanal, QObject *ust)
    : QObject(ust), oturum_(oturum), kanal_(std::move(kanal)), kanalSabit_(!kanal_.isEmpty()),
      ayarlar_(baskiAyarlariProvider(oturum).izle(0)) {
    // The channels come from these settings, so a change can add or remove lists to watch.
    connect(&ayarlar_.sinyal(), &SaglayiciSinyali::degisti, this, [this] {
        izle();
        Q_EMIT degisti();
    });
    izle();
    bildirilecekleriGonder();
}

ElleYazdirDenetleyici::~ElleYazdirDenetleyici() = default;

// Takes the owed orders out of the choice, sends their reports, then compares what is left. The
// choice is cleaned before the wait, so an owed order does not stay ticked while its report is on
// the way.
QCoro::Task<> ElleYazdirDenetleyici::bildirilecekleriGonder() {
    QPointer<ElleYazdirDenetleyici> ben(this);
    const KeBildirilecekler bildirilecek = KeBildirilecekler::oturumun(oturum_);
    borclu_ = bildirilecek.anahtarlar();
    if (borclu_.isEmpty())
        co_return;
    secimiTemizleBorclu();
    co_await bildirilecek.gonder(kargoEtiketIstemciProvider(oturum_), this);
    if (!ben)
        co_return;
    const QSet<QString> kalan = bildirilecek.anahtarlar();
    // Compared by count: 3 owed before and 1 after means reports went through and the lists are
    // out of date; 3 and 3 leaves them alone.
    const bool gitti = kalan.size() != ben->borclu_.size();
    ben->borclu_ = kalan;
    // Calls tazeleListeler() and not tazele(), which would start this reporting again.
    if (gitti)
        ben->tazeleListeler();
}

KargoEtiketYetki ElleYazdirDenetleyici::yetki() const {
    return kargoEtiketYetkiProvider(oturum_);
}

QList<std::pair<QString, QString>> ElleYazdirDenetleyici::kanallar() const {
    const auto &d = ayarlar_.durum();
    return keKanallar(d.deger ? &*d.deger : nullptr);
}

// A channel that is not among the configured ones still gets a name, from the general table.
QString ElleYazdirDenetleyici::kanalAdi(const QString &kanal) const {
    for (const auto &[kod, ad] : kanallar())
        if (kod == kanal)
            return ad;
    return kargoKanalAdi(kanal);
}

// The lists watched now: every channel's unprinted list for the chips and the shown one; without
// the view right, none (nothing is fetched).
void ElleYazdirDenetleyici::izle() {
    if (!yetki().gorebilir) {
        listeler_.clear();
        gecmis_.reset();
        return;
    }
    // Must come first: it may change kanal_, and the key of the shown list below depends on it.
    yerlestir();
    std::map<Anahtar, YeniSiparislerSaglayici::Izleme> yeni;
    const auto al = [&](const Anahtar &a) {
        // The shown list can have the same key as a chip's list; it is then watched once.
        if (yeni.count(a))
            return;
        // A watch that is still needed is moved over as it is. That keeps its loaded data and its
        // single connection; connecting again would run the handler twice for each change.
        if (auto it = listeler_.find(a); it != listeler_.end()) {
            yeni.emplace(a, std::move(it->second));
            listeler_.erase(it);
            return;
        }
        auto iz = yeniSiparislerProvider(oturum_).izle(a);
        connect(&iz.sinyal(), &SaglayiciSinyali::degisti, this, [this] {
            // The order counts: new numbers may move the shown channel, and only then is it known
            // whose choice to renew.
            yerlestir();
            secimiEsitle();
            Q_EMIT degisti();
        });
        yeni.emplace(a, std::move(iz));
    };
    for (const auto &k : kanallar())
        al(rozetAnahtari(k.first));
    if (!kanal_.isEmpty())
        al(gosterilenAnahtari());
    // Watches that were not moved into the new map are released here.
    listeler_ = std::move(yeni);
    if (!gecmis_ || gecmis_->anahtar() != gecmisKanali_) {
        gecmis_.emplace(basimGecmisiProvider(oturum_).izle(gecmisKanali_));
        connect(&gecmis_->sinyal(), &SaglayiciSinyali::degisti, this, &ElleYazdirDenetleyici::degisti);
    }
    // A list that was already loaded sends no signal for being shown, so its choice is filled in
    // here.
    secimiEsitle();
}

// Until a chip, the route or a print fixed it, the shown channel is the first with unprinted
// orders, so the choice may move as the counts arrive.
void ElleYazdirDenetleyici::yerlestir() {
    const auto k = kanallar();
    const auto icinde = [&](const QString &a) {
        return std::any_of(k.begin(), k.end(), [&](const auto &c) { return c.first == a; });
    };
    // A fixed channel holds only while the settings still contain it; otherwise the search below
    // picks another.
    if (kanalSabit_ && icinde(kanal_))
        return;
    const QString onceki = kanal_;
    QString secilen;
    for (const auto &[kod, ad] : k) {
        const auto it = listeler_.find(rozetAnahtari(kod));
        // A list that has not loaded counts as having nothing to print. With A at 0 and B at 4, B
        // is taken; if no channel has any, the current one stays if it still exists, otherwise the
        // first.
        if (it != listeler_.end() && it->second.durum().deger && it->second.durum().deger->basilmamis > 0) {
            secilen = kod;
            break;
        }
    }
    if (secilen.isEmpty())
        secilen = icinde(kanal_) ? kanal_ : (k.isEmpty() ? QString() : k.first().first);
    kanal_ = secilen;
    if (kanal_ != onceki && !listeler_.count(gosterilenAnahtari()) && yetki().gorebilir) {
        // The newly shown channel's list (with the box off it is not a chip's list).
        auto iz = yeniSiparislerProvider(oturum_).izle(gosterilenAnahtari());
        connect(&iz.sinyal(), &SaglayiciSinyali::degisti, this, [this] {
            secimiEsitle();
            Q_EMIT degisti();
        });
        // Adding to a std::map leaves its other entries in place, which is needed because this can
        // run from the signal of one of them.
        listeler_.emplace(gosterilenAnahtari(), std::move(iz));
    }
}

// A list read anew replaces the channel's choice with its printable, never printed orders.
void ElleYazdirDenetleyici::secimiEsitle() {
    const auto it = listeler_.find(gosterilenAnahtari());
    if (it == listeler_.end())
        return;
    const auto &d = it->second.durum();
    // While a read is running or has failed, the old choice is kept; an outdated value must not
    // replace it.
    if (!d.deger || d.yukleniyor || d.hata)
        return;
    const int yukleme = yeniSiparislerProvider(oturum_).yuklemeSayisi(gosterilenAnahtari());
    const QString anahtar = QString::number(!yalnizBasilmamis_) + u'|' + kanal_;
    // Each finished read sets the choice once. Later calls with the same load number return here,
    // so ticks the user changed survive a redraw. The key also holds the filter, as in "0|k1" with
    // the filter on, so switching it starts a separate count.
    if (sonYuklemeler_.value(anahtar, -1) == yukleme)
        return;
    sonYuklemeler_.insert(anahtar, yukleme);
    QSet<QString> s;
    for (const YeniSiparis &y : d.deger->basilacaklar())
        if (!borclu(y.siparisNo))
            s.insert(y.siparisNo);
    secimler_.insert(kanal_, s);
}

void ElleYazdirDenetleyici::secimiTemizleBorclu() {
    // Owed keys have the form channel, bar, order number, so the same number in another channel is
    // not touched. erase() returns the next element, which is why the step forward happens only
    // when nothing was removed.
    for (auto it = secimler_.begin(); it != secimler_.end(); ++it)
        for (auto n = it->begin(); n != it->end();)
            n = borclu_.contains(it.key() + QLatin1Char('|') + *n) ? it->erase(n) : std::next(n);
    Q_EMIT degisti();
}

// From here on the arriving counts no longer move the shown channel, as long as the settings
// contain it.
void ElleYazdirDenetleyici::kanalSec(const QString &kanal) {
    kanal_ = kanal;
    kanalSabit_ = true;
    izle();
    Q_EMIT degisti();
}

KanalRozeti ElleYazdirDenetleyici::rozet(const QString &kanal) const {
    const auto it = listeler_.find(rozetAnahtari(kanal));
    return rozetOku(it == listeler_.end() ? nullptr : &it->second.durum());
}

// Without a value the badge shows either loading or "!". With one, it keeps the number even during
// a reload. A limited list with 7 unprinted of 20 reads "7+", and its hint says "20+".
KanalRozeti ElleYazdirDenetleyici::rozetOku(const SaglayiciDurumu<YeniSiparisListesi> *okuma) {
    KanalRozeti r;
    if (!okuma)
        return r;
    const auto &d = *okuma;
    if (!d.deger) {
        r.yukleniyor = d.yukleniyor;
        if (!d.yukleniyor)
            r.metin = QStringLiteral("!");
        return r;
    }
    r.yukleniyor = false;
    const YeniSiparisListesi &l = *d.deger;
    const QString arti = l.sinirli ? QStringLiteral("+") : QString();
    r.metin = QString::number(l.basilmamis) + arti;
    r.uyari = l.basilmamis > 0;
    r.ipucu = QStringLiteral("%1 basılmamış · %2%3 yeni sipariş (%4 tanesi daha önce basıldı)")
                  .arg(l.basilmamis)
                  .arg(l.toplam)
                  .arg(arti)
                  .arg(l.basilmis);
    return r;
}

// The pointer leads into the watched state, so use it at once and do not keep it across izle() or
// a reload.
const YeniSiparisListesi *ElleYazdirDenetleyici::liste() const {
    const auto it = listeler_.find(gosterilenAnahtari());
    if (it == listeler_.end() || !it->second.durum().deger)
        return nullptr;
    return &*it->second.durum().deger;
}

bool ElleYazdirDenetleyici::listeYukleniyor() const {
    const auto it = listeler_.find(gosterilenAnahtari());
    return it != listeler_.end() && it->second.durum().yukleniyor;
}

QString ElleYazdirDenetleyici::listeHatasi() const {
    const auto it = listeler_.find(gosterilenAnahtari());
    if (it == listeler_.end() || it->second.durum().yukleniyor || !it->second.durum().hata)
        return {};
    return baskiHataMetni(it->second.durum().hata);
}

bool ElleYazdirDenetleyici::herhangiYukleniyor() const {
    return std::any_of(listeler_.begin(), listeler_.end(),
                       [](const auto &p) { return p.second.durum().yukleniyor; });
}

void ElleYazdirDenetleyici::aramaAyarla(const QString &metin) {
    if (arama_ == metin)
        return;
    arama_ = metin;
    Q_EMIT degisti();
}

void ElleYazdirDenetleyici::yalnizBasilmamisAyarla(bool acik) {
    if (yalnizBasilmamis_ == acik)
        return;
    yalnizBasilmamis_ = acik;
    izle();
    Q_EMIT degisti();
}

// Applies the unprinted filter and the search to the loaded list. The search ignores case and
// matches any part of the order number or the recipient.
QList<YeniSiparis> ElleYazdirDenetleyici::gorunenler() const {
    QList<YeniSiparis> l;
    const YeniSiparisListesi *liste_ = liste();
    if (!liste_)
        return l;
    const QString ara = arama_.trimmed().toLower();
    for (const YeniSiparis &y : liste_->ogeler) {
        if (yalnizBasilmamis_ && y.basim)
            continue;
        if (!ara.isEmpty() && !y.siparisNo.toLower().contains(ara) && !y.alici.toLower().contains(ara))
            continue;
        l << y;
    }
    return l;
}

bool ElleYazdirDenetleyici::secili(const QString &no) const {
    return secimler_.value(kanal_).contains(no);
}

void ElleYazdirDenetleyici::secimDegistir(const QString &no) {
    QSet<QString> &s = secimler_[kanal_];
    // remove() returns false if the number was not chosen, which makes this a toggle.
    if (!s.remove(no))
        s.insert(no);
    Q_EMIT degisti();
}

void ElleYazdirDenetleyici::basilmamislariSec() {
    QSet<QString> s;
    if (const YeniSiparisListesi *l = liste())
        for (const YeniSiparis &y : l->basilacaklar())
            if (!borclu(y.siparisNo))
                s.insert(y.siparisNo);
    secimler_.insert(kanal_, s);
    Q_EMIT degisti();
}

void ElleYazdirDenetleyici::secimiTemizle() {
    secimler_.insert(kanal_, {});
    Q_EMIT degisti();
}

// Only orders that are chosen, visible and have takipVar set count. With 5 chosen and a search
// that shows 2 of them, at most 2 are returned; the others stay chosen and come back when the
// search is cleared.
QList<QString> ElleYazdirDenetleyici::seciliNolar() const {
    QList<QString> l;
    for (const YeniSiparis &y : gorunenler())
        if (y.takipVar && secili(y.siparisNo))
            l << y.siparisNo;
    return l;
}

// Uses the same conditions as seciliNolar(), so it is never larger than that list. With the
// unprinted filter on it is 0, because gorunenler() leaves printed orders out.
int ElleYazdirDenetleyici::seciliOncedenBasilan() const {
    int n = 0;
    for (const YeniSiparis &y : gorunenler())
        if (y.takipVar && y.basim && secili(y.siparisNo))
            ++n;
    return n;
}

void ElleYazdirDenetleyici::listeyiYenile() {
    yeniSiparislerProvider(oturum_).yenile(gosterilenAnahtari());
}

void ElleYazdirDenetleyici::gecmisKanaliSec(const QString &kanal) {
    gecmisKanali_ = kanal;
    izle();
    Q_EMIT degisti();
}

const SaglayiciDurumu<QList<BasimGecmisiSatiri>> *ElleYazdirDenetleyici::gecmis() const {
    return gecmis_ ? &gecmis_->durum() : nullptr;
}

void ElleYazdirDenetleyici::gecmisiYenile() {
    basimGecmisiProvider(oturum_).yenile(gecmisKanali_);
}

void ElleYazdirDenetleyici::hemenBasAyarla(bool acik) {
    hemenBas_ = acik;
    Q_EMIT degisti();
}

void ElleYazdirDenetleyici::mesgulAyarla(bool mesgul) {
    mesgul_ = mesgul;
    Q_EMIT degisti();
}

ElleYazdirDenetleyici::Okutma ElleYazdirDenetleyici::okutuldu(const QString &metin) {
    const QString no = metin.trimmed();
    if (no.isEmpty())
        return Okutma::bos;
    if (!yetki().basabilir)
        return Okutma::yetkiYok;
    // In immediate mode the queue is not touched; the caller gets the answer and has to start the
    // print itself.
    if (hemenBas_)
        return mesgul_ ? Okutma::mesgul : Okutma::hemenBas;
    // Tested before the limit, so scanning a queued number again with a full queue reports the
    // duplicate and not the limit.
    if (kuyruk_.contains(no))
        return Okutma::zatenVar;
    if (kuyruk_.size() >= kKuyrukSiniri)
        return Okutma::sinirda;
    kuyruk_ << no;
    Q_EMIT degisti();
    return Okutma::eklendi;
}

void ElleYazdirDenetleyici::kuyruktanCikar(const QString &no) {
    if (kuyruk_.removeAll(no))
        Q_EMIT degisti();
}

void ElleYazdirDenetleyici::kuyruguTemizle() {
    kuyruk_.clear();
    Q_EMIT degisti();
}

void ElleYazdirDenetleyici::kuyrukSonucu(const std::optional<EtiketYazdirSonucu> &sonuc) {
    if (!sonuc)
        return;
    tazele();
    // The queue is emptied only if something was printed and its record is complete; otherwise the
    // numbers stay for another try.
    if (sonuc->kayitTamam && !sonuc->basilanOgeler.isEmpty())
        kuyruguTemizle();
}

// Sums up the list's state in a short text that changes with each load or flag. After the third
// load, with a value and no error, it is "3|010".
QString ElleYazdirDenetleyici::listeImzasi() const {
    const auto it = listeler_.find(gosterilenAnahtari());
    if (it == listeler_.end())
        return QStringLiteral("-");
    const auto &d = it->second.durum();
    return QString::number(yeniSiparislerProvider(oturum_).yuklemeSayisi(gosterilenAnahtari())) + u'|' +
           QString::number(d.yukleniyor) + QString::number(bool(d.deger)) + QString::number(bool(d.hata));
}

QString ElleYazdirDenetleyici::gecmisImzasi() const {
    if (!gecmis_)
        return QStringLiteral("-");
    const auto &d = gecmis_->durum();
    return gecmisKanali_ + u'|' +
           QString::number(basimGecmisiProvider(oturum_).yuklemeSayisi(gecmisKanali_)) +
           QString::number(d.yukleniyor) + QString::number(bool(d.deger)) + QString::number(bool(d.hata));
}

// The lists are reread at once, and a second time if the reporting then gets any owed order
// through.
void ElleYazdirDenetleyici::tazele() {
    tazeleListeler();
    bildirilecekleriGonder();
}

void ElleYazdirDenetleyici::tazeleListeler() {
    yeniSiparislerProvider(oturum_).yenile();
    basimGecmisiProvider(oturum_).yenile();
}

} // namespace tarvix
