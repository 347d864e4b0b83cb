/*
 * Keeps the invoice list's rows, selection, cursor and preview, and loads its pages through
 * SayfaliListe. sayfalariOku records how a load is to be done, sayfalariAl reads the pages, and
 * then ilkSayfaGeldi settles the user's place after a first load, while ekle joins a later page to
 * the rows shown. Selection and preview are held by invoice id and the cursor by row index, so a
 * reload has to translate the cursor. A refresh keeps the place; a new query drops it.
 */
#include "app/ekranlar/fatura/fat_liste_denetleyici.h"

#include "app/ekranlar/fatura/fat_gezinti.h"
#include "app/ekranlar/fatura/fat_hata.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

namespace {

// The account filter's name from the rows, unless it is known.
void cariEtiketiniBul(FatListeYuklemesi &y, const QList<FatSatir> &satirlar, qint64 cariId) {
    // Without an account filter there is nothing to name, and a name found on an earlier page is
    // kept. Otherwise the first row with a name wins, whether the account matches by its own id or
    // by its linked one.
    if (cariId <= 0 || !y.cariEtiketi.isEmpty())
        return;
    for (const FatSatir &r : satirlar)
        if ((r.cari.id == cariId || r.cari.bagliId == cariId) && !r.cari.ad.isEmpty()) {
            y.cariEtiketi = r.cari.ad;
            return;
        }
}

} // namespace

FatListeDenetleyici::FatListeDenetleyici(Kapsayici &oturum, FatListeSorgusu sorgu, QObject *ust)
    : SayfaliListe(
          // The pages of a first load are as many as it asks (yeniden_); a next page is one. Read
          // when the load starts, as are the day and the retry's wait.
          [this](FatListeSorgusu s, int sayfa) {
              const int son = sayfa == 1 ? std::max(1, yeniden_) : sayfa;
              return sayfalariAl(QPointer<FatListeDenetleyici>(this), nesil(), sayfa, son, std::move(s),
                                 bekle_, bugun_);
          },
          std::move(sorgu), ust),
      oturum_(oturum), secenekIzleme_(fatSeceneklerProvider(oturum).izle(0)) {
    // A change in the options loads no page; it is only passed on, because permissions, columns
    // and the web path are worked out from them at each call.
    connect(&secenekIzleme_.sinyal(), &SaglayiciSinyali::degisti, this, &FatListeDenetleyici::degisti);
    // Every write elsewhere in the module, F5 and "Yenile" move the counter: the list reloads and
    // keeps the user's place.
    connect(&fatTazelemeProvider(oturum), &FatTazeleme::degisti, this, [this] { sayfalariOku(false, true); });
}

FatListeDenetleyici::~FatListeDenetleyici() = default;

const SaglayiciDurumu<FatSecenekler> &FatListeDenetleyici::secenekDurumu() const {
    return secenekIzleme_.durum();
}

std::optional<FatSecenekler> FatListeDenetleyici::secenekler() const {
    return secenekDurumu().deger;
}

bool FatListeDenetleyici::otomatikSutun() const {
    return secenekDurumu().deger && secenekDurumu().deger->otomatikSutun;
}

const FatSatirlar &FatListeDenetleyici::satirlar() const {
    // Returned by reference, so the empty list has to outlive the call.
    static const FatSatirlar yok;
    return sonSayfa() ? sonSayfa()->satirlar : yok;
}

const std::optional<FatToplamlar> &FatListeDenetleyici::toplamlar() const {
    static const std::optional<FatToplamlar> yok;
    return sonSayfa() ? sonSayfa()->toplamlar : yok;
}

// No error is reported while a load runs, so the last failure does not stay up during a new try.
std::exception_ptr FatListeDenetleyici::ilkSayfaHatasi() const {
    return SayfaliListe::yukleniyor() ? nullptr : SayfaliListe::yuklemeHatasi();
}

// A list answer without a page count decides at once. Otherwise the options decide by their
// version, and if they failed, only an error saying that the module is not enabled counts. While
// they are still loading the answer is false.
bool FatListeDenetleyici::sinirli() const {
    if (sayfaSayisiYok())
        return true;
    const auto &s = secenekDurumu();
    if (s.deger)
        return s.deger->surum < 1;
    return s.hata && FatHata::den(s.hata).etkinDegil();
}

FatIzinler FatListeDenetleyici::izinler() const {
    const auto &s = secenekDurumu();
    return listeIzinleri_.ya(s.deger ? s.deger->izinler : FatIzinler{});
}

FatYetki FatListeDenetleyici::yetki() const {
    return fatYetki(oturum_, izinler());
}

QString FatListeDenetleyici::webYolu() const {
    const QString yedek = QStringLiteral("/faturalar/") + sorgu().yon;
    const auto &s = secenekDurumu();
    return s.deger ? s.deger->webYolu(sorgu().yon, yedek) : yedek;
}

// A 403 on the options comes first, as it concerns the whole module. A failed page takes over the
// screen only when there are no rows, so a failed refresh leaves the old ones visible.
std::exception_ptr FatListeDenetleyici::durumKartiHatasi() const {
    const auto &s = secenekDurumu();
    if (!s.deger && s.hata && FatHata::den(s.hata).kod() == 403)
        return s.hata;
    if (const std::exception_ptr h = ilkSayfaHatasi(); h && satirlar().isEmpty())
        return h;
    return nullptr;
}

QString FatListeDenetleyici::cariEtiketi() const {
    return sorgu().cariId > 0 && sonSayfa() ? sonSayfa()->cariEtiketi : QString();
}

// Walks the rows, not the set, so the result has the order on screen.
QList<FatSatir> FatListeDenetleyici::seciliSatirlar() const {
    QList<FatSatir> l;
    for (qsizetype i = 0; i < satirlar().size(); ++i)
        if (secim_.contains(satirlar().id(i)))
            l << satirlar().at(i);
    return l;
}

// Only the id is kept; the row is looked up each time, so after a reload it is the fresh one, or
// none if it is no longer listed.
std::optional<FatSatir> FatListeDenetleyici::onizlenenSatir() const {
    const qsizetype i = onizlenen_ ? satirlar().indeks(*onizlenen_) : -1;
    if (i < 0)
        return std::nullopt;
    return satirlar().at(i);
}

void FatListeDenetleyici::onizlemeBelgesiAyarla(const FatBelge &belge) {
    onizlemeBelgesi_ = belge;
}

void FatListeDenetleyici::sayfalariOku(bool devam, bool secimiKoru) {
    // A further page leaves the fields below alone, so it is read with the same day as the first
    // load.
    if (devam) {
        dahaYukle();
        return;
    }
    // One reading of the clock for the whole load: every page and the period's label count from
    // the same day, even when midnight passes between them.
    bugun_ = QDate::currentDate();
    secimiKoru_ = secimiKoru;
    // A refresh with page 3 reached reads pages 1 to 3 again, so the rows the user scrolled to are
    // still there; a new query starts with one page.
    yeniden_ = secimiKoru ? std::max<int>(1, int(sayfa())) : 1;
    imlec_.reset();
    // The cursor is remembered by id, since new or removed invoices shift the row numbers.
    if (secimiKoru && odak_ >= 0 && odak_ < satirlar().size())
        imlec_ = satirlar().id(odak_);
    SayfaliListe::yukle(true);
}

// Works through d, not this, as the list may be destroyed during a wait. The other arguments are
// copies for the same reason.
QCoro::Task<FatListeYuklemesi> FatListeDenetleyici::sayfalariAl(QPointer<FatListeDenetleyici> d, int nesil,
                                                                int ilk, int son, FatListeSorgusu sorgu,
                                                                FatBekleme bekle, QDate bugun) {
    FatListeYuklemesi y;
    for (int p = ilk; p <= son; ++p) {
        // Each attempt asks the screen's session again: the session may have gone during a
        // retry's wait.
        std::function<QCoro::Task<FatSayfa>()> eylem = [d, sorgu, p, bugun]() -> QCoro::Task<FatSayfa> {
            if (!d)
                throw FatHata(QStringLiteral("İstek iptal edildi."), std::nullopt, ApiErrorKind::cancelled);
            return fatIstemciProvider(d->oturum_).liste(sorgu, kSayfaBoyutu, true, p, {}, bugun);
        };
        FatSayfa s = co_await fatOkumaTekrarli<FatSayfa>(std::move(eylem), bekle);
        // A newer load took over: what this one read lands nowhere.
        if (!d || d->nesil() != nesil)
            throw FatHata(QStringLiteral("İstek iptal edildi."), std::nullopt, ApiErrorKind::cancelled);
        // Counters, totals and permissions are taken from page 1 alone; a load that starts at a
        // later page leaves them empty.
        if (p == ilk && ilk == 1) {
            if (s.sayaclarVar)
                y.sayaclar = s.sayaclar;
            y.toplamlar = s.toplamlar;
            y.izinler = s.izinler;
        }
        // An invoice arriving between two reads pushes a row onto the next page, where it would
        // come a second time.
        for (const FatSatir &r : s.satirlar)
            if (!y.satirlar.icerir(r.id))
                y.satirlar.ekle(r);
        cariEtiketiniBul(y, s.satirlar, sorgu.cariId);
        y.sayfa = s.sayfa;
        y.sayfaSayisi = s.sayfaSayisi;
        y.toplam = s.toplam;
        y.sayfaSayisiYok = !s.sayfaSayisiVar;
        // The list may have become shorter: if 3 pages were asked for and only 2 remain, reading
        // stops after the second.
        if (s.sayfa >= s.sayfaSayisi)
            break;
    }
    co_return y;
}

// Totals and counters stay as the first page set them, because a later page brings none. Rows
// already shown are skipped, so ids remain unique.
void FatListeDenetleyici::ekle(FatListeYuklemesi &gosterilen, FatListeYuklemesi &&yeni) const {
    for (qsizetype i = 0; i < yeni.satirlar.size(); ++i)
        if (!gosterilen.satirlar.icerir(yeni.satirlar.id(i)))
            gosterilen.satirlar.ekle(yeni.satirlar.at(i));
    if (gosterilen.cariEtiketi.isEmpty())
        gosterilen.cariEtiketi = yeni.cariEtiketi;
    gosterilen.sayfa = yeni.sayfa;
    gosterilen.sayfaSayisi = yeni.sayfaSayisi;
    gosterilen.toplam = yeni.toplam;
    gosterilen.sayfaSayisiYok = yeni.sayfaSayisiYok;
}

void FatListeDenetleyici::ilkSayfaGeldi() {
    const FatListeYuklemesi &y = *sonSayfa();
    onizlemeBelgesi_.reset();
    if (y.sayaclar)
        sayaclar_ = *y.sayaclar;
    // An answer without permissions does not wipe those received before.
    if (!y.izinler.bos())
        listeIzinleri_ = y.izinler;
    if (secimiKoru_) {
        // Selected ids that are no longer in the list are dropped, so actions on the selection
        // cannot include unseen invoices.
        for (auto it = secim_.begin(); it != secim_.end();)
            it = y.satirlar.icerir(*it) ? std::next(it) : secim_.erase(it);
        if (onizlenen_ && !y.satirlar.icerir(*onizlenen_))
            onizlenen_.reset();
        const int yeni = imlec_ ? int(y.satirlar.indeks(*imlec_)) : -1;
        // If the cursor's invoice is gone, the row number is kept within the list: row 7 of a list
        // now 3 long becomes 2, and an empty list gives -1.
        odak_ = yeni >= 0 ? yeni : std::min(odak_, int(y.satirlar.size()) - 1);
    } else {
        secim_.clear();
        odak_ = -1;
        onizlenen_.reset();
    }
}

void FatListeDenetleyici::sorguyaGec(const FatListeSorgusu &sorgu) {
    // The same query again is ignored, so the selection and the cursor survive it.
    if (sorgu == this->sorgu())
        return;
    sorguyuKoy(sorgu);
    sayfalariOku(false, false);
}

void FatListeDenetleyici::tazele() {
    fatTazele(oturum_, true);
}

void FatListeDenetleyici::detayaGit(qint64 id) {
    fatDetayaGit(oturum_, id, sorgu().rotaya());
}

void FatListeDenetleyici::odakla(int satir, bool onizle) {
    if (satirlar().isEmpty())
        return;
    // Moving past either end stays on the last or first row; the callers rely on this and pass
    // odak_ + 1 unchecked.
    odak_ = std::clamp(satir, 0, int(satirlar().size()) - 1);
    // Once a preview is open it follows the cursor, even when the move did not ask for one.
    if (onizle || onizlenen_)
        onizlenen_ = satirlar().id(odak_);
    Q_EMIT degisti();
    // The next page is asked for before the end is reached: with 50 rows, from index 45 on.
    if (odak_ >= satirlar().size() - 5 && dahaVar())
        sayfalariOku(true);
}

void FatListeDenetleyici::secimDegistir(qint64 id, bool secili) {
    if (secili == secim_.contains(id))
        return;
    if (secili)
        secim_.insert(id);
    else
        secim_.remove(id);
    Q_EMIT degisti();
}

// Takes the rows loaded so far; those of later pages are not included.
void FatListeDenetleyici::hepsiniSec(bool secili) {
    if (secili)
        for (qsizetype i = 0; i < satirlar().size(); ++i)
            secim_.insert(satirlar().id(i));
    else
        secim_.clear();
    Q_EMIT degisti();
}

void FatListeDenetleyici::onizlemeyiKapat() {
    if (!onizlenen_)
        return;
    onizlenen_.reset();
    Q_EMIT degisti();
}

// One step per press: the first clears the selection, the next closes the preview.
void FatListeDenetleyici::esc() {
    if (!secim_.isEmpty()) {
        secim_.clear();
        Q_EMIT degisti();
        return;
    }
    onizlemeyiKapat();
}

// Returns whether the key was used. Only the arrows, handled first, act on auto-repeat; a held
// Enter or Space must not open or toggle again and again.
bool FatListeDenetleyici::tus(int tus, Qt::KeyboardModifiers d, bool tekrar) {
    const bool ctrl = d.testFlag(Qt::ControlModifier);
    if (tus == Qt::Key_Down) {
        if (satirlar().isEmpty())
            return false;
        odakla(odak_ < 0 ? 0 : odak_ + 1);
        return true;
    }
    if (tus == Qt::Key_Up) {
        if (satirlar().isEmpty())
            return false;
        odakla(std::max(0, odak_ - 1));
        return true;
    }
    if (tekrar)
        return false;
    const bool imlecte = odak_ >= 0 && odak_ < satirlar().size();
    if ((tus == Qt::Key_Return || tus == Qt::Key_Enter) && imlecte) {
        detayaGit(satirlar().id(odak_));
        return true;
    }
    if (tus == Qt::Key_Space && imlecte) {
        const qint64 id = satirlar().id(odak_);
        secimDegistir(id, !secim_.contains(id));
        return true;
    }
    if (tus == Qt::Key_A && ctrl) {
        hepsiniSec(true);
        return true;
    }
    if (tus == Qt::Key_P && ctrl && imlecte) {
        const FatSatir s = satirlar().at(odak_);
        // The key counts as used even when the row has no document to print.
        if (s.yeniBicim && (s.belge.var || s.belge.uzak))
            Q_EMIT belgeIstendi(s, QStringLiteral("pdf"), QStringLiteral("yazdir"));
        return true;
    }
    return false;
}

} // namespace tarvix
