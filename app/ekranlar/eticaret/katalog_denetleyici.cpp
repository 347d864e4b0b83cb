/*
 * Holds the catalogue screen's state and runs its flows. A change in the watched provider enters
 * through katalogGeldi(), which rebuilds the tree, the parent map and the search texts, then emits
 * degisti(); the view answers by asking again for rows, brands and counts, which are computed on
 * each call from that state, the search and the closed branches. Dialog flows wait for a text and
 * pass it to sonucuGoster(), while deletes go through _sil() and _silGonder(). Both ways end a
 * successful write with yenile(), which brings the new catalogue back through the same signal.
 */
#include "app/ekranlar/eticaret/katalog_denetleyici.h"

#include "app/ekranlar/ortak/istek_yaniti.h"
#include "app/ekranlar/ortak/satir_eylemi_bildirimi.h"
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"

#include <QPointer>

namespace tarvix {

// "A\nB\nC" gives "A" and "B C". split() returns at least one part even for an empty text, so
// takeFirst() has something to take.
std::pair<QString, QString> ktBildirimMetni(const QString &metin) {
    QStringList satirlar = metin.split(u'\n');
    const QString ilk = satirlar.takeFirst();
    return {ilk, satirlar.join(u' ')};
}

KatalogDenetleyici::KatalogDenetleyici(Kapsayici &oturum, KatalogDiyaloglar diyaloglar, QObject *ust)
    : QObject(ust), oturum_(oturum), d_(std::move(diyaloglar)), izleme_(katalogProvider(oturum).izle(0)),
      silinenler_(new SatirMesgulleri(this)) {
    connect(silinenler_, &SatirMesgulleri::degisti, this, &KatalogDenetleyici::degisti);
    connect(&izleme_.sinyal(), &SaglayiciSinyali::degisti, this, &KatalogDenetleyici::katalogGeldi);
    // The rights are asked for afresh on each call, so a change of user or a new refusal only
    // needs the view to ask again. Either object may be absent from the session.
    if (AuthNotifier *auth = oturum.bul<AuthNotifier>())
        connect(auth, &AuthNotifier::degisti, this, &KatalogDenetleyici::degisti);
    if (YetkiReddi *ret = oturum.bul<YetkiReddi>())
        connect(ret, &YetkiReddi::degisti, this, &KatalogDenetleyici::degisti);
    // The watch may already hold a catalogue, and the signal tells only of later changes.
    katalogGeldi();
}

KatalogDenetleyici::~KatalogDenetleyici() = default;

void KatalogDenetleyici::katalogGeldi() {
    const auto &deger = izleme_.durum().deger;
    // Lists that share their data have the same address, so an unchanged catalogue is recognised
    // without comparing rows. The copy in katalog_ keeps the old data alive, so new data cannot
    // turn up at its address. Without a value the last catalogue stays.
    if (deger && (!katalog_ || katalog_->kategoriler.constData() != deger->kategoriler.constData() ||
                  katalog_->markalar.constData() != deger->markalar.constData() ||
                  katalog_->uyari != deger->uyari || bool(katalog_->zelpa) != bool(deger->zelpa))) {
        katalog_ = deger;
        agac_ = katalog_->agac();
        ustler_.clear();
        aramaMetinleri_.clear();
        aramaMetinleri_.reserve(katalog_->kategoriler.size());
        for (const KtKategori &k : katalog_->kategoriler) {
            // With a repeated id the first category's parent counts.
            if (!ustler_.contains(k.id))
                ustler_.insert(k.id, k.ustId);
            // One entry per category in the same order, since satirlar() pairs the two lists by
            // index. The line break keeps the end of the title and the start of the address from
            // matching as one word.
            aramaMetinleri_.append(etAramaMetni(k.baslik) + u'\n' + etAramaMetni(k.seoUrl));
        }
    }
    // Emitted even when the catalogue is the same, because the loading flag or the error may have
    // changed.
    Q_EMIT degisti();
}

bool KatalogDenetleyici::yukleniyor() const {
    return izleme_.durum().yukleniyor;
}

std::exception_ptr KatalogDenetleyici::hata() const {
    return izleme_.durum().hata;
}

void KatalogDenetleyici::yenile() {
    katalogProvider(oturum_).yenile(0);
}

bool KatalogDenetleyici::duzenleyebilir() const {
    return etDuzenleyebilir(oturum_);
}

bool KatalogDenetleyici::kategoriDuzenleyebilir() const {
    return duzenleyebilir() && katalog_ && katalog_->zelpa;
}

void KatalogDenetleyici::aramaKoy(const QString &metin) {
    arama_ = metin;
    Q_EMIT degisti();
}

void KatalogDenetleyici::degistir(qint64 id) {
    // A search shows its branches open whatever kapali_ holds, so a click would have no visible
    // effect until the search ended.
    if (!arama_.isEmpty())
        return;
    // remove() returns false when the branch was not closed, which makes this a toggle.
    if (!kapali_.remove(id))
        kapali_.insert(id);
    Q_EMIT degisti();
}

void KatalogDenetleyici::tumunuAc() {
    kapali_.clear();
    Q_EMIT degisti();
}

// The tree is keyed by parent, so leaves are not added. The closed ids outlive a reload, as
// katalogGeldi() leaves them alone.
void KatalogDenetleyici::tumunuKapat() {
    for (auto it = agac_.cbegin(); it != agac_.cend(); ++it)
        kapali_.insert(it.key());
    Q_EMIT degisti();
}

bool KatalogDenetleyici::cocuklu(qint64 id) const {
    const auto it = agac_.constFind(id);
    return it != agac_.constEnd() && !it->isEmpty();
}

// Works in two passes: the search first collects the matches and their ancestors, then the walk
// over the tree drops what is not in that set. Without a search the set stays unset, which differs
// from an empty one: a search with no match gives no rows.
QList<KtAgacSatiri> KatalogDenetleyici::satirlar() const {
    QList<KtAgacSatiri> l;
    if (!katalog_)
        return l;
    const QString q = etAramaMetni(arama_);
    std::optional<QSet<qint64>> gorunen;
    if (!q.isEmpty()) {
        gorunen.emplace();
        for (qsizetype i = 0; i < katalog_->kategoriler.size(); ++i) {
            if (!aramaMetinleri_[i].contains(q))
                continue;
            qint64 id = katalog_->kategoriler[i].id;
            // Climbs from the match to the root: if 7 lies under 3 and 3 has parent 0, both 7 and
            // 3 become visible. An id already in the set ends the climb, which also stops a loop
            // of parents; 50 steps are the outer bound.
            for (int n = 0; n < 50 && id != 0 && !gorunen->contains(id); ++n) {
                gorunen->insert(id);
                id = ustler_.value(id, 0);
            }
        }
    }
    ktAgacGez(agac_, [&](const KtKategori &c, int d) {
        if (gorunen && !gorunen->contains(c.id))
            return false;
        const bool cocuk = cocuklu(c.id);
        const bool acik = gorunen || !kapali_.contains(c.id);
        l.append({c, d, cocuk, acik});
        // The answer tells the walk whether to go below this row. A row at depth 29 still opens
        // its children, one at depth 30 does not.
        return cocuk && acik && d < kEnDerin;
    });
    return l;
}

// Passive categories are counted at every level, the unlinked ones only among those without
// children. Ten categories with six leaves, two of them unlinked, and one passive read "10
// kategori · 6 en alt · 2 en alt Zelpa bağsız · 1 pasif".
QString KatalogDenetleyici::altBaslik() const {
    if (!katalog_)
        return {};
    int yaprak = 0, bagsiz = 0, pasif = 0;
    for (const KtKategori &k : katalog_->kategoriler) {
        pasif += !k.durum;
        if (cocuklu(k.id))
            continue;
        ++yaprak;
        if (katalog_->zelpa) {
            const KtZelpaSatir *s = katalog_->zelpa->satir(k.id);
            // A leaf missing from the summary counts as unlinked; one marked kok does not, even
            // without a link.
            bagsiz += !s || (!s->zelpaBagli && !s->kok);
        } else {
            bagsiz += k.googleTaxonomyId < 1;
        }
    }
    QString m = QStringLiteral("%1 kategori · %2 en alt · ").arg(katalog_->kategoriler.size()).arg(yaprak);
    if (bagsiz >= 1)
        m += QStringLiteral("%1 en alt Zelpa bağsız · ").arg(bagsiz);
    return m + QStringLiteral("%1 pasif").arg(pasif);
}

QList<KtMarka> KatalogDenetleyici::gorunenMarkalar() const {
    QList<KtMarka> l;
    if (!katalog_)
        return l;
    const QString q = etAramaMetni(arama_);
    for (const KtMarka &m : katalog_->markalar)
        if (q.isEmpty() || etAramaMetni(m.baslik).contains(q))
            l.append(m);
    return l;
}

int KatalogDenetleyici::adressizMarkaSayisi() const {
    int n = 0;
    if (katalog_)
        for (const KtMarka &m : katalog_->markalar)
            n += m.seoUrl.isEmpty();
    return n;
}

// No text means the dialog closed without a write, so there is neither a reload nor a toast.
QCoro::Task<> KatalogDenetleyici::sonucuGoster(std::optional<QString> metin) {
    if (!metin)
        co_return;
    yenile();
    const auto [baslik, alt] = ktBildirimMetni(*metin);
    if (d_.bildirim)
        d_.bildirim(baslik, alt, false);
}

QCoro::Task<> KatalogDenetleyici::kategoriAc(qint64 ustId) {
    if (!katalog_ || !d_.kategoriAc)
        co_return;
    // The controller can be destroyed while the dialog is open, so it is checked before any member
    // is used again. The dialog gets a copy of the catalogue, since a reload may replace katalog_
    // meanwhile.
    QPointer<KatalogDenetleyici> ben = this;
    KtKatalog k = *katalog_;
    std::optional<QString> metin = co_await d_.kategoriAc(std::move(k), ustId);
    if (ben)
        co_await sonucuGoster(std::move(metin));
}

QCoro::Task<> KatalogDenetleyici::kategoriDuzenle(KtKategori kategori) {
    if (!katalog_ || !d_.kategoriDuzenle)
        co_return;
    QPointer<KatalogDenetleyici> ben = this;
    KtKatalog k = *katalog_;
    std::optional<QString> metin = co_await d_.kategoriDuzenle(std::move(k), kategori.id);
    if (ben)
        co_await sonucuGoster(std::move(metin));
}

QCoro::Task<> KatalogDenetleyici::markaPenceresi(std::optional<KtMarka> marka) {
    if (!d_.marka)
        co_return;
    QPointer<KatalogDenetleyici> ben = this;
    std::optional<QString> metin = co_await d_.marka(std::move(marka));
    if (ben)
        co_await sonucuGoster(std::move(metin));
}

QCoro::Task<> KatalogDenetleyici::kategoriSil(KtKategori kategori) {
    KatalogDiyaloglar::Onay soru{
        .baslik = QStringLiteral("\"%1\" silinsin mi?").arg(kategori.baslik),
        .dugme = QStringLiteral("Sil"),
        .maddeler = {QStringLiteral("Kategori sitenizden kalkar."),
                     QStringLiteral("Bu kategorideki ürünlerin kategori bağı boşalır; "
                                    "ürünler silinmez."),
                     QStringLiteral("Geri alınamaz.")}};
    // The prefix keeps category 4 and brand 4 apart in the one busy set; kategoriSiliniyor() has
    // to build the same key.
    QCoro::Task<> is = _sil(std::move(soru), QStringLiteral("kategori:%1").arg(kategori.id), kategori.id,
                            &KatalogIstemci::kategoriSil, QStringLiteral("Kategori silinemedi"));
    co_await is;
}

QCoro::Task<> KatalogDenetleyici::markaSil(KtMarka marka) {
    KatalogDiyaloglar::Onay soru{
        .baslik = QStringLiteral("\"%1\" silinsin mi?").arg(marka.baslik),
        .dugme = QStringLiteral("Sil"),
        .maddeler = {QStringLiteral("Marka sitenizden kalkar; logo ve ana sayfa görseli de silinir."),
                     QStringLiteral("Bu markadaki ürünlerin marka bağı boşalır."),
                     QStringLiteral("Geri alınamaz.")}};
    QCoro::Task<> is = _sil(std::move(soru), QStringLiteral("marka:%1").arg(marka.id), marka.id,
                            &KatalogIstemci::markaSil, QStringLiteral("Marka silinemedi"));
    co_await is;
}

bool KatalogDenetleyici::kategoriSiliniyor(qint64 id) const {
    return silinenler_->mesgul(QStringLiteral("kategori:%1").arg(id));
}

bool KatalogDenetleyici::markaSiliniyor(qint64 id) const {
    return silinenler_->mesgul(QStringLiteral("marka:%1").arg(id));
}

QCoro::Task<> KatalogDenetleyici::_sil(KatalogDiyaloglar::Onay soru, QString anahtar, qint64 id, Silici sil,
                                       QString hataBasligi) {
    // Without a way to ask, nothing is deleted.
    if (!d_.onay)
        co_return;
    QPointer<KatalogDenetleyici> ben = this;
    const std::function<QCoro::Task<bool>(KatalogDiyaloglar::Onay)> onay = d_.onay;
    SatirEylemiAyari a{.anahtar = std::move(anahtar),
                       .mesguller = silinenler_,
                       .sor = [onay, soru] { return onay(soru); },
                       .gonder = [ben, id, sil] { return ben->_silGonder(id, sil); },
                       .hataBasligi = std::move(hataBasligi)};
    satirBildirimleriAyarla(a, d_.bildirim);
    const SatirSonucu s = co_await satirEylemi(this, std::move(a));
    Q_UNUSED(s)
}

// Runs after the question was accepted. Each call makes a new request id.
QCoro::Task<SatirYaniti> KatalogDenetleyici::_silGonder(qint64 id, Silici sil) {
    QPointer<KatalogDenetleyici> ben = this;
    KatalogIstemci &c = katalogIstemciProvider(oturum_);
    QCoro::Task<IstekYaniti<QString>> is = yanitiBekle((c.*sil)(id, ktKimlikUret()));
    const IstekYaniti<QString> yanit = co_await std::move(is);
    SatirYaniti y;
    // With the controller gone, the default answer is returned and no member is touched.
    if (!ben)
        co_return y;
    // A refusal changed nothing on the site: only a deletion reads the catalogue again.
    if (yanit.deger) {
        yenile();
        y.sonuc = SatirSonucu::kaydedildi;
        y.mesaj = *yanit.deger;
    } else {
        y.hata = etHataMetni(yanit.hata);
    }
    co_return y;
}

} // namespace tarvix
