/*
 * Keeps the form for sending one stock card to idefix and runs the server calls around it. yukle()
 * reads the card's preparation, doldur() turns the answer into form_ and the baseline yuklenen_,
 * and ozellikYukle() follows once the category is settled. The user's choices then change form_;
 * hazirla() checks it and makes the request to confirm, which gonder() passes on to the product
 * controller. Reads can overlap, so both loaders number theirs and drop outdated answers, and
 * after a wait members are touched only if a QPointer shows that the object still exists.
 */
#include "app/ekranlar/pazaryeri/kanal/idefix_gonder_denetleyici.h"

#include "app/ekranlar/pazaryeri/kanal/idefix_urun_denetleyici.h"
#include "app/ekranlar/pazaryeri/kanal/kanal_okumasi.h"
#include "app/ekranlar/pazaryeri/kanal/kanal_yazimi.h"
#include "app/kit/dpx_sayi.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <QPointer>

namespace tarvix {

namespace {

// 190 seconds, the time the refresh of the category tree in kategoriSenkron() is given to answer.
constexpr std::chrono::milliseconds kAgacSuresi{190000};

// An empty object to refer to while there is no preparation. It is static so that callers can keep
// the reference after the call.
const Json &bos() {
    static const Json j = Json::object();
    return j;
}

} // namespace

// The product controller is borrowed and must outlive this object. The card id goes into the form
// at once because yukle() and the key of an open submission are built from it.
IdfGonderDenetleyici::IdfGonderDenetleyici(Kapsayici &oturum, IdefixUrunDenetleyici &urunler, qint64 kartId,
                                           QString ad, QObject *ust)
    : QObject(ust), oturum_(oturum), urunler_(urunler), istemci_(oturum), ad_(std::move(ad)) {
    form_.kartId = kartId;
}

bool IdfGonderDenetleyici::kategoriGerekli() const {
    return hazirlik_ && azAlan(*hazirlik_, "need_category") == Json(true);
}

// Until an answer arrives, or if its title is empty, the name given to the constructor is shown.
QString IdfGonderDenetleyici::baslik() const {
    const QString b = hazirlik_ ? azS(azAlan(azAlan(*hazirlik_, "urun"), "baslik")) : QString();
    return b.isEmpty() ? ad_ : b;
}

qint64 IdfGonderDenetleyici::stok() const {
    return hazirlik_ ? azI(azAlan(azAlan(*hazirlik_, "urun"), "stok")) : 0;
}

// The pairs are id first, name second, the reverse of form_.marka, which holds the name first.
QList<std::pair<QString, QString>> IdfGonderDenetleyici::markaSecenekleri() const {
    QList<std::pair<QString, QString>> l;
    if (hazirlik_)
        for (const Json &s : azL(azAlan(azAlan(*hazirlik_, "marka"), "secenekler")))
            l.append({azS(azAlan(s, "id")), azS(azAlan(s, "name"))});
    return l;
}

QStringList IdfGonderDenetleyici::gorselAdresleri() const {
    QStringList l;
    const Json &g = hazirlik_ ? azAlan(*hazirlik_, "gorseller") : bos();
    if (g.is_array())
        for (const Json &a : g)
            l << azS(a);
    return l;
}

std::optional<QString> IdfGonderDenetleyici::kayitliDurum() const {
    const Json &a = hazirlik_ ? azAlan(*hazirlik_, "already") : bos();
    // The second test is needed: without a preparation a is bos(), which is an object and would
    // pass the first one.
    if (!a.is_object() || !hazirlik_)
        return std::nullopt;
    return azS(azAlan(a, "status")) +
           (azAlan(a, "envanterde") == Json(true) ? QStringLiteral(" (satışta)") : QString());
}

// The open body is held by the product controller, so it is still found when the form for the same
// card is built anew.
bool IdfGonderDenetleyici::acikGonderimVar() const {
    return urunler_.acikGovde(idfGonderimAnahtari(form_.kartId)).has_value();
}

// Reads the preparation at the start and again after each choice of a category. A failure is
// reported in one of two places, depending on whether an earlier answer is there to fall back on.
QCoro::Task<> IdfGonderDenetleyici::yukle() {
    QPointer<IdfGonderDenetleyici> ben(this);
    const int no = ++yukNo_;
    yuklemeHatasi_.reset();
    formHatasi_.reset();
    form_.yukleniyor = true;
    Q_EMIT degisti();
    AzSorgu q{{QStringLiteral("stok_kart_id"), QString::number(form_.kartId)}};
    if (form_.kategori) {
        q.append({QStringLiteral("kat_id"), form_.kategori->first});
        q.append({QStringLiteral("kat_isim"), form_.kategori->second});
    }
    // The copy lives in the coroutine's frame, so the running request doesn't depend on this
    // object, which may be deleted during the wait.
    const KanalIstemci istemci = istemci_;
    QCoro::Task<KanalOkumasi> t = kanalOku(istemci, QStringLiteral("/kanal-idefix/urun/hazirla"),
                                           std::move(q), KanalIstemci::kUzunOkuma);
    KanalOkumasi okunan = co_await std::move(t);
    // ben is tested first because yukNo_ is a member. An outdated read also leaves the loading
    // flag alone: it belongs to the newer read.
    if (!ben || no != yukNo_)
        co_return;
    form_.yukleniyor = false;
    if (!okunan.veri) {
        // Without a first answer there is no form to show, so the error stands for the whole page.
        // Later the form stays usable with the old preparation, and the category that could not be
        // prepared is dropped along with its attributes and the answers given to them.
        if (!hazirlik_) {
            yuklemeHatasi_ = okunan.hata;
        } else {
            formHatasi_ = okunan.hata;
            form_.kategori.reset();
            form_.ozellikler.clear();
            form_.secilen.clear();
            form_.metinler.clear();
            form_.ozellikHatali = false;
            ozellikHatasi_.reset();
        }
        Q_EMIT degisti();
        co_return;
    }
    doldur(*okunan.veri);
    Q_EMIT degisti();
    if (form_.kategori && !kategoriGerekli()) {
        QCoro::Task<> t = ozellikYukle();
        co_await std::move(t);
    }
}

// Takes over an answer of the server. Category and preparation are renewed each time, but the
// other fields are filled once, by the first answer that doesn't ask for a category.
void IdfGonderDenetleyici::doldur(const Json &veri) {
    const bool ilk = !hazirlik_;
    hazirlik_ = veri;
    // The category the card came with; a later answer echoes the user's pick.
    const auto ilkKategori = [this, ilk] {
        // Records the baseline from the first answer alone. If that answer asked for a category
        // the baseline stays empty, so a category picked afterwards counts as a change in
        // degistirildi().
        if (ilk)
            yuklenen_.kategori = form_.kategori;
    };
    if (kategoriGerekli()) {
        form_.kategori.reset();
        form_.ozellikler.clear();
        form_.ozellikHatali = false;
        ozellikHatasi_.reset();
        ilkKategori();
        return;
    }
    const Json &urun = azAlan(veri, "urun");
    const QString katId = azS(azAlan(urun, "n11_kat_id"));
    // The server's category wins, also over one the user just picked.
    if (!katId.isEmpty())
        form_.kategori = {katId, azS(azAlan(urun, "n11_kat_isim"))};
    ilkKategori();
    // Later answers stop here; otherwise choosing a category would overwrite the price, images or
    // brand the user has edited by then.
    if (dolduruldu_)
        return;
    dolduruldu_ = true;
    const double fiyat = azD(azAlan(urun, "fiyat"));
    // The field's edit form: what the user sees is what the checks read and the body sends.
    form_.fiyat = fiyat > 0 ? dpxSayiYaz(fiyat) : QString();
    const QString kdv = azS(azAlan(urun, "kdv_oran")).trimmed();
    form_.kdv = kdv.isEmpty() ? QStringLiteral("20") : kdv;
    const Json &v = azAlan(veri, "defaults");
    const QString desi = azS(azAlan(v, "desi")), gun = azS(azAlan(v, "teslim_gun"));
    form_.desi = desi.isEmpty() ? QStringLiteral("1") : desi;
    form_.teslim = gun.isEmpty() ? QStringLiteral("1") : gun;
    form_.gorseller = gorselAdresleri().mid(0, kIdfEnCokGorsel);
    const Json &m = azAlan(veri, "marka");
    const QString markaId = azS(azAlan(m, "brand_id"));
    // The brand is preset only when the server names an id. Its name is taken from the option with
    // that id, and from the answer's "ad" if no option matches.
    if (!markaId.isEmpty()) {
        QString ad;
        for (const auto &[id, isim] : markaSecenekleri())
            if (id == markaId) {
                ad = isim;
                break;
            }
        form_.marka = {ad.isEmpty() ? azS(azAlan(m, "ad")) : ad, markaId};
    }
    // The baseline is taken after the defaults are in place, so a form filled with "20" or "1"
    // here doesn't count as edited.
    yuklenen_.fiyat = form_.fiyat;
    yuklenen_.kdv = form_.kdv;
    yuklenen_.desi = form_.desi;
    yuklenen_.teslim = form_.teslim;
    yuklenen_.gorseller = form_.gorseller;
    yuklenen_.marka = form_.marka;
}

// Tells whether the user has changed anything since loading. Fields are compared as text with the
// baseline; attributes have none, so one selected value or one text that isn't blank is enough.
bool IdfGonderDenetleyici::degistirildi() const {
    if (!hazirlik_)
        return false;
    const IdfGonderFormu &f = form_, &y = yuklenen_;
    if (f.fiyat != y.fiyat || f.kdv != y.kdv || f.desi != y.desi || f.teslim != y.teslim ||
        f.kategori != y.kategori || f.marka != y.marka || f.gorseller != y.gorseller || !f.secilen.isEmpty())
        return true;
    for (const QString &m : f.metinler)
        if (!m.trimmed().isEmpty())
            return true;
    return false;
}

// Loads the attributes of the chosen category. It has its own counter, so a new attribute read
// doesn't invalidate a running yukle(), or the other way round.
QCoro::Task<> IdfGonderDenetleyici::ozellikYukle() {
    if (!form_.kategori)
        co_return;
    QPointer<IdfGonderDenetleyici> ben(this);
    const int no = ++ozNo_;
    form_.ozellikYukleniyor = true;
    ozellikHatasi_.reset();
    form_.ozellikHatali = false;
    // Answers are stored under attribute numbers, which belong to the old list, so they are
    // emptied with it before the request goes out.
    form_.ozellikler.clear();
    form_.secilen.clear();
    form_.metinler.clear();
    Q_EMIT degisti();
    const KanalIstemci istemci = istemci_;
    AzSorgu q{{QStringLiteral("kategori_id"), form_.kategori->first}};
    QCoro::Task<KanalOkumasi> t = kanalOku(istemci, QStringLiteral("/kanal-idefix/kategori/ozellik"),
                                           std::move(q), KanalIstemci::kUzunOkuma);
    KanalOkumasi okunan = co_await std::move(t);
    if (!ben || no != ozNo_)
        co_return;
    if (okunan.veri) {
        form_.ozellikler = IdfOzellik::listeOku(*okunan.veri);
    } else {
        ozellikHatasi_ = okunan.hata;
        form_.ozellikHatali = true;
    }
    form_.ozellikYukleniyor = false;
    Q_EMIT degisti();
}

QCoro::Task<QList<Json>> IdfGonderDenetleyici::kategoriAra(QString q) {
    QPointer<IdfGonderDenetleyici> ben(this);
    const KanalIstemci istemci = istemci_;
    AzSorgu sorgu{{QStringLiteral("q"), q}};
    Json veri;
    // A failed search returns no hits and leaves agacYok_ as it was, so a network error doesn't
    // pass for a missing category tree.
    try {
        QCoro::Task<Json> t = istemci.oku(QStringLiteral("/kanal-idefix/kategori/ara"), std::move(sorgu));
        veri = co_await std::move(t);
    } catch (...) {
        co_return {};
    }
    if (!ben)
        co_return {};
    // The tree counts as missing when "toplam" is 0, not when the hit list is empty: a search
    // without hits but with "toplam" 5000 leaves the flag false.
    agacYok_ = azI(azAlan(veri, "toplam")) == 0;
    Q_EMIT degisti();
    co_return azL(azAlan(veri, "kategoriler"));
}

// Uses no member after the wait, so unlike kategoriAra() it needs no guard. A failure ends in the
// empty list at the bottom.
QCoro::Task<QList<Json>> IdfGonderDenetleyici::markaBul(QString q) {
    const KanalIstemci istemci = istemci_;
    AzSorgu sorgu{{QStringLiteral("q"), q}};
    try {
        QCoro::Task<Json> t = istemci.oku(QStringLiteral("/kanal-idefix/marka/ara"), std::move(sorgu));
        const Json veri = co_await std::move(t);
        co_return azL(azAlan(veri, "markalar"));
    } catch (...) {
    }
    co_return {};
}

// The choice is provisional: the read that follows may replace it with the server's category, or
// clear it on failure.
void IdfGonderDenetleyici::kategoriSec(const QString &id, const QString &yol) {
    form_.kategori = {id, yol};
    QCoro::Task<> t = yukle();
}

void IdfGonderDenetleyici::markaSec(const QString &ad, const QString &id) {
    form_.marka = {ad, id};
    Q_EMIT degisti();
}

void IdfGonderDenetleyici::gorselDokun(const QString &adres) {
    form_.gorseller = idfGorselDokun(form_.gorseller, adres);
    Q_EMIT degisti();
}

// An empty choice removes the entry instead of storing a blank, so degistirildi() sees the
// attribute as untouched again.
void IdfGonderDenetleyici::degerSec(int ozellik, std::optional<int> deger) {
    if (deger)
        form_.secilen.insert(ozellik, *deger);
    else
        form_.secilen.remove(ozellik);
    Q_EMIT degisti();
}

// Unlike degerSec() this emits nothing, so listeners are not made to redraw at each keystroke.
void IdfGonderDenetleyici::metinYaz(int ozellik, const QString &metin) {
    form_.metinler.insert(ozellik, metin);
}

QCoro::Task<KanalYazimSonucu> IdfGonderDenetleyici::kategoriSenkron() {
    // A second call during a refresh sends nothing and returns a failure without text.
    if (agacYenileniyor_)
        co_return KanalYazimSonucu{KanalSonuc::hata, {}};
    QPointer<IdfGonderDenetleyici> ben(this);
    agacYenileniyor_ = true;
    Q_EMIT degisti();
    const QString kimlik = agacKimligi_.al(QStringLiteral("agac"));
    // An open outcome shows the failure's own text, as a refused one does.
    const KanalBelirsizMetni hataMetni = [](const std::exception_ptr &e, const QString &) {
        return kanalHataMetni(e);
    };
    KanalYazimi yazim{.yol = QStringLiteral("/kanal-idefix/kategori/senkron"),
                      .govde = Json::object(),
                      .kimlik = kimlik,
                      .alim = kAgacSuresi,
                      .tamamMetni = QStringLiteral("Kategori ağacı yenilendi."),
                      .belirsiz = hataMetni,
                      .oneri = {}};
    QCoro::Task<KanalYazimSonucu> t = kanalYaz(istemci_, std::move(yazim));
    const KanalYazimSonucu s = co_await std::move(t);
    if (!ben)
        co_return s;
    // The holder that gave out the id is told the outcome. Only success clears agacYok_, while the
    // running flag is lowered whatever the result.
    agacKimligi_.sonuc(s.sonuc);
    if (s.sonuc == KanalSonuc::tamam)
        agacYok_ = false;
    agacYenileniyor_ = false;
    Q_EMIT degisti();
    co_return s;
}

// Checks the form and returns the request with its confirmation texts, or nothing, with the reason
// in formHatasi_, when it may not be sent. It sends nothing itself; gonder() does.
std::optional<IdfYazim> IdfGonderDenetleyici::hazirla() {
    if (!hazirlik_)
        return std::nullopt;
    QString hata = idfGonderDenetle(form_);
    IdfYazim y = idfGonderYazimi(form_);
    // An open submission of this card: only the same body may go again, under its id.
    if (hata.isEmpty())
        if (const std::optional<Json> acik = urunler_.acikGovde(y.stokFiyatAnahtari);
            acik && *acik != y.govde)
            hata = kAcikVar;
    if (!hata.isEmpty()) {
        formHatasi_ = hata;
        Q_EMIT degisti();
        return std::nullopt;
    }
    formHatasi_.reset();
    y.onayBaslik = QStringLiteral("Ürün idefix'e gönderilsin mi?");
    y.onayDugme = QStringLiteral("Evet, gönder");
    y.onayMetin = azS(azAlan(azAlan(*hazirlik_, "urun"), "baslik"));
    // kayitliDurum() serves only to tell whether the card is already registered; the status is
    // passed raw, without the "(satışta)" suffix.
    y.maddeler = idfGonderMaddeleri(
        form_, stok(),
        kayitliDurum() ? std::optional(azS(azAlan(azAlan(*hazirlik_, "already"), "status"))) : std::nullopt);
    Q_EMIT degisti();
    return y;
}

// The write goes through the product controller, the same object that hazirla() asks for open
// bodies. A failure is also kept in formHatasi_; any other outcome reaches the caller through the
// result alone.
QCoro::Task<KanalYazimSonucu> IdfGonderDenetleyici::gonder(IdfYazim yazim) {
    QPointer<IdfGonderDenetleyici> ben(this);
    QCoro::Task<KanalYazimSonucu> t = urunler_.gonderimYaz(std::move(yazim));
    KanalYazimSonucu s = co_await std::move(t);
    if (!ben)
        co_return s;
    if (s.sonuc == KanalSonuc::tamam && s.metin.isEmpty())
        s.metin = QStringLiteral("Ürün idefix'e gönderildi.");
    if (s.sonuc == KanalSonuc::hata)
        formHatasi_ = s.metin;
    Q_EMIT degisti();
    co_return s;
}

} // namespace tarvix
