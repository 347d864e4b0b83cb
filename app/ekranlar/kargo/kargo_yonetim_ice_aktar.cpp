/*
 * Takes a price file to the server for a preview and then sends what the preview offered as the
 * import. sec() fills durum_, the reading methods derive the shown lines and the body from
 * durum_.onizleme, and aktar() sends that body through yazma_. Each change of state is announced
 * with degisti, on which the dialog body draws itself again from the flow. The window function
 * ties the two together and hands back what aktar() gave. Both coroutines test a QPointer to the
 * flow after awaiting a write step, since the dialog can be gone by then.
 */
#include "app/ekranlar/kargo/kargo_yonetim_ice_aktar.h"

#include "app/core/duz_metin.h"
#include "app/core/tema.h"
#include "app/ekranlar/kargo/kargo_yonetim_denetleyici.h"
#include "app/ekranlar/kargo/kargo_yonetim_dosya.h"
#include "app/ekranlar/kargo/kargo_yonetim_parcalari.h"
#include "app/ekranlar/ortak/api_zarf.h"
#include "app/ekranlar/ortak/az_istemci.h"
#include "app/ekranlar/ortak/istek_kimligi.h"
#include "app/ekranlar/ortak/modul_hata_kurallari.h"
#include "app/ekranlar/ortak/yazma_akisi.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_pencere.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/sarmali_duzen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include <memory>

namespace tarvix {

// The import's failures as the flow reads them: the envelope client's records and table.
class KgIceAktarHatasi : public ModulHatasi {
public:
    explicit KgIceAktarHatasi(ModulHatasi temel) : ModulHatasi(std::move(temel)) {}
    static const ModulHataKurallari &kurallar() { return AzIstemci::kurallar(); }
};

// Set to zero automatic repeats: an import goes out again when the user presses "Aktar" again. The
// request ids carry the prefix "ky-".
class KgIceAktarYazmasi : public YazmaAkisi<Json, KgIceAktarHatasi> {
public:
    explicit KgIceAktarYazmasi(QObject *ust)
        : YazmaAkisi({}, {}, YazmaAkisiAyari{.otomatikTekrar = 0, .kimlikOneki = QStringLiteral("ky-")},
                     ust) {}
};

namespace {

// A price as the desi table's cell reads the same text, so the preview shows what a cell typed
// so would hold; a number as it is.
double paraOku(const Json &v) {
    if (v.is_number())
        return v.get<double>();
    // A text the reader refuses counts as 0, so its line still appears, with a zero price. This
    // touches the preview lines alone: govde() sends the price as the preview gave it.
    return kyFiyatOku(azS(v)).value_or(0);
}

// The parameters are taken by value because the coroutine's frame must own them across the await;
// references to the caller's objects could dangle.
QCoro::Task<Json> iceAktarGonder(ModulAktarim aktarim, Json govde, QString islemId) {
    ModulIstegi istek{.yontem = QByteArrayLiteral("POST"),
                      .yol = QStringLiteral("/kargo-yonetim/ice-aktar-onayla"),
                      .govde = std::move(govde),
                      .kimlik = std::move(islemId)};
    Json zarf;
    // The failure is carried out of the handler and thrown again as KgIceAktarHatasi, the error
    // type the write flow is declared with.
    std::optional<ModulHatasi> hata;
    try {
        zarf = co_await aktarim.zarf(std::move(istek));
    } catch (const ModulHatasi &h) {
        hata = h;
    }
    if (hata)
        throw KgIceAktarHatasi(std::move(*hata));
    co_return azM(azAlan(zarf, "data"));
}

QLabel *etiket(const QString &metin, QRgb renk, int piksel = 12) {
    return kyYazi(metin, renk, piksel);
}

} // namespace

KgIceAktarAkisi::KgIceAktarAkisi(AzIstemci &istemci, QWidget *baglam, QObject *ust)
    : QObject(ust), istemci_(istemci), yazma_(new KgIceAktarYazmasi(this)), baglam_(baglam) {}

bool KgIceAktarAkisi::belirsiz() const {
    return yazma_->asama() == YazmaAsamasi::belirsiz;
}

std::optional<QString> KgIceAktarAkisi::islemId() const {
    return yazma_->islemId();
}

// The keys must come out exactly as the cells' "s" refers to them, since satirlar() finds the
// headers by them and govde() sends them beside the cells.
QList<std::pair<std::string, Json>> KgIceAktarAkisi::sutunlar() const {
    QList<std::pair<std::string, Json>> l;
    if (!durum_.onizleme)
        return l;
    const Json &s = azAlan(*durum_.onizleme, "sutunlar");
    if (s.is_array()) {
        for (size_t i = 0; i < s.size(); ++i)
            l.append({std::to_string(i), azM(s[i])});
    } else {
        // Held in a local because items() merely refers to the object, which has to live as long
        // as the loop.
        const Json nesne = azM(s);
        for (const auto &[k, v] : nesne.items())
            l.append({k, azM(v)});
    }
    return l;
}

// Built from the preview alone, so two calls on the same preview give equal bodies; sending an
// open import again under its id depends on that. All columns are included, even one whose cells
// are all "ayni".
Json KgIceAktarAkisi::govde() const {
    Json sutun = Json::object();
    for (const auto &[k, v] : sutunlar())
        sutun[k] = Json{{"baslik", azAlan(v, "baslik")}, {"kod", azAlan(v, "kod")}};
    Json hucreler = Json::array();
    if (durum_.onizleme)
        for (const Json &h : azL(azAlan(*durum_.onizleme, "hucreler")))
            if (azS(azAlan(h, "durum")) != u"ayni") {
                // The price always travels as text; a null becomes an empty string instead of
                // being left out.
                const Json &t = azAlan(h, "toplam");
                hucreler.push_back(Json{{"s", azAlan(h, "s")},
                                        {"desi", azAlan(h, "desi")},
                                        {"toplam", t.is_null() ? std::string() : azS(t).toStdString()}});
            }
    return Json{{"sutunlar", sutun}, {"hucreler", hucreler}};
}

QStringList KgIceAktarAkisi::satirlar() const {
    QStringList l;
    if (!durum_.onizleme)
        return l;
    QHash<QString, QString> basliklar;
    for (const auto &[k, v] : sutunlar())
        basliklar.insert(QString::fromStdString(k), azS(azAlan(v, "baslik")));
    for (const Json &h : azL(azAlan(*durum_.onizleme, "hucreler"))) {
        const QString durum = azS(azAlan(h, "durum"));
        if (durum == u"ayni")
            continue;
        // The limit counts lines made, so "ayni" cells use none of it. With 200 changed cells 150
        // are listed, while govde() still sends all 200.
        if (l.size() >= kGosterilen)
            break;
        const Json &eski = azAlan(h, "eski");
        // Gives a line such as "X · 5 desi: 10,00 ₺ → 12,50 ₺ (değişecek)". A null old price shows
        // as a dash, and any status but "yeni" is labelled "değişecek".
        l << basliklar.value(azS(azAlan(h, "s"))) + QStringLiteral(" · ") + azS(azAlan(h, "desi")) +
                 QStringLiteral(" desi: ") + (eski.is_null() ? QStringLiteral("—") : azPara(paraOku(eski))) +
                 QStringLiteral(" → ") + azPara(paraOku(azAlan(h, "toplam"))) + QStringLiteral(" (") +
                 (durum == u"yeni" ? QStringLiteral("yeni") : QStringLiteral("değişecek")) + u')';
    }
    return l;
}

QString KgIceAktarAkisi::yeniSutunlar() const {
    QStringList yeni;
    // Holds for a JSON true; a 1 or a text there does not mark the column as new.
    for (const auto &[k, v] : sutunlar())
        if (azAlan(v, "yeni") == true)
            yeni << azS(azAlan(v, "baslik"));
    return yeni.isEmpty() ? QString()
                          : QStringLiteral("Yeni kargo olarak eklenecek: ") + yeni.join(QStringLiteral(", "));
}

// Empty in two cases: no preview yet, or lines to show. Otherwise it tells a file without a single
// cell from one whose cells all match the table.
QString KgIceAktarAkisi::bosMetni() const {
    if (!durum_.onizleme || !satirlar().isEmpty())
        return {};
    return azL(azAlan(*durum_.onizleme, "hucreler")).isEmpty()
               ? QStringLiteral("Aktarılacak geçerli hücre bulunamadı.")
               : QStringLiteral("Tüm fiyatlar mevcut tabloyla aynı.");
}

// The target path and the callback are locals of the coroutine, so they stay alive while the
// preview call is awaited.
QCoro::Task<> KgIceAktarAkisi::sec() {
    QPointer<KgIceAktarAkisi> ben(this);
    const QString hedef = QStringLiteral("/kargo-yonetim/ice-aktar");
    const std::function<void()> bildir = [this] {
        Q_EMIT degisti();
    };
    const bool geldi = co_await kgDosyaOnizle(this, durum_, istemci_, baglam_, kSinir, hedef, bildir);
    // Returning here leaves the write flow untouched, so an import still open can be sent again
    // under its own id.
    if (!geldi)
        co_return;
    // The new preview was made against the table as the server holds it now, an open import
    // included: what it offers is a new write.
    if (yazma_->asama() == YazmaAsamasi::belirsiz) {
        // An open write has to be let go with birak(), which is awaited; a flow in any other phase
        // is simply reset. The object may be destroyed during that wait, hence the test before the
        // signal.
        auto birakma = yazma_->birak();
        co_await std::move(birakma);
        if (!ben)
            co_return;
    } else {
        yazma_->sifirla();
    }
    Q_EMIT degisti();
}

// Gives the reply's data on success and none in every other case, with the reason left in
// durum_.hata unless the call came while busy or the flow was destroyed meanwhile.
QCoro::Task<std::optional<Json>> KgIceAktarAkisi::aktar() {
    if (durum_.mesgul)
        co_return std::nullopt;
    const Json ozet = durum_.onizleme ? azM(azAlan(*durum_.onizleme, "ozet")) : Json::object();
    // The decision rests on the preview's own counts: 0 new, 0 changed and 40 equal cells is
    // refused here, before any request is made.
    if (azI(azAlan(ozet, "yeni")) + azI(azAlan(ozet, "degisen")) == 0) {
        durum_.hata = QStringLiteral("Önce aktarılacak değişiklik içeren bir dosya seçin.");
        Q_EMIT degisti();
        co_return std::nullopt;
    }
    QPointer<KgIceAktarAkisi> ben(this);
    // Set before the first suspension, so a second press returns at the top and the dialog refuses
    // to close while the request runs.
    durum_.mesgul = true;
    durum_.hata.clear();
    Q_EMIT degisti();
    // After a final outcome the flow starts over; while open, the same body keeps its id.
    yazma_->sifirla();
    const Json g = govde();
    // The lambda owns the transport and the body and does not capture this, so the request itself
    // does not depend on the flow object staying alive.
    KgIceAktarYazmasi::Gonderim gonderim = [aktarim = istemci_.aktarim(), g](QString id) {
        return iceAktarGonder(aktarim, g, std::move(id));
    };
    std::optional<Json> veri;
    // A failure can arrive in two ways: thrown, or as an empty result with the reason kept in
    // yazma_. Both are sorted out below, after the busy mark is cleared.
    std::exception_ptr hata;
    try {
        veri = co_await yazma_->yaz(g, std::move(gonderim));
    } catch (...) {
        hata = std::current_exception();
    }
    if (!ben)
        co_return std::nullopt;
    // Cleared before degisti is emitted, because the dialog's slot reads mesgul() to free its
    // buttons.
    durum_.mesgul = false;
    if (veri) {
        Q_EMIT degisti();
        co_return veri;
    }
    // An open outcome is considered first, then a thrown error, then the one the flow recorded,
    // and last the general sentence, so durum_.hata is set on each of these paths.
    const bool acik = !hata && yazma_->asama() == YazmaAsamasi::belirsiz;
    if (acik)
        durum_.hata = kBelirsiz;
    else if (hata)
        durum_.hata = kyHataMetni(hata);
    else if (yazma_->hata())
        durum_.hata = kyHataMetni(std::make_exception_ptr(*yazma_->hata()));
    else
        durum_.hata = KargoYonetimDenetleyici::kGenelHata;
    Q_EMIT degisti();
    // Emitted after degisti, so the dialog already shows the uncertain-outcome text when the host
    // starts reading its table back.
    if (acik)
        Q_EMIT belirsizKaldi();
    co_return std::nullopt;
}

namespace {

// The dialog's body, drawn again at every change of the flow.
class KgIceAktarGovdesi : public QWidget {
public:
    explicit KgIceAktarGovdesi(KgIceAktarAkisi *akis) : akis_(akis) {
        auto *d = dpxDikeyDuzen(this, 10);
        d->addWidget(
            etiket(QStringLiteral(
                       "İlk sütun Desi, diğer sütunlar kargo adları, hücreler KDV dahil fiyat. Mevcut kargo "
                       "adıyla eşleşen sütun o kargoya yazılır, eşleşmeyen yeni kargo olarak eklenir. Boş "
                       "hücre atlanır. İçe aktarılan hücreler elle girilmiş sayılır ve kilitlenir."),
                   Tema::Palet::gri600, 12));
        dosya_ =
            new DpxDugme({.etiket = QStringLiteral("Dosya seç (CSV / XLSX, en fazla 5 MB)"), .eylem = [akis] {
                              // The task is started and not awaited; its progress and result come
                              // back through degisti, which leads to ciz().
                              akis->sec();
                          }});
        dosya_->setObjectName(QStringLiteral("ky-ice-dosya"));
        ad_ = etiket(QString(), Tema::Palet::gri700, 12);
        ad_->setWordWrap(false);
        auto *satir = new QWidget;
        auto *s = dpxYatayDuzen(satir, 10);
        s->addWidget(dosya_);
        s->addWidget(ad_, 1);
        d->addWidget(satir);
        yer_ = new QVBoxLayout;
        yer_->setSpacing(8);
        d->addLayout(yer_);
        ciz();
    }

    // The file button and name are updated in place; everything under them is emptied and built
    // anew from the flow's state. Without a preview only the error line is left there.
    void ciz() {
        dosya_->setEnabled(!akis_->mesgul());
        ad_->setText(ad_->fontMetrics().elidedText(gorunenAd(akis_->dosyaAdi()), Qt::ElideMiddle, 360));
        dpxDuzeniBosalt(yer_);
        // The error line keeps its room while empty: the buttons stay where they are.
        auto *h = etiket(akis_->hata(), Tema::hata, 12);
        h->setObjectName(QStringLiteral("ky-ice-hata"));
        h->setMinimumHeight(h->fontMetrics().height());
        yer_->addWidget(h);
        if (!akis_->onizleme())
            return;
        const Json &p = *akis_->onizleme();
        const Json ozet = azM(azAlan(p, "ozet"));
        auto *rozetler = new QWidget;
        auto *r = new SarmaliDuzen(6, 6, false, rozetler);
        r->addWidget(
            kgRozet(QStringLiteral("%1 yeni hücre").arg(azI(azAlan(ozet, "yeni"))), Tema::Palet::mavi600));
        r->addWidget(
            kgRozet(QStringLiteral("%1 değişecek").arg(azI(azAlan(ozet, "degisen"))), Tema::Palet::amber600));
        r->addWidget(kgRozet(QStringLiteral("%1 aynı").arg(azI(azAlan(ozet, "ayni"))), Tema::Palet::gri400));
        // Unlike the other three badges, which also show a zero, this one appears only when there
        // are faulty cells.
        if (azI(azAlan(ozet, "hatali")) > 0)
            r->addWidget(kgRozet(QStringLiteral("%1 hatalı (atlanacak)").arg(azI(azAlan(ozet, "hatali"))),
                                 Tema::Palet::kirmizi600));
        yer_->addWidget(rozetler);
        if (const QString y = akis_->yeniSutunlar(); !y.isEmpty())
            yer_->addWidget(etiket(y, Tema::Palet::gri500, 12));
        QStringList hatalar;
        const Json &hl = azAlan(p, "hatalar");
        if (hl.is_array())
            for (const Json &h : hl)
                hatalar << azS(h);
        // The total is the preview's own "hata_sayisi", passed separately from the list rather
        // than taken from its length.
        if (!hatalar.isEmpty())
            yer_->addWidget(
                kgHataListesi(QStringLiteral("Hatalı satırlar"), hatalar, azI(azAlan(p, "hata_sayisi"))));
        if (const QString b = akis_->bosMetni(); !b.isEmpty())
            yer_->addWidget(etiket(b, Tema::Palet::gri500, 12));
        else
            yer_->addWidget(kgKaydirmali(akis_->satirlar()));
    }

private:
    KgIceAktarAkisi *akis_;
    DpxDugme *dosya_;
    QLabel *ad_;
    QVBoxLayout *yer_;
};

} // namespace

QCoro::Task<std::optional<Json>> kgIceAktarPenceresi(QWidget *baglam, AzIstemci &istemci,
                                                     std::function<void()> belirsizde) {
    QPointer<QWidget> ben(baglam);
    if (!ben)
        co_return std::nullopt;
    // Shared between this coroutine and the button's, so whichever ends last still finds it valid.
    auto sonuc = std::make_shared<std::optional<Json>>();
    auto *akis = new KgIceAktarAkisi(istemci, baglam);
    auto *govde = new KgIceAktarGovdesi(akis);
    // The button's action must be in the settings before the window exists, so it gets this empty
    // holder, filled once the window is made.
    auto pencere = std::make_shared<QPointer<DpxPencere>>();
    DpxPencere::Ayar a;
    a.baslik = QStringLiteral("Desi fiyatlarını içe aktar");
    a.govde = govde;
    a.enFazlaGenislik = 720;
    a.birincilEtiket = QStringLiteral("Aktar");
    a.mesgulEtiket = QStringLiteral("İşleniyor");
    a.birincilEylem = [akis, sonuc, pencere] {
        // This lambda captures nothing on purpose: it is a temporary, and its captures would be
        // gone after the first suspension. Parameters are copied into the coroutine's frame
        // instead.
        [](QPointer<KgIceAktarAkisi> akis, std::shared_ptr<std::optional<Json>> sonuc,
           std::shared_ptr<QPointer<DpxPencere>> pencere) -> QCoro::Task<> {
            if (!akis)
                co_return;
            const std::optional<Json> veri = co_await akis->aktar();
            // The window may have been destroyed while the import ran. The result is stored before
            // closing, since it is read as soon as the dialog's await ends.
            if (veri && *pencere) {
                *sonuc = veri;
                dpxDiyalogKapat(*pencere, true);
            }
        }(akis, sonuc, pencere);
    };
    auto *p = new DpxPencere(a);
    *pencere = p;
    // From here the flow belongs to the window and is destroyed with it, not with baglam.
    akis->setParent(p);
    if (belirsizde)
        QObject::connect(akis, &KgIceAktarAkisi::belirsizKaldi, p, belirsizde);
    QObject::connect(akis, &KgIceAktarAkisi::degisti, p, [p, govde, akis] {
        p->mesgulAyarla(akis->mesgul());
        govde->ciz();
    });
    DpxDiyalogAyari da;
    da.disariTiklaKapatir = false;
    // Closing is refused while a preview or import is running; if the flow is already gone,
    // nothing holds the window open.
    da.kapatmaIzni = [akis = QPointer<KgIceAktarAkisi>(akis)] {
        return !akis || !akis->mesgul();
    };
    co_await dpxDiyalogAc(ben, p, da);
    // Still none when the dialog was closed without a successful import.
    co_return *sonuc;
}

} // namespace tarvix
