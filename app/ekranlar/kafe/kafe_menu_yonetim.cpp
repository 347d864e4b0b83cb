/*
 * Keeps the state behind menu management: the loaded menu, the open category, the filter, the
 * selection and the progress of writes. Actions copy durum_, change the copy and publish it
 * through yaz(), which emits degisti. Server calls are coroutines that note kurulum_ before
 * waiting and ask canli() afterwards, so an answer belonging to an earlier setup leaves the
 * present state alone. Single writes go through korumaliYaz, bulk runs through toplu. Afterwards
 * the menu is either loaded again with yukle() or patched in place with durumuYansit.
 */
#include "app/ekranlar/kafe/kafe_menu_yonetim.h"

#include "app/ekranlar/kafe/kafe_istemci.h"
#include "app/ekranlar/kafe/kafe_yazma_akisi.h"
#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/ekranlar/ortak/istek_yaniti.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QPointer>
#include <QTimer>

#include <algorithm>

namespace tarvix {

namespace {

// A write without a result, as kafeYaz wants one.
QCoro::Task<bool> sonucsuz(std::function<QCoro::Task<>(QString)> eylem, QString istekId) {
    // eylem is a parameter taken by value, so it lives in this coroutine's frame until the awaited
    // task ends. A failure passes through as an exception; true only means that none came.
    co_await eylem(std::move(istekId));
    co_return true;
}

// 1 << 20 is 1048576, above any position in an order list shorter than that.
constexpr qint64 kSonSira = 1 << 20; // items missing from an order list follow all listed ones

// Gives callers that must return a task one that does nothing.
QCoro::Task<> hicbiri() {
    co_return;
}

// One product's status in a bulk run, remembered once written.
QCoro::Task<> durumYaz(KafeIstemci *istemci, qint64 id, std::optional<bool> aktif, std::optional<bool> qr,
                       std::chrono::milliseconds gecikme, YazmaAkisiTemeli::Bekleme bekleme,
                       std::shared_ptr<QSet<qint64>> yazilan) {
    // Both lambdas are plain functions that return a task, not coroutines, and they capture by
    // value. The inner one is moved into sonucsuz, so nothing refers to a local that is gone once
    // the outer lambda returns.
    std::function<QCoro::Task<bool>(QString)> eylem = [istemci, id, aktif, qr](QString kimlik) {
        std::function<QCoro::Task<>(QString)> yaz = [istemci, id, aktif, qr](QString k) {
            return istemci->urunDurum(id, aktif, qr, std::move(k));
        };
        return sonucsuz(std::move(yaz), std::move(kimlik));
    };
    // Left empty: unlike fiyatYaz, a status write chooses no request id here and remembers none
    // for a later run.
    const std::optional<QString> kimlik;
    co_await kafeYaz<bool>(std::move(eylem), kimlik, gecikme, bekleme);
    // Reached only when the write did not throw, so the set holds just the products whose new
    // status may be shown.
    yazilan->insert(id);
}

} // namespace

// Either sign is enough: a product of another stock type with one recipe component counts, and so
// does one of type recete with no components yet.
bool kafeReceteli(const KafeUrun &urun) {
    return urun.stokTipi == KafeStokTipi::recete || urun.receteBilesenSayisi >= 1;
}

// ---- KafeMenuSuzgec ----

namespace {

// The search test with the search text's key made once for a whole list.
bool anahtarUyar(const QString &anahtar, const KafeUrun &urun, const QString &kategoriAdi) {
    // An empty key lets every product through, so no search means no narrowing.
    if (anahtar.isEmpty())
        return true;
    // Each field is tested alone: a search that begins in the name and ends in the category name
    // finds nothing.
    return ksAramaAnahtari(urun.ad).contains(anahtar) || ksAramaAnahtari(urun.aciklama).contains(anahtar) ||
           ksAramaAnahtari(kategoriAdi).contains(anahtar);
}

// Declared ahead because uyar() calls it before its definition; both unnamed namespace blocks are
// the same namespace within this source.
bool digerleriUyar(const KafeMenuSuzgec &s, const KafeUrun &urun);

} // namespace

bool KafeMenuSuzgec::aramaUyar(const KafeUrun &urun, const QString &kategoriAdi) const {
    return anahtarUyar(ksAramaAnahtari(arama), urun, kategoriAdi);
}

// Makes the search key anew on each call. For a whole list gorunenler() applies the same tests
// with one key.
bool KafeMenuSuzgec::uyar(const KafeUrun &urun, const QString &kategoriAdi) const {
    return aramaUyar(urun, kategoriAdi) && digerleriUyar(*this, urun);
}

namespace {

// Every part of the filter other than the search text. The parts are joined with "and", and a part
// left at tumu, false or empty excludes nothing.
bool digerleriUyar(const KafeMenuSuzgec &s, const KafeUrun &urun) {
    const KafeMenuDurumSuzgeci durum = s.durum;
    const KafeMenuQrSuzgeci qr = s.qr;
    const bool gorselsiz = s.gorselsiz, receteli = s.receteli;
    const std::optional<KafeIstasyon> &istasyon = s.istasyon;
    if ((durum == KafeMenuDurumSuzgeci::aktif && !urun.aktif) ||
        (durum == KafeMenuDurumSuzgeci::pasif && urun.aktif))
        return false;
    if ((qr == KafeMenuQrSuzgeci::qrda && !urun.qrGoster) ||
        (qr == KafeMenuQrSuzgeci::qrDisi && urun.qrGoster))
        return false;
    // The flag works one way: set, it keeps only products without a picture; unset, it does not
    // ask for one.
    if (gorselsiz && !urun.gorsel.isEmpty())
        return false;
    if (receteli && !kafeReceteli(urun))
        return false;
    return !istasyon || urun.istasyon == *istasyon;
}

} // namespace

// Search text made only of spaces counts as empty here, so it alone does not make the filter
// active.
bool KafeMenuSuzgec::bos() const {
    return arama.trimmed().isEmpty() && durum == KafeMenuDurumSuzgeci::tumu &&
           qr == KafeMenuQrSuzgeci::tumu && !gorselsiz && !receteli && !istasyon;
}

// ---- KafeMenuYonetimDurumu ----

QList<KafeUrun> KafeMenuYonetimDurumu::urunler() const {
    // Before the first successful load there is no menu, and the list is empty rather than an
    // error. The filter is not applied here; gorunenler() does that.
    return menu ? menu->kategorideki(kategoriId) : QList<KafeUrun>{};
}

// Empty when no menu is loaded or the product's category is not in it, so a search can then match
// only the name or the description.
QString KafeMenuYonetimDurumu::kategoriAdi(const KafeUrun &urun) const {
    if (menu)
        if (const std::optional<KafeKategori> k = menu->kategori(urun.kategoriId))
            return k->ad;
    return {};
}

// The products of the open category that pass the filter, in the order urunler() gives. The plain
// field tests run first, so the category lookup and the text keys are made only for products that
// are still candidates.
QList<KafeUrun> KafeMenuYonetimDurumu::gorunenler() const {
    QList<KafeUrun> l;
    const QString anahtar = ksAramaAnahtari(suzgec.arama);
    for (const KafeUrun &u : urunler())
        if (digerleriUyar(suzgec, u) && anahtarUyar(anahtar, u, kategoriAdi(u)))
            l << u;
    return l;
}

// Goes through the whole menu, not the open category or the filtered view. The result follows the
// menu's order, and a selected id without a product in the menu is left out.
QList<KafeUrun> KafeMenuYonetimDurumu::seciliUrunler() const {
    QList<KafeUrun> l;
    if (menu)
        for (const KafeUrun &u : menu->urunler)
            if (secili.contains(u.id))
                l << u;
    return l;
}

// ---- KafeMenuYonetim ----

KafeMenuYonetim::KafeMenuYonetim(Kapsayici &oturum)
    : KafeMenuYonetim(
          Ortam{.istemci = kafeIstemciProvider(oturum), .zamanlar = kafeYoklamaProvider(oturum)}) {
    // Another user or company starts from nothing; a write of the old one publishes nothing more.
    kafeOturumuIzle(oturum, this, oturum_, [this] { kur(); });
}

// kur() emits degisti here before anyone can be connected, so a new listener has to read the state
// itself once.
KafeMenuYonetim::KafeMenuYonetim(Ortam ortam, QObject *ust) : QObject(ust), ortam_(std::move(ortam)) {
    kur();
}

KafeMenuYonetim::~KafeMenuYonetim() = default;

// Starts over from an empty state. The number goes up before anything is published, so coroutines
// still waiting hold an older one. The remembered request ids are dropped as well, so none of them
// is reused after the reset.
void KafeMenuYonetim::kur() {
    ++kurulum_;
    belirsizler_.clear();
    durum_ = KafeMenuYonetimDurumu{};
    Q_EMIT degisti();
    // With ilkYukleme off the state stays empty until something calls yukle().
    if (!ortam_.ilkYukleme)
        return;
    const quint64 kurulum = kurulum_;
    QPointer<KafeMenuYonetim> ben(this);
    // The load waits for the event loop, so it never starts inside the constructor. If kur() runs
    // again before the timer fires, the earlier timer finds its number outdated and only the later
    // one loads.
    QTimer::singleShot(0, this, [ben, kurulum] {
        if (ben && ben->canli(kurulum))
            ben->yukle();
    });
}

// Stores first and emits second, so a listener that reads the state from the signal sees the new
// one. Callers hand over a complete copy of durum_; there must be no co_await between taking that
// copy and this call, or changes made during the wait would be overwritten.
void KafeMenuYonetim::yaz(KafeMenuYonetimDurumu durum) {
    durum_ = std::move(durum);
    Q_EMIT degisti();
}

// Loads the menu and fits the open category and the selection to it. A failed request is put into
// the state's hata instead of being thrown, so callers that await this must look there. The
// previous menu stays in place while loading and after a failure.
QCoro::Task<> KafeMenuYonetim::yukle() {
    QPointer<KafeMenuYonetim> ben(this);
    const quint64 kurulum = kurulum_;
    {
        KafeMenuYonetimDurumu d = durum_;
        d.yukleniyor = true;
        d.hata.reset();
        yaz(std::move(d));
    }
    QCoro::Task<IstekYaniti<KafeMenu>> gorev = yanitiBekle(ortam_.istemci.menuYonetim());
    auto [menu, hata] = co_await std::move(gorev);
    if (!ben || !ben->canli(kurulum))
        co_return;
    // Copied afresh, because the filter, the category or the selection may have changed during the
    // wait.
    KafeMenuYonetimDurumu d = durum_;
    d.yukleniyor = false;
    if (hata) {
        d.hata = KafeHata::den(hata);
        yaz(std::move(d));
        co_return;
    }
    // An open category that the new menu no longer has falls back to 0, the value for no single
    // category.
    if (d.kategoriId != 0 && !menu->kategori(d.kategoriId))
        d.kategoriId = 0;
    // Keeps only selected ids that still exist: with 3, 5 and 9 selected and a menu holding 3 and
    // 9, the selection becomes 3 and 9.
    QSet<qint64> kalan;
    for (const KafeUrun &u : menu->urunler)
        if (d.secili.contains(u.id))
            kalan.insert(u.id);
    d.secili = kalan;
    // Moved last, since the category and selection checks above still read menu.
    d.menu = std::move(menu);
    yaz(std::move(d));
}

// Runs one write with islemde set, and clears the flag on success and on failure alike. The result
// or the exception reaches the caller even when this object is gone or was set up anew, so every
// caller must check ben and canli() itself before touching members.
template <class T>
QCoro::Task<T> KafeMenuYonetim::korumaliYaz(std::function<QCoro::Task<T>(QString)> eylem,
                                            std::optional<QString> istekId) {
    QPointer<KafeMenuYonetim> ben(this);
    const quint64 kurulum = kurulum_;
    {
        KafeMenuYonetimDurumu d = durum_;
        d.islemde = true;
        yaz(std::move(d));
    }
    // Read into locals before the wait; after it the object may no longer exist.
    const std::chrono::milliseconds gecikme = ortam_.zamanlar.tekrarGecikmesi;
    const YazmaAkisiTemeli::Bekleme bekleme = ortam_.bekleme;
    QCoro::Task<IstekYaniti<T>> gorev = yanitiBekle(kafeYaz<T>(std::move(eylem), istekId, gecikme, bekleme));
    auto [sonuc, hata] = co_await std::move(gorev);
    if (ben && ben->canli(kurulum)) {
        KafeMenuYonetimDurumu d = ben->durum_;
        d.islemde = false;
        ben->yaz(std::move(d));
    }
    if (hata)
        std::rethrow_exception(hata);
    co_return std::move(*sonuc);
}

// The request id of an earlier write with this key whose outcome stayed uncertain, or nothing, in
// which case the caller makes a new id.
std::optional<QString> KafeMenuYonetim::belirsizId(const QString &anahtar) const {
    for (const BelirsizYazma &b : belirsizler_)
        if (b.anahtar == anahtar)
            return b.istekId;
    return std::nullopt;
}

// Records how a write ended. An uncertain failure keeps the key with its id, so repeating the same
// write reuses that id. Success, given as a null hata, or a definite failure forgets it, and the
// next write gets a new one.
void KafeMenuYonetim::belirsizAyarla(const QString &anahtar, const QString &istekId,
                                     const std::exception_ptr &hata) {
    // Removing matches by key or by id before anything is added, so neither can appear twice in
    // the list.
    belirsizler_.removeIf(
        [&](const BelirsizYazma &b) { return b.anahtar == anahtar || b.istekId == istekId; });
    if (hata && KafeHata::den(hata).belirsiz())
        belirsizler_.append({anahtar, istekId});
}

// Saves in steps: product, recipe, picture, reload. The product goes first because the other two
// need its id, which a new product does not have before. If that step fails the exception goes to
// the caller; a failed recipe or picture only adds a line to the returned warning, as the product
// is already stored. An empty result means there is nothing to warn about.
QCoro::Task<std::optional<QString>> KafeMenuYonetim::urunKaydet(std::optional<qint64> id,
                                                                KafeUrunTaslagi taslak) {
    QPointer<KafeMenuYonetim> ben(this);
    const quint64 kurulum = kurulum_;
    KafeIstemci *istemci = &ortam_.istemci;
    const Json govde = taslak.govde();
    // An uncertain save may have stored the product: the same body (for the same product, or for
    // a new one) goes again under that id, so the server answers it once.
    const QString anahtar =
        QStringLiteral("urun:%1:").arg(id ? QString::number(*id) : QStringLiteral("yeni")) +
        QString::fromStdString(govde.dump());
    // Chosen here rather than left to korumaliYaz, because belirsizAyarla below must record the
    // very id that was sent. The key contains the whole body, so changing any field leads to a
    // different key and a new id.
    const QString istekId = belirsizId(anahtar).value_or(ksIslemIdUret());
    std::function<QCoro::Task<KafeUrun>(QString)> urunYaz = [istemci, govde, id](QString kimlik) {
        return istemci->urunKaydet(govde, id, std::move(kimlik));
    };
    QCoro::Task<IstekYaniti<KafeUrun>> gorev =
        yanitiBekle(korumaliYaz<KafeUrun>(std::move(urunYaz), istekId));
    auto [kayitli, hata] = co_await std::move(gorev);
    if (!ben || !ben->canli(kurulum)) {
        if (hata)
            std::rethrow_exception(hata);
        co_return std::nullopt;
    }
    // Must come before the reload and the rethrow; otherwise a repeated save would not find the id
    // of the uncertain one.
    belirsizAyarla(anahtar, istekId, hata);
    if (hata) {
        // What the server holds now tells whether the uncertain save took effect.
        if (KafeHata::den(hata).belirsiz())
            co_await yukle();
        std::rethrow_exception(hata);
    }
    QStringList uyarilar;
    const qint64 kayitliId = kayitli->id;
    // Both conditions are needed: a recipe product whose draft does not ask for it keeps its
    // recipe untouched on the server. An empty recipe with the flag set is still sent, as an empty
    // list.
    if (taslak.stokTipi == KafeStokTipi::recete && taslak.receteGonder) {
        QList<Json> satirlar;
        for (const KafeReceteSatiri &s : taslak.recete)
            satirlar << s.toJson();
        // The number sent is compared with the number of rows returned: 5 sent and 3 returned
        // gives the warning "3/5 bileşen".
        const qsizetype gonderilen = satirlar.size();
        std::function<QCoro::Task<QList<Json>>(QString)> receteYaz = [istemci, kayitliId,
                                                                      satirlar](QString kimlik) {
            return istemci->receteKaydet(kayitliId, satirlar, std::move(kimlik));
        };
        QCoro::Task<IstekYaniti<QList<Json>>> receteGorevi =
            yanitiBekle(korumaliYaz<QList<Json>>(std::move(receteYaz)));
        const auto [donen, receteHatasi] = co_await std::move(receteGorevi);
        if (receteHatasi)
            uyarilar << QStringLiteral("Reçete kaydedilemedi: ") + kfHataMetni(receteHatasi);
        else if (donen->size() != gonderilen)
            uyarilar << QStringLiteral("Reçete eksik kaydedildi: %1/%2 bileşen.")
                            .arg(donen->size())
                            .arg(gonderilen);
    }
    // Checked again because the recipe step may have waited. Without the check korumaliYaz could
    // be called on a destroyed object, or the picture sent after the setup changed.
    if (taslak.gorsel && ben && ben->canli(kurulum)) {
        const QString ad = taslak.gorsel->ad;
        const QByteArray icerik = taslak.gorsel->icerik;
        std::function<QCoro::Task<QString>(QString)> gorselYaz = [istemci, kayitliId, ad,
                                                                  icerik](QString kimlik) {
            return istemci->gorselYukle(kayitliId, ad, icerik, std::move(kimlik));
        };
        QCoro::Task<IstekYaniti<QString>> gorselGorevi =
            yanitiBekle(korumaliYaz<QString>(std::move(gorselYaz)));
        const auto [gorselAdresi, gorselHatasi] = co_await std::move(gorselGorevi);
        if (gorselHatasi)
            uyarilar << QStringLiteral("Görsel yüklenemedi: ") + kfHataMetni(gorselHatasi);
    }
    // Runs with warnings too, so the list shows what was in fact stored.
    if (ben && ben->canli(kurulum))
        co_await yukle();
    if (uyarilar.isEmpty())
        co_return std::nullopt;
    co_return uyarilar.join(QLatin1Char('\n'));
}

// A failed write leaves through korumaliYaz as an exception, so the reload happens only after
// success.
QCoro::Task<> KafeMenuYonetim::kategoriKaydet(std::optional<qint64> id, Json govde) {
    QPointer<KafeMenuYonetim> ben(this);
    const quint64 kurulum = kurulum_;
    KafeIstemci *istemci = &ortam_.istemci;
    std::function<QCoro::Task<KafeKategori>(QString)> eylem = [istemci, govde, id](QString kimlik) {
        return istemci->kategoriKaydet(govde, id, std::move(kimlik));
    };
    co_await korumaliYaz<KafeKategori>(std::move(eylem));
    if (ben && ben->canli(kurulum))
        co_await yukle();
}

// Changing the category empties the selection, so a bulk action cannot include rows chosen in the
// previous one. The returned reference is to the live state and shows later changes too.
const KafeMenuYonetimDurumu &KafeMenuYonetim::kategoriSec(qint64 kategoriId) {
    KafeMenuYonetimDurumu d = durum_;
    d.kategoriId = kategoriId;
    d.secili.clear();
    yaz(std::move(d));
    return durum_;
}

// Returns a reordered copy and leaves the given menu alone. Any tur other than "kategori" orders
// the products. With ids 7, 3, 7 the places are 7 at 0 and 3 at 1, the repeated 7 being ignored;
// products 3, 5, 7, 8 become 7, 3, 5, 8. The sort has to be stable, since 5 and 8 share the place
// kSonSira and must keep their order.
KafeMenu KafeMenuYonetim::siralanmis(const KafeMenu &menu, const QString &tur, const QList<qint64> &idler) {
    QHash<qint64, qint64> yer;
    for (qsizetype i = 0; i < idler.size(); ++i)
        if (!yer.contains(idler.at(i)))
            yer.insert(idler.at(i), i);
    const auto sira = [&yer](qint64 id) {
        return yer.value(id, kSonSira);
    };
    KafeMenu m = menu;
    if (tur == u"kategori")
        std::stable_sort(
            m.kategoriler.begin(), m.kategoriler.end(),
            [&](const KafeKategori &a, const KafeKategori &b) { return sira(a.id) < sira(b.id); });
    else
        std::stable_sort(m.urunler.begin(), m.urunler.end(),
                         [&](const KafeUrun &a, const KafeUrun &b) { return sira(a.id) < sira(b.id); });
    return m;
}

// Shows the new order at once and sends it afterwards, so a dragged row does not jump back while
// waiting. After success there is no reload, as the state already holds that order.
QCoro::Task<> KafeMenuYonetim::sirala(QString tur, QList<qint64> idler) {
    QPointer<KafeMenuYonetim> ben(this);
    const quint64 kurulum = kurulum_;
    // Without a menu there is nothing to reorder on screen, but the order is still sent.
    if (durum_.menu) {
        KafeMenuYonetimDurumu d = durum_;
        d.menu = siralanmis(*durum_.menu, tur, idler);
        yaz(std::move(d));
    }
    KafeIstemci *istemci = &ortam_.istemci;
    std::function<QCoro::Task<bool>(QString)> eylem = [istemci, tur, idler](QString kimlik) {
        std::function<QCoro::Task<>(QString)> yaz = [istemci, tur, idler](QString k) {
            return istemci->sirala(tur, idler, std::move(k));
        };
        return sonucsuz(std::move(yaz), std::move(kimlik));
    };
    QCoro::Task<IstekYaniti<bool>> gorev = yanitiBekle(korumaliYaz<bool>(std::move(eylem)));
    const auto [yazildi, hata] = co_await std::move(gorev);
    if (hata) {
        // The server's order comes back before the failure is shown.
        if (ben && ben->canli(kurulum))
            co_await yukle();
        std::rethrow_exception(hata);
    }
}

QCoro::Task<> KafeMenuYonetim::kategoriSil(qint64 kategoriId) {
    QPointer<KafeMenuYonetim> ben(this);
    const quint64 kurulum = kurulum_;
    KafeIstemci *istemci = &ortam_.istemci;
    std::function<QCoro::Task<bool>(QString)> eylem = [istemci, kategoriId](QString kimlik) {
        std::function<QCoro::Task<>(QString)> yaz = [istemci, kategoriId](QString k) {
            return istemci->kategoriSil(kategoriId, std::move(k));
        };
        return sonucsuz(std::move(yaz), std::move(kimlik));
    };
    co_await korumaliYaz<bool>(std::move(eylem));
    if (!ben || !ben->canli(kurulum))
        co_return;
    // Leaves the deleted category before the reload, so it is not the open one during the wait,
    // nor afterwards if the load fails.
    if (durum_.kategoriId == kategoriId) {
        KafeMenuYonetimDurumu d = durum_;
        d.kategoriId = 0;
        yaz(std::move(d));
    }
    co_await yukle();
}

// Applies a status the server has accepted to the loaded products without fetching the menu. An
// unset aktif or qr leaves that field as it is. With no menu or no ids it returns without emitting
// degisti.
void KafeMenuYonetim::durumuYansit(const QSet<qint64> &idler, std::optional<bool> aktif,
                                   std::optional<bool> qr) {
    if (!durum_.menu || idler.isEmpty())
        return;
    KafeMenuYonetimDurumu d = durum_;
    for (KafeUrun &u : d.menu->urunler)
        if (idler.contains(u.id)) {
            if (aktif)
                u.aktif = *aktif;
            if (qr)
                u.qrGoster = *qr;
        }
    yaz(std::move(d));
}

// The screen changes only after the write succeeded; on failure the exception passes on and the
// shown status stays as it was.
QCoro::Task<> KafeMenuYonetim::urunDurum(KafeUrun urun, std::optional<bool> aktif, std::optional<bool> qr) {
    QPointer<KafeMenuYonetim> ben(this);
    const quint64 kurulum = kurulum_;
    KafeIstemci *istemci = &ortam_.istemci;
    const qint64 id = urun.id;
    std::function<QCoro::Task<bool>(QString)> eylem = [istemci, id, aktif, qr](QString kimlik) {
        std::function<QCoro::Task<>(QString)> yaz = [istemci, id, aktif, qr](QString k) {
            return istemci->urunDurum(id, aktif, qr, std::move(k));
        };
        return sonucsuz(std::move(yaz), std::move(kimlik));
    };
    co_await korumaliYaz<bool>(std::move(eylem));
    if (ben && ben->canli(kurulum))
        durumuYansit({id}, aktif, qr);
}

// The reload after a successful delete also takes the product out of the selection, since yukle()
// keeps only ids found in the menu.
QCoro::Task<> KafeMenuYonetim::urunSil(qint64 urunId) {
    QPointer<KafeMenuYonetim> ben(this);
    const quint64 kurulum = kurulum_;
    KafeIstemci *istemci = &ortam_.istemci;
    std::function<QCoro::Task<bool>(QString)> eylem = [istemci, urunId](QString kimlik) {
        std::function<QCoro::Task<>(QString)> yaz = [istemci, urunId](QString k) {
            return istemci->urunSil(urunId, std::move(k));
        };
        return sonucsuz(std::move(yaz), std::move(kimlik));
    };
    co_await korumaliYaz<bool>(std::move(eylem));
    if (ben && ben->canli(kurulum))
        co_await yukle();
}

const KafeMenuYonetimDurumu &KafeMenuYonetim::secimDegistir(qint64 urunId, bool secili) {
    KafeMenuYonetimDurumu d = durum_;
    if (secili)
        d.secili.insert(urunId);
    else
        d.secili.remove(urunId);
    yaz(std::move(d));
    return durum_;
}

// Replaces the selection instead of adding to it: only the products visible under the current
// category and filter are chosen, and earlier choices outside them are dropped.
const KafeMenuYonetimDurumu &KafeMenuYonetim::tumunuSec(bool sec) {
    KafeMenuYonetimDurumu d = durum_;
    d.secili.clear();
    if (sec)
        for (const KafeUrun &u : durum_.gorunenler())
            d.secili.insert(u.id);
    yaz(std::move(d));
    return durum_;
}

const KafeMenuYonetimDurumu &KafeMenuYonetim::secimiTemizle() {
    return tumunuSec(false);
}

// A new filter also empties the selection, so products it hides do not stay chosen unseen.
const KafeMenuYonetimDurumu &KafeMenuYonetim::suzgecle(KafeMenuSuzgec suzgec) {
    KafeMenuYonetimDurumu d = durum_;
    d.suzgec = std::move(suzgec);
    d.secili.clear();
    yaz(std::move(d));
    return durum_;
}

// Runs islem for the products one after another. A failure is noted under the product's name and
// the run goes on. The progress counts attempts: of three products with the second failing it goes
// from 0/3 to 3/3, with tamam at 2 and one line in hatalar. If the setup changes midway, the
// result covers only the products done so far.
QCoro::Task<KafeTopluSonuc> KafeMenuYonetim::toplu(QList<KafeUrun> urunler,
                                                   std::function<QCoro::Task<>(KafeUrun)> islem) {
    QPointer<KafeMenuYonetim> ben(this);
    const quint64 kurulum = kurulum_;
    const qsizetype n = urunler.size();
    {
        KafeMenuYonetimDurumu d = durum_;
        d.islemde = true;
        d.ilerleme = QStringLiteral("0/%1").arg(n);
        yaz(std::move(d));
    }
    KafeTopluSonuc sonuc;
    qsizetype yapilan = 0;
    for (const KafeUrun &u : urunler) {
        // Under another user (or after sign-out) nothing more goes out with the next token.
        if (!ben || !ben->canli(kurulum))
            co_return sonuc;
        QCoro::Task<IstekYaniti<void>> gorev = yanitiBekle(islem(u));
        const auto [hata] = co_await std::move(gorev);
        if (hata)
            sonuc.hatalar << u.ad + QStringLiteral(": ") + KafeHata::den(hata).mesaj();
        else
            ++sonuc.tamam;
        ++yapilan;
        if (ben && ben->canli(kurulum)) {
            // Taken anew for each product, so a selection made during the run survives. islemde is
            // set again because a single write running meanwhile clears it when it ends.
            KafeMenuYonetimDurumu d = ben->durum_;
            d.islemde = true;
            d.ilerleme = QStringLiteral("%1/%2").arg(yapilan).arg(n);
            ben->yaz(std::move(d));
        }
    }
    if (ben && ben->canli(kurulum)) {
        KafeMenuYonetimDurumu d = ben->durum_;
        d.islemde = false;
        d.ilerleme.clear();
        ben->yaz(std::move(d));
    }
    co_return sonuc;
}

// Writes the prices in the menu's order; ids that are not in the loaded menu are ignored.
// Afterwards the selection is emptied, even if some prices failed, and the menu is loaded again.
QCoro::Task<KafeTopluSonuc> KafeMenuYonetim::topluFiyat(QHash<qint64, double> fiyatlar) {
    QPointer<KafeMenuYonetim> ben(this);
    const quint64 kurulum = kurulum_;
    QList<KafeUrun> yazilacak;
    if (durum_.menu)
        for (const KafeUrun &u : durum_.menu->urunler)
            if (fiyatlar.contains(u.id))
                yazilacak << u;
    // The object can vanish during the run, so the task is built through ben; hicbiri() stands in
    // when it is gone.
    std::function<QCoro::Task<>(KafeUrun)> islem = [ben, fiyatlar](KafeUrun u) {
        return ben ? ben->fiyatYaz(u.id, fiyatlar.value(u.id)) : hicbiri();
    };
    KafeTopluSonuc sonuc = co_await toplu(std::move(yazilacak), std::move(islem));
    if (!ben || !ben->canli(kurulum))
        co_return sonuc;
    KafeMenuYonetimDurumu d = durum_;
    d.secili.clear();
    yaz(std::move(d));
    co_await yukle();
    co_return sonuc;
}

// Calls kafeYaz directly rather than korumaliYaz, which would switch islemde off after each
// product while toplu is still running. The body holds only the price.
QCoro::Task<> KafeMenuYonetim::fiyatYaz(qint64 urunId, double fiyat) {
    QPointer<KafeMenuYonetim> ben(this);
    const quint64 kurulum = kurulum_;
    KafeIstemci *istemci = &ortam_.istemci;
    Json govde = Json::object();
    govde["fiyat"] = fiyat;
    // Each product under its own id; the same price after an uncertain answer goes again under it.
    const QString anahtar = QStringLiteral("fiyat:%1:").arg(urunId) + QString::fromStdString(govde.dump());
    const QString istekId = belirsizId(anahtar).value_or(ksIslemIdUret());
    std::function<QCoro::Task<KafeUrun>(QString)> eylem = [istemci, govde, urunId](QString kimlik) {
        return istemci->urunKaydet(govde, urunId, std::move(kimlik));
    };
    const std::optional<QString> kimlik = istekId;
    const std::chrono::milliseconds gecikme = ortam_.zamanlar.tekrarGecikmesi;
    const YazmaAkisiTemeli::Bekleme bekleme = ortam_.bekleme;
    QCoro::Task<IstekYaniti<KafeUrun>> gorev =
        yanitiBekle(kafeYaz<KafeUrun>(std::move(eylem), kimlik, gecikme, bekleme));
    const auto [kayitli, hata] = co_await std::move(gorev);
    // Done before the rethrow, so an uncertain price keeps its id for the next run.
    if (ben && ben->canli(kurulum))
        ben->belirsizAyarla(anahtar, istekId, hata);
    if (hata)
        std::rethrow_exception(hata);
}

// Sends only products that would change: switching aktif off skips those already inactive, and
// they count neither as done nor as failed. With neither value given nothing is sent.
QCoro::Task<KafeTopluSonuc> KafeMenuYonetim::topluDurum(QList<KafeUrun> urunler, std::optional<bool> aktif,
                                                        std::optional<bool> qr) {
    QPointer<KafeMenuYonetim> ben(this);
    const quint64 kurulum = kurulum_;
    QList<KafeUrun> yazilacak;
    for (const KafeUrun &u : urunler)
        if ((aktif && *aktif != u.aktif) || (qr && *qr != u.qrGoster))
            yazilacak << u;
    KafeIstemci *istemci = &ortam_.istemci;
    const std::chrono::milliseconds gecikme = ortam_.zamanlar.tekrarGecikmesi;
    const YazmaAkisiTemeli::Bekleme bekleme = ortam_.bekleme;
    // Shared between this coroutine and the single writes, so the set exists as long as either of
    // them uses it.
    auto yazilan = std::make_shared<QSet<qint64>>();
    std::function<QCoro::Task<>(KafeUrun)> islem = [istemci, aktif, qr, gecikme, bekleme,
                                                    yazilan](KafeUrun u) {
        return durumYaz(istemci, u.id, aktif, qr, gecikme, bekleme, yazilan);
    };
    KafeTopluSonuc sonuc = co_await toplu(std::move(yazilacak), std::move(islem));
    if (!ben || !ben->canli(kurulum))
        co_return sonuc;
    // Only the written products take the new status; failed ones keep showing the old one.
    durumuYansit(*yazilan, aktif, qr);
    // Copied after durumuYansit, which replaced durum_; an earlier copy would bring the old
    // statuses back.
    KafeMenuYonetimDurumu d = durum_;
    d.secili.clear();
    yaz(std::move(d));
    co_return sonuc;
}

KafeMenuYonetim &kafeMenuYonetimProvider(Kapsayici &oturum) {
    return oturum.al<KafeMenuYonetim>();
}

} // namespace tarvix
