/*
 * Runs a grid of warehouse products against marketplace columns: it filters and pages the last
 * loaded state and sends each change to the server. Reads such as sayfaSatirlari() and
 * filtreliSayisi() go through suzgec(), which keeps one filter result; the setters only store a
 * value and emit degisti(), and the next read works the rows out again. A cell's change passes
 * from a question in d_ to a form, then through hucreEylemi(), hucreYaz() and yaz() to the write
 * flow kept for that path and subject. A cell write that succeeded, or whose answer was lost, has
 * the state read again. Coroutines that use members after a wait first check a QPointer to the
 * controller.
 */
#include "app/ekranlar/eticaret/et_hata.h"
#include "app/ekranlar/eticaret/ssy_denetleyici.h"

#include "app/core/tr_bicim.h"
#include "app/core/tr_okuyucular.h"
#include "app/ekranlar/eticaret/et_ortak.h"
#include "app/ekranlar/eticaret/ssy_gonder_veri.h"
#include "app/ekranlar/eticaret/ssy_yazma.h"
#include "app/ekranlar/ortak/satir_eylemi_bildirimi.h"
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_onay.h"
#include "app/kit/dpx_sor.h"
#include "app/tarvix_shared/core/json.h"
#include "app/tarvix_shared/core/json_okuyucular.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"

#include <QWidget>

namespace tarvix {

namespace {

// The arguments come by value because this is a coroutine: its frame keeps them while the dialog
// is open, when the caller's strings may be gone.
QCoro::Task<std::optional<QString>> kitSor(QPointer<QWidget> b, QString baslik, QString metin,
                                           QString ipucu) {
    // The explanation travels inside the settings, the hint as an argument of its own; both are
    // strings, so swapping them would still compile.
    DpxSorAyari ayar{.metin = std::move(metin)};
    co_return co_await dpxSor(b, std::move(baslik), std::move(ipucu), std::move(ayar));
}

QCoro::Task<bool> kitOnay(QPointer<QWidget> b, SsyDiyaloglar::Onay o) {
    DpxOnayAyari ayar{.metin = o.metin, .maddeler = o.maddeler, .tehlike = o.tehlike};
    co_return co_await dpxOnay(b, o.baslik, o.dugme, std::move(ayar));
}

QCoro::Task<> kitHata(QPointer<QWidget> b, QString baslik, QString metin) {
    co_await dpxHata(b, std::move(baslik), std::move(metin));
}

using Onay = SsyDiyaloglar::Onay;

// The literals hold Turkish letters and signs such as ₺ and are decoded as UTF-8.
QString m(const char *metin) {
    return QString::fromUtf8(metin);
}

} // namespace

SsyDiyaloglar SsyDiyaloglar::kitten(QWidget *baglam) {
    // The widget is held weakly, as it may be destroyed while a dialog waits. The lambdas below
    // are plain functions that hand a copy of this pointer to a coroutine; were they coroutines
    // themselves, their captures would live only as long as the lambda object.
    QPointer<QWidget> b = baglam;
    SsyDiyaloglar d;
    d.sor = [b](QString baslik, QString metin, QString ipucu) {
        return kitSor(b, std::move(baslik), std::move(metin), std::move(ipucu));
    };
    d.onay = [b](Onay o) {
        return kitOnay(b, std::move(o));
    };
    d.hata = [b](QString baslik, QString metin) {
        return kitHata(b, std::move(baslik), std::move(metin));
    };
    // A notice often follows a wait, so the widget is checked first and the notice dropped when it
    // is gone. The other three hand over the pointer as it is.
    d.bildirim = [b](QString mesaj, QString alt, bool hata) {
        if (b)
            dpxBildirim(b, mesaj, {.alt = alt, .hata = hata});
    };
    // esle and gonder are not filled in here; the controller's methods of the same names return at
    // once while these are empty.
    return d;
}

// Plain spaces are dropped, so "1 250" gives 1250. Zero is a valid stock; an empty text, "-3",
// "12,5" or a number past 64 bits gives nullopt.
std::optional<qint64> ssyStokOku(const QString &metin) {
    QString s = metin.trimmed();
    s.remove(u' ');
    bool ok = false;
    const qint64 n = s.toLongLong(&ok);
    if (!ok || n < 0)
        return std::nullopt;
    return n;
}

std::optional<double> ssyFiyatOku(const QString &metin) {
    const std::optional<double> f = dpxSayiOku(metin, etTutarKurali());
    // Unlike a stock, a price of zero is refused. The negated comparison turns away a NaN as well,
    // which "*f <= 0" would let through.
    if (!f || !(*f > 0))
        return std::nullopt;
    return f;
}

SsyDenetleyici::SsyDenetleyici(Kapsayici &oturum, SsyDiyaloglar diyaloglar, QObject *ust)
    : SayfaliListe(ssyDurumProvider(oturum), 0, ust), oturum_(oturum), d_(std::move(diyaloglar)),
      mesguller_(new SatirMesgulleri(this)) {
    // Busy cells are not part of the loaded state, yet what a cell shows depends on them, so their
    // changes go out as the controller's own.
    connect(mesguller_, &SatirMesgulleri::degisti, this, &SayfaliListeTemeli::degisti);
    // First of the change's listeners: the rows of the filters of a state replaced go with it,
    // and with them the hold on its body.
    connect(this, &SayfaliListeTemeli::degisti, this, [this] {
        // Only a change of state drops the rows here. A changed search or filter leaves them, and
        // suzgec() sees the difference on its next read.
        if (suzgec_ && (!sonSayfa() || sonSayfa()->kimlik() != suzgec_->durum.kimlik()))
            suzgec_.reset();
    });
    // What duzenleyebilir() answers can change with the session, so views are told to ask again.
    if (AuthNotifier *auth = oturum.bul<AuthNotifier>())
        connect(auth, &AuthNotifier::degisti, this, &SayfaliListeTemeli::degisti);
}

SsyDenetleyici::~SsyDenetleyici() = default;

// The list's own error comes first; a failed refresh is reported only when there is none.
std::exception_ptr SsyDenetleyici::sonHata() const {
    const std::exception_ptr h = SayfaliListe::hata();
    return h ? h : yenilemeHatasi();
}

bool SsyDenetleyici::duzenleyebilir() const {
    return etDuzenleyebilir(oturum_);
}

void SsyDenetleyici::aramaKoy(const QString &metin) {
    arama_ = metin;
    // A page number of the old result means nothing in the new one, so each filter setter goes
    // back to the first page.
    sayfa_ = 0;
    Q_EMIT degisti();
}

void SsyDenetleyici::pazaryeriKoy(qint64 id) {
    pazaryeri_ = id;
    sayfa_ = 0;
    Q_EMIT degisti();
}

void SsyDenetleyici::eslemeFiltresiKoy(const QString &filtre) {
    // An empty filter is stored as "tum", the value suzgec() compares with; left empty it would
    // count as the filter for products without a link.
    eslemeFiltresi_ = filtre.isEmpty() ? QStringLiteral("tum") : filtre;
    sayfa_ = 0;
    Q_EMIT degisti();
}

void SsyDenetleyici::sayfaKoy(int sayfa) {
    // Only the lower bound is held here. The upper one depends on the filtered rows, which may
    // change later, so sayfa() applies it on reading.
    sayfa_ = std::max(0, sayfa);
    Q_EMIT degisti();
}

// The chosen marketplace counts only while the loaded state has a column for it; otherwise the
// answer is 0, meaning all columns. pazaryeri_ itself is kept, so the choice returns if the column
// does.
qint64 SsyDenetleyici::seciliPazaryeri() const {
    if (!sonSayfa() || pazaryeri_ == 0)
        return 0;
    for (const SsyPazaryeri &p : sonSayfa()->sutunlar())
        if (p.id == pazaryeri_)
            return pazaryeri_;
    return 0;
}

QList<SsyPazaryeri> SsyDenetleyici::gorunenSutunlar() const {
    if (!sonSayfa())
        return {};
    const qint64 secili = seciliPazaryeri();
    if (secili == 0)
        return sonSayfa()->sutunlar();
    QList<SsyPazaryeri> l;
    for (const SsyPazaryeri &p : sonSayfa()->sutunlar())
        if (p.id == secili)
            l.append(p);
    return l;
}

// Needs a loaded state: sonSayfa() is dereferenced unchecked, so callers test it first. The result
// is reused while the state's identity, the search, the effective marketplace and the filter are
// all unchanged; the reference holds until the next rebuild or reset.
const SsyDenetleyici::Suzgec &SsyDenetleyici::suzgec() const {
    const SsyDurum &durum = *sonSayfa();
    const qint64 pazaryeri = seciliPazaryeri();
    if (suzgec_ && suzgec_->durum.kimlik() == durum.kimlik() && suzgec_->arama == arama_ &&
        suzgec_->pazaryeri == pazaryeri && suzgec_->filtre == eslemeFiltresi_)
        return *suzgec_;
    // The rows found below are pointers into this state's product list, so the state is kept
    // beside them for as long as they are.
    Suzgec s{.durum = durum, .arama = arama_, .pazaryeri = pazaryeri, .filtre = eslemeFiltresi_};
    const QString aranan = etAramaMetni(arama_);
    const bool hepsi = eslemeFiltresi_ == u"tum";
    // With neither a search nor a filter no row list is built: satirlar stays empty and hepsi
    // tells readers to take the state's products directly. A reader that ignores the flag would
    // see an empty list.
    s.hepsi = hepsi && aranan.isEmpty();
    if (!s.hepsi) {
        const QList<SsyPazaryeri> sutunlar = gorunenSutunlar();
        const bool var = eslemeFiltresi_ == u"var";
        const QList<SsyDepoUrunu> &depo = durum.depoUrunleri();
        const QStringList &aramaMetinleri = durum.depoAramaMetinleri();
        for (qsizetype n = 0; n < depo.size(); ++n) {
            const SsyDepoUrunu &u = depo[n];
            // The search texts run parallel to the products by index. value() gives an empty text
            // past the end, which matches no search.
            if (!aranan.isEmpty() && !aramaMetinleri.value(n).contains(aranan))
                continue;
            if (!hepsi) {
                // A product counts as linked when at least one visible column has a filled cell.
                // With a marketplace chosen only that column is looked at, so a product linked
                // elsewhere counts as unlinked.
                bool eslemeli = false;
                for (const SsyPazaryeri &p : sutunlar)
                    if (durum.hucreDolu(u.id, p.id)) {
                        eslemeli = true;
                        break;
                    }
                // One comparison serves both filters. For a product without links eslemeli is
                // false: under "var" it differs from true and the row is skipped, under the other
                // filter false equals false and it stays.
                if (eslemeli != var)
                    continue;
            }
            s.satirlar.append(&u);
        }
    }
    suzgec_ = std::move(s);
    return *suzgec_;
}

// Builds a pointer for every product when nothing is filtered; filtreliSayisi() and
// sayfaSatirlari() avoid that for a count or a page. The pointers lead into the state held by
// suzgec_, so they should not be kept across a refresh.
QList<const SsyDepoUrunu *> SsyDenetleyici::filtreliSatirlar() const {
    if (!sonSayfa())
        return {};
    const Suzgec &s = suzgec();
    if (!s.hepsi)
        return s.satirlar;
    QList<const SsyDepoUrunu *> l;
    const QList<SsyDepoUrunu> &depo = s.durum.depoUrunleri();
    l.reserve(depo.size());
    for (const SsyDepoUrunu &u : depo)
        l.append(&u);
    return l;
}

qsizetype SsyDenetleyici::filtreliSayisi() const {
    if (!sonSayfa())
        return 0;
    const Suzgec &s = suzgec();
    return s.hepsi ? s.durum.depoUrunleri().size() : s.satirlar.size();
}

namespace {
int sayfaSayisiOf(qsizetype satir) {
    // Division rounded up: if a page held 50 rows, 101 rows would give 150 / 50 = 3 pages. No rows
    // give 0 pages.
    return int((satir + SsyDenetleyici::kSayfaBoyu - 1) / SsyDenetleyici::kSayfaBoyu);
}
} // namespace

int SsyDenetleyici::sayfaSayisi() const {
    return sayfaSayisiOf(filtreliSayisi());
}

int SsyDenetleyici::sayfa() const {
    const int n = sayfaSayisi();
    // A page past the end falls back to the last one: with 3 pages a stored 4 reads as 2. With no
    // pages the result is 0, not -1. sayfa_ is left as it was.
    return sayfa_ >= n ? std::max(0, n - 1) : sayfa_;
}

QList<const SsyDepoUrunu *> SsyDenetleyici::sayfaSatirlari() const {
    if (!sonSayfa())
        return {};
    const Suzgec &s = suzgec();
    // sayfa() is used rather than sayfa_, so the start stays within the rows even after the list
    // has shrunk.
    const qsizetype bas = qsizetype(sayfa()) * kSayfaBoyu;
    if (!s.hepsi)
        return s.satirlar.mid(bas, kSayfaBoyu);
    QList<const SsyDepoUrunu *> l;
    const QList<SsyDepoUrunu> &depo = s.durum.depoUrunleri();
    // Only this page's products are visited, and the end is cut to the list's size for a short
    // last page.
    for (qsizetype n = bas; n < std::min(depo.size(), bas + kSayfaBoyu); ++n)
        l.append(&depo[n]);
    return l;
}

bool SsyDenetleyici::hucreMesgul(qint64 depoUrunId, qint64 pazaryeriId) const {
    // The key is built as in hizli() and kaldir(), which mark the cell busy under it; another form
    // of key would never match.
    return mesguller_->mesgul(SsyDurum::hucreAnahtari(depoUrunId, pazaryeriId));
}

QList<YazmaAkisi<Json, EtHata> *> SsyDenetleyici::acikYazmalar() const {
    QList<YazmaAkisi<Json, EtHata> *> l;
    // Lists the flows whose outcome is still unknown. Entries are weak pointers, so a flow
    // destroyed meanwhile is passed over.
    for (const auto &a : akislar_)
        if (a && a->asama() == YazmaAsamasi::belirsiz)
            l.append(a.data());
    return l;
}

SsYazmaAkisi *SsyDenetleyici::akis(const QString &yol, const QString &sey) {
    const QString anahtar = yol + u':' + sey;
    // One flow is kept for each path and subject, so writing the same thing again meets the flow
    // in the stage it was left in. The lookup inserts a null entry on first use, and the test
    // below also replaces a flow that has since been destroyed.
    QPointer<SsYazmaAkisi> &a = akislar_[anahtar];
    if (!a) {
        a = ssyYazmaAkisi(oturum_, yol, sey, this);
        connect(a, &YazmaAkisiTemeli::degisti, this, &SsyDenetleyici::degisti);
    }
    return a;
}

// The subject tells writes on one path apart: a cell's key for price, stock and unlinking, a
// catalogue product's key for linking, "tum" for the stock sync.
QCoro::Task<SsyDenetleyici::Yazim> SsyDenetleyici::yaz(QString yol, QString sey, SsyIstemci::Form form) {
    QPointer<SsYazmaAkisi> a = akis(yol, sey);
    Json govde = ssyGovde(form);
    // The sender is built from govde before the next line moves it away; the two must stay in this
    // order.
    SsYazmaAkisi::Gonderim gonderim = ssyGonderim(&ssyIstemciProvider(oturum_), yol, govde);
    const SsYazmaSonucu s = co_await ssYaz(a, std::move(govde), std::move(gonderim));
    co_return Yazim{.tamam = s.tamam, .belirsiz = s.belirsiz, .hata = s.hata, .zarf = s.zarf};
}

namespace {
QString mesajYoksa(const Json &zarf, const char *yedek) {
    // A message that is missing or only white space gives way to the fallback.
    const QString s = crMetin(azAlan(zarf, "message")).trimmed();
    return s.isEmpty() ? QString::fromUtf8(yedek) : s;
}
} // namespace

QCoro::Task<> SsyDenetleyici::hizli(SsyDepoUrunu urun, SsyPazaryeri sutun, SsyEsleme esleme, bool fiyat) {
    QPointer<SsyDenetleyici> ben = this;
    const QString baslik = sutun.ad + (fiyat ? m(" satış fiyatı") : m(" stoğu"));
    const QString metin = urun.ad + (fiyat ? m(" · KDV dahil, ₺") : QString());
    const QString ipucu = fiyat ? m("Yeni fiyat (ör. 249,90)") : m("Yeni stok adedi");
    auto soru = d_.sor(baslik, metin, ipucu);
    const std::optional<QString> cevap = co_await std::move(soru);
    // A cancelled question ends here without a notice and with nothing sent.
    if (!ben || !cevap)
        co_return;
    SsyIstemci::Form form;
    QString yol;
    // The answer is checked before anything is sent: a text that cannot be read as a price or a
    // stock shows an error and ends the action, so the user has to start it again.
    if (fiyat) {
        const std::optional<double> f = ssyFiyatOku(*cevap);
        if (!f) {
            auto h = d_.hata(m("Geçersiz değer"), m("Geçerli bir fiyat girin."));
            co_await std::move(h);
            co_return;
        }
        form = SsyIstemci::fiyatFormu(esleme, *f);
        yol = QStringLiteral("/eticaret/ssy/fiyat");
    } else {
        const std::optional<qint64> s = ssyStokOku(*cevap);
        if (!s) {
            auto h = d_.hata(m("Geçersiz değer"), m("Stok 0 veya daha büyük bir tam sayı olmalı."));
            co_await std::move(h);
            co_return;
        }
        form = SsyIstemci::stokFormu(esleme, *s);
        yol = QStringLiteral("/eticaret/ssy/stok");
    }
    const QString anahtar = SsyDurum::hucreAnahtari(urun.id, sutun.id);
    // The empty last argument leaves the action without a confirmation step; kaldir() passes one
    // there.
    auto eylem =
        hucreEylemi(yol, anahtar, std::move(form), fiyat ? m("Fiyat güncellendi.") : m("Stok güncellendi."),
                    fiyat ? m("Fiyat gönderilemedi") : m("Stok gönderilemedi"), {});
    co_await std::move(eylem);
}

QCoro::Task<> SsyDenetleyici::kaldir(SsyDepoUrunu urun, SsyPazaryeri sutun) {
    Onay o{.baslik = m("Eşleşme kaldırılsın mı?"),
           .dugme = m("Kaldır"),
           .metin = urun.ad + m(" → ") + sutun.ad,
           .maddeler = {m("Bu hücredeki eşleme kalkar; stok bu kanala artık gönderilmez."),
                        m("Pazaryerindeki ürün silinmez.")},
           .tehlike = true};
    const QString anahtar = SsyDurum::hucreAnahtari(urun.id, sutun.id);
    SsyIstemci::Form form = SsyIstemci::kaldirFormu(urun.id, sutun.id);
    // The callback is copied out of d_ so that the question below holds the function itself and
    // does not reach through the controller.
    const std::function<QCoro::Task<bool>(Onay)> onay = d_.onay;
    // The question is handed on rather than awaited here, so it becomes part of the row action
    // that hucreEylemi() starts.
    auto eylem = hucreEylemi(QStringLiteral("/eticaret/ssy/esle-kaldir"), anahtar, std::move(form),
                             m("Eşleşme kaldırıldı."), m("Silme hatası"), [onay, o] { return onay(o); });
    co_await std::move(eylem);
}

QCoro::Task<SatirYaniti> SsyDenetleyici::hucreYaz(QString yol, QString sey, SsyIstemci::Form form,
                                                  QString yedek) {
    QPointer<SsyDenetleyici> ben = this;
    const Yazim y = co_await yaz(std::move(yol), std::move(sey), std::move(form));
    SatirYaniti r;
    // With the controller gone there is nothing to refresh, and the answer goes back with its
    // default values.
    if (!ben)
        co_return r;
    // A lost answer may have gone live: the state is read again to show what the server holds.
    if (y.tamam || y.belirsiz)
        yenile();
    // Three outcomes are kept apart: saved, unknown because the answer was lost, and refused.
    // Folding unknown into refused would tell the user nothing happened when the server may have
    // applied the change.
    r.sonuc = y.tamam      ? SatirSonucu::kaydedildi
              : y.belirsiz ? SatirSonucu::belirsiz
                           : SatirSonucu::reddedildi;
    if (y.tamam) {
        // The server's own message is preferred; yedek stands in when it is blank.
        const QString mesaj = crMetin(azAlan(y.zarf, "message")).trimmed();
        r.mesaj = mesaj.isEmpty() ? yedek : mesaj;
    }
    r.hata = y.belirsiz ? ModulHatasi::kBelirsiz : y.hata;
    co_return r;
}

QCoro::Task<> SsyDenetleyici::hucreEylemi(QString yol, QString anahtar, SsyIstemci::Form form, QString yedek,
                                          QString hataBasligi, std::function<QCoro::Task<bool>()> soru) {
    QPointer<SsyDenetleyici> ben = this;
    // The same key marks the cell busy and, in the closure below, names the write's subject.
    SatirEylemiAyari a{.anahtar = anahtar,
                       .mesguller = mesguller_,
                       .sor = std::move(soru),
                       .hataBasligi = std::move(hataBasligi)};
    a.gonder = [ben, yol, anahtar, form, yedek] {
        return ben->hucreYaz(yol, anahtar, form, yedek);
    };
    // The notices must be attached before a is moved into satirEylemi() on the next line.
    satirBildirimleriAyarla(a, d_.bildirim);
    const SatirSonucu s = co_await satirEylemi(this, std::move(a));
    // The outcome is not needed here, since hucreYaz() has already asked for the refresh and the
    // notices are set up on the action.
    Q_UNUSED(s)
}

QCoro::Task<> SsyDenetleyici::esle(SsyDepoUrunu urun, SsyPazaryeri sutun) {
    QPointer<SsyDenetleyici> ben = this;
    if (!sonSayfa() || !d_.esle)
        co_return;
    auto pencere = d_.esle(*sonSayfa(), urun, sutun);
    const std::optional<QString> sonuc = co_await std::move(pencere);
    if (!ben)
        co_return;
    // The window may have saved the link even when it was closed during the save: read again.
    yenile();
    // A window closed without a result shows no notice, though the state has been read again.
    if (sonuc)
        d_.bildirim(*sonuc, QString(), false);
}

QCoro::Task<> SsyDenetleyici::gonder(SsyDepoUrunu urun, SsyPazaryeri sutun) {
    QPointer<SsyDenetleyici> ben = this;
    const std::optional<QString> platform = sgPlatform(sutun.kod);
    // A column whose code has no platform cannot be sent to, and the action ends silently.
    if (!platform || !d_.gonder)
        co_return;
    auto pencere = d_.gonder(urun, sutun, *platform);
    const std::optional<SsyGonderimSonucu> s = co_await std::move(pencere);
    if (!ben)
        co_return;
    // Read again even when the window gave no result, before that is tested.
    yenile();
    if (!s)
        co_return;
    // The notice's second line is gathered in parts: the state of the link comes in every case,
    // the details and the note on a repeated sending only when they apply. They are joined with a
    // dot between them.
    QStringList alt;
    if (s->eslemeVar)
        alt << (s->eslemeYeni ? m("SSY eşlemesi kuruldu.") : m("SSY eşlemesi mevcut."));
    else
        alt << m(
            "SSY eşlemesi ürün pazaryerinde listelenince kurulur (gerekirse \"Pazaryerinde ürün seç\").");
    if (!s->ayrinti.isEmpty())
        alt << s->ayrinti;
    if (s->tekrar)
        alt << m("Önceki gönderimin sonucu (ürün yeniden açılmadı).");
    d_.bildirim(s->mesaj.isEmpty() ? sutun.ad + m(" gönderimi tamam.") : s->mesaj, alt.join(m(" · ")), false);
}

// Saves one link and hands the outcome to the caller: it neither reads the state again nor shows a
// notice. onerileriUygula() uses the same path and product key, so both share one flow for a
// product.
QCoro::Task<SsyKayit> SsyDenetleyici::esleKaydet(SsyKatalogUrunu aday, qint64 depoUrunId,
                                                 SsyIstemci::EsleSecenekleri secenek) {
    QPointer<SsyDenetleyici> ben = this;
    SsyIstemci::Form form = SsyIstemci::esleFormu(aday, depoUrunId, secenek);
    const Yazim y = co_await yaz(QStringLiteral("/eticaret/ssy/esle"), aday.anahtar(), std::move(form));
    if (!ben)
        co_return SsyKayit{.hata = ModulHatasi::kBelirsiz};
    if (y.tamam)
        co_return SsyKayit{.tamam = true, .mesaj = mesajYoksa(y.zarf, "Eşleşme güncellendi.")};
    co_return SsyKayit{.hata = y.belirsiz ? ModulHatasi::kBelirsiz : y.hata};
}

QCoro::Task<> SsyDenetleyici::onerileriUygula() {
    QPointer<SsyDenetleyici> ben = this;
    if (!sonSayfa())
        co_return;
    // A copy of the state is taken, since a refresh during the waits below could replace the one
    // sonSayfa() gives.
    const SsyDurum durum = *sonSayfa();
    const QList<SsyKatalogUrunu> adaylar = durum.oneriAdaylari();
    if (adaylar.isEmpty()) {
        d_.bildirim(m("Uygulanacak yeni öneri bulunamadı."), QString(), false);
        co_return;
    }
    Onay o{.baslik = QString::number(adaylar.size()) + m(" öneri kaydedilsin mi?"),
           .dugme = m("Kaydet"),
           .metin = m("Barkod/SKU eşleşmesiyle önerilen pazaryeri ürünleri depo ürünlerine bağlanır; stok "
                      "senkronu açık olur.")};
    auto soru = d_.onay(std::move(o));
    const bool evet = co_await std::move(soru);
    if (!ben || !evet)
        co_return;
    // Set only after the confirmation, so a refused question never shows the controller as
    // applying.
    uyguluyor_ = true;
    Q_EMIT degisti();
    int basarili = 0, hatali = 0;
    QString ilkHata;
    // The links are saved one after another, each awaited before the next, and a failure does not
    // stop the rest.
    for (const SsyKatalogUrunu &u : adaylar) {
        SsyIstemci::Form form = SsyIstemci::esleFormu(u, u.onerilenDepoUrunId, {});
        const QString anahtar = u.anahtar();
        const Yazim y = co_await yaz(QStringLiteral("/eticaret/ssy/esle"), anahtar, std::move(form));
        if (!ben)
            co_return;
        if (y.tamam) {
            ++basarili;
        } else {
            // The count is tested before it goes up, so only the first failure finds 0 and leaves
            // its text. An unknown outcome counts as a failure too.
            if (hatali++ == 0)
                ilkHata = y.belirsiz ? ModulHatasi::kBelirsiz : y.hata;
        }
    }
    uyguluyor_ = false;
    // One refresh for the whole run, also after failures, as some of the links may have been
    // saved.
    yenile();
    // Of five suggestions, none failed gives the plain success notice, five failed the general
    // error, and two failed "3 ürün kaydedildi, 2 öneri kaydedilemedi." with the first error below
    // it.
    if (hatali == 0)
        d_.bildirim(QString::number(basarili) + m(" ürün barkod/SKU önerisi ile kaydedildi."), QString(),
                    false);
    else if (basarili == 0)
        d_.bildirim(m("Öneriler kaydedilemedi. Lütfen tekrar deneyin."), ilkHata, true);
    else
        d_.bildirim(QString::number(basarili) + m(" ürün kaydedildi, ") + QString::number(hatali) +
                        m(" öneri kaydedilemedi."),
                    m("İlk hata: ") + ilkHata, true);
    Q_EMIT degisti();
}

QCoro::Task<> SsyDenetleyici::stokSenkron() {
    QPointer<SsyDenetleyici> ben = this;
    Onay o{
        .baslik = m("Stoklar senkronize edilsin mi?"),
        .dugme = m("Başlat"),
        .metin = QString(),
        .maddeler = {m("Önce pazaryeri ve site stokları çekilir; Trendyol, Hepsiburada ya da site okunamazsa "
                       "senkron başlamaz."),
                     m("Sonra eşleşmiş ürünlerin stoğu senaryo kuralına göre pazaryerlerine CANLI gönderilir "
                       "(n11 ve PTT AVM dahil)."),
                     m("Birkaç dakika sürebilir.")}};
    auto soru = d_.onay(std::move(o));
    const bool evet = co_await std::move(soru);
    if (!ben || !evet)
        co_return;
    senkronluyor_ = true;
    Q_EMIT degisti();
    // The sync takes no fields. Its fixed subject "tum" gives all runs one shared write flow.
    SsyIstemci::Form bos;
    const Yazim y =
        co_await yaz(QStringLiteral("/eticaret/ssy/stok-senkron"), QStringLiteral("tum"), std::move(bos));
    if (!ben)
        co_return;
    if (y.tamam) {
        // The report is put together from the answer's message and its data, and replaces the last
        // one only on success; a failed run leaves the earlier report and its time standing.
        const SsySenkronRaporu r =
            SsySenkronRaporu::json(crMetin(azAlan(y.zarf, "message")), azM(azAlan(y.zarf, "data")));
        rapor_ = r;
        raporZamani_ = QDateTime::currentDateTime();
        yenile();
        // A finished sync can still hold products that failed, and the notice is then shown as an
        // error.
        d_.bildirim(m("Senkron tamamlandı · Başarılı: ") + QString::number(r.basarili) + m(" · Hatalı: ") +
                        QString::number(r.hatali) + m(" · Atlanan: ") + QString::number(r.atlanan),
                    r.mesaj, r.hatali > 0);
    } else {
        // A refused sync leaves the shown state as it is; a lost answer may have changed stocks,
        // so the state is read again.
        if (y.belirsiz)
            yenile();
        d_.bildirim(m("Stok senkron hatası"), y.belirsiz ? ModulHatasi::kBelirsiz : y.hata, true);
    }
    // Cleared after both outcomes, with a signal of its own so that views see the end of the run.
    senkronluyor_ = false;
    Q_EMIT degisti();
}

} // namespace tarvix
