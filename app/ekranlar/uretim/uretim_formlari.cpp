/*
 * Builds the two production windows' bodies, a recipe editor and a new-order form, on a shared
 * base that owns the writer, the busy state, the product field and the band for sends with an
 * unknown outcome. A save runs from the window's request to the form's kaydet(), which checks the
 * fields and builds the JSON, then through gonder() and urYaz() to the writer. Creates first read
 * the newest id the product's list holds, so that a send without an answer can later be looked up
 * by fmYeniyiBul(). A stored result, whether from a direct send or from the band, ends in
 * kaydedildi(), which notifies and closes the window.
 */
#include "app/ekranlar/uretim/uretim_formlari.h"

#include "app/core/tema.h"
#include "app/ekranlar/uretim/ur_hata.h"
#include "app/ekranlar/uretim/uretim_istemci.h"
#include "app/ekranlar/uretim/uretim_okuyucular.h"
#include "app/tarvix_shared/core/json_okuyucular.h"
#include "app/ekranlar/ortak/form_kaydi.h"
#include "app/kit/dpx_form_durumu.h"
#include "app/kit/dpx_alan.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_onay_kutusu.h"
#include "app/kit/dpx_otomatik.h"
#include "app/kit/dpx_secici.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace tarvix {

using namespace Tema::Palet;

namespace {

QCoro::Task<QList<UrKart>> fmKartAra(UrIstemci *istemci, QString q) {
    co_return co_await istemci->kartAra(std::move(q));
}

// The filter runs on the search's answer, so cards without an active recipe are dropped here and a
// search can come back empty although cards matched the text.
QCoro::Task<QList<UrKart>> fmAktifReceteliAra(UrIstemci *istemci, QString q) {
    QList<UrKart> l = co_await istemci->kartAra(std::move(q));
    co_return UrEmirOlusturGovdesi::aktifReceteliler(std::move(l));
}

// Empties a container so that it can be filled again. The container must already have a layout,
// since it is used unchecked.
void fmTemizle(QWidget *yer) {
    QLayout *l = yer->layout();
    while (QLayoutItem *o = l->takeAt(0)) {
        if (QWidget *w = o->widget()) {
            // The clear can run inside a callback of a widget being removed, such as the search
            // box's selection or the "Değiştir" button, so deletion waits for the event loop.
            // Hiding takes the widget off the screen until then.
            w->hide();
            w->deleteLater();
        }
        // takeAt() hands the layout item over to the caller; deleting it does not delete the
        // widget it wraps.
        delete o;
    }
}

QLabel *fmNot(const QString &metin) {
    QLabel *l = urEtiket(metin, 12, QFont::Normal, gri500);
    l->setWordWrap(true);
    return l;
}

// What the list of the product's records (recipes or orders, newest first) held before a new one
// was sent: its newest id and the search that finds them.
template <class Liste>
QCoro::Task<Json> fmOncesi(UrIstemci *istemci, QString arama,
                           QCoro::Task<Liste> (UrIstemci::*oku)(UrSorgu) const, Json ek) {
    UrSorgu s;
    s.q = arama;
    const Liste l = co_await (istemci->*oku)(s);
    // Zero stays the baseline when the list is empty, so the first record ever made for a product,
    // say id 1, still counts as newer.
    qint64 enBuyuk = 0;
    for (const auto &k : l.satirlar)
        enBuyuk = std::max(enBuyuk, k.id);
    // Added to whatever the caller already put into ek, so the order's product code and name
    // travel in the same object as the baseline and the search text.
    ek["onceki_son"] = enBuyuk;
    ek["arama"] = arama.toStdString();
    co_return ek;
}

// A product's records are searched by its code, else its name.
QString fmArama(const UrKart &k) {
    // A code of " M-7 " gives the search "M-7"; a blank or all-space code falls back to the
    // trimmed name. With neither, the search text is empty.
    return k.kod.trimmed().isEmpty() ? k.ad.trimmed() : k.kod.trimmed();
}

// The list's record that is newer than what it held before the send (ek) and holds what was sent;
// without that baseline the read-back cannot tell.
template <class Liste, class Uyar>
QCoro::Task<std::optional<UrYazmaSonucu>>
fmYeniyiBul(UrIstemci *istemci, Json ek, QCoro::Task<Liste> (UrIstemci::*oku)(UrSorgu) const, Uyar uyar) {
    // ek is a by-value parameter and so lives in the coroutine's frame, which keeps taban usable
    // after the await below.
    const Json &taban = azAlan(ek, "onceki_son");
    // A missing baseline arrives here when the read before the send failed. It throws instead of
    // returning nullopt, because nullopt means that the list was read and shows no such record.
    if (!taban.is_number_integer())
        throw std::runtime_error("no baseline to read the create back against");
    UrSorgu s;
    s.q = urS(azAlan(ek, "arama"));
    const Liste l = co_await (istemci->*oku)(s);
    // With a baseline of 41 and a list of 43, 42, 40, the records 43 and 42 are tested in that
    // order and 40 is passed over whatever it holds. The first match wins, and its id becomes the
    // result's data.
    for (const auto &k : l.satirlar)
        if (k.id > taban.get<qint64>() && uyar(k))
            co_return UrYazmaSonucu{.mesaj = {}, .veri = Json{{"id", k.id}}};
    co_return std::nullopt;
}

// Recognises the sent recipe by card, name and output quantity together. The sent name was trimmed
// in govde(), so the listed one is trimmed too before they are compared.
QCoro::Task<std::optional<UrYazmaSonucu>> fmReceteGeriOku(UrIstemci *istemci, Json govde, Json ek) {
    const qint64 kart = urI(azAlan(govde, "stock_card_id"));
    const QString ad = urS(azAlan(govde, "name"));
    const double cikti = urD(azAlan(govde, "output_quantity"));
    // A named value: a lambda built inside the co_await would be destroyed twice by this compiler.
    const auto uyar = [kart, ad, cikti](const UrRecete &r) {
        // Quantities are compared with a tolerance because they have been through JSON and back as
        // doubles; an exact comparison could miss the record.
        return r.kartId == kart && r.ad.trimmed() == ad && std::abs(r.ciktiMiktar - cikti) < 1e-6;
    };
    co_return co_await fmYeniyiBul(istemci, std::move(ek), &UrIstemci::receteler, uyar);
}

// Recognises the sent order by planned quantity and product. The product comes from ek, where the
// form put its code and name before the send.
QCoro::Task<std::optional<UrYazmaSonucu>> fmEmirGeriOku(UrIstemci *istemci, Json govde, Json ek) {
    const double miktar = urD(azAlan(govde, "miktar"));
    // These are copied out before ek is moved into fmYeniyiBul() below; reading them later would
    // find a moved-from object.
    const QString kod = urS(azAlan(ek, "urun_kod")), ad = urS(azAlan(ek, "urun_ad"));
    const auto uyar = [miktar, kod, ad](const UrEmir &e) {
        // The code decides when there is one. The name stands in when the code is blank, as it is
        // for a form opened on a fixed product, which is given just an id and a name.
        return std::abs(e.planlanan - miktar) < 1e-6 && (kod.isEmpty() ? e.urunAd == ad : e.urunKod == kod);
    };
    co_return co_await fmYeniyiBul(istemci, std::move(ek), &UrIstemci::emirler, uyar);
}

// Chooses how the writer treats this recipe. Editing id 17 gets the key "recete:17:kaydet", so
// each stored recipe has its own; new recipes share "recete:yeni". A detail whose id is zero or
// less counts as new.
UrYazici::Ayar receteAyari(Kapsayici &oturum, const std::optional<UrReceteDetay> &mevcut) {
    if (mevcut && mevcut->recete.id > 0)
        return {.anahtar = QStringLiteral("recete:%1:kaydet").arg(mevcut->recete.id),
                .yol = QStringLiteral("recete-kaydet")};
    // The create carries a read-back and the olusturur mark, which the edit above goes without: an
    // edit names its record by id, while a create's id is not known until an answer or the list
    // gives it.
    return {.anahtar = QStringLiteral("recete:yeni"),
            .yol = QStringLiteral("recete-kaydet"),
            .geriOku =
                [istemci = &urIstemciProvider(oturum)](Json govde, Json ek) {
                    return fmReceteGeriOku(istemci, std::move(govde), std::move(ek));
                },
            .olusturur = true};
}

QString fmBekliyor() {
    return QStringLiteral(
        "Önceki işlemin sonucu belirsiz: önce onu sonuçlandırın (aynı işlemi tekrar gönderin ya "
        "da kaydedilmediyse vazgeçin).");
}

using UrKaydi = FormKaydi<UrYazici::Sonuc, UrHata>;

// The writer's send as the editor's save, with what the read-back needs read first (oncesi, when
// given) inside it, so the form is busy from the press on. The writer answers how it ended.
QCoro::Task<std::optional<UrYazici::Sonuc>> urYaz(QPointer<UrYazici> yazici,
                                                  std::function<QCoro::Task<Json>()> oncesi, Json govde) {
    // Stays an empty object when there is no pre-read, as for an edit or a repeated send.
    Json ek = Json::object();
    if (oncesi) {
        try {
            QCoro::Task<Json> okuma = oncesi();
            ek = co_await std::move(okuma);
        } catch (...) {
            // Without it the read-back cannot tell: an open outcome stays on the band.
            ek = Json::object();
        }
        // The pre-read suspends, and the form can be closed meanwhile, taking its writer with it.
        // The empty answer makes gonder() end without a message, and nothing has been sent.
        if (!yazici)
            co_return std::nullopt;
    }
    const UrYazici::Sonuc s = co_await yazici->gonder(std::move(govde), std::move(ek));
    co_return s;
}

} // namespace

// Turns the draft into the request body. Texts are trimmed here, and the lines keep their order on
// the form.
Json UrReceteTaslagi::govde() const {
    Json g = Json::object();
    // The key is left out for a new recipe rather than sent as 0.
    if (id > 0)
        g["id"] = id;
    g["stock_card_id"] = kartId;
    g["name"] = ad.trimmed().toStdString();
    g["output_quantity"] = cikti;
    g["notes"] = notlar.trimmed().toStdString();
    Json l = Json::array();
    // The pairs with a string first make nlohmann's Json build an object per line, so the array
    // holds objects, not nested arrays. Without lines it stays an empty array.
    for (const Satir &s : satirlar)
        l.push_back({{"component_stock_card_id", s.kartId},
                     {"quantity", s.miktar},
                     {"unit", s.birim.trimmed().toStdString()},
                     {"scrap_percentage", s.fire},
                     {"is_optional", s.opsiyonel}});
    g["kalemler"] = l;
    return g;
}

// ---- What the two forms share ----

UrFormGovdesi::UrFormGovdesi(Kapsayici &oturum, const UrYazici::Ayar &ayar, QString bilinmiyor,
                             QString belirsiz, QWidget *ust)
    : QWidget(ust), oturum_(oturum), bilinmiyor_(std::move(bilinmiyor)), belirsiz_(std::move(belirsiz)) {
    // The writer comes first because the band's callbacks and bandiCiz() below read it. It is a
    // child of the form and is destroyed with it.
    yazici_ = new UrYazici(oturum, ayar, this);
    durum_ = new DpxFormDurumu(this);
    // The save's busy state keeps the window open.
    connect(durum_, &DpxFormDurumu::mesgulDegisti, this, [this](bool mesgul) {
        // The window is unknown until pencereyeKoy(), so a form that has not been placed yet skips
        // this.
        if (pencere_)
            pencere_->mesgulAyarla(mesgul);
    });
    duzen_ = dpxDikeyDuzen(this, 12);
    // The first callback sends the open operation again, the second gives it up. Both bypass
    // gonder(), so they finish through kaydedildi() themselves.
    bant_ = new UrBelirsizBant(
        [this] {
            // The lambda captures nothing and takes the form as a parameter: parameters are copied
            // into the coroutine's frame, whereas captures would be lost with the temporary lambda
            // at the first suspension.
            [](QPointer<UrFormGovdesi> ben) -> QCoro::Task<> {
                const UrYazici::Sonuc s = co_await ben->yazici_->yenidenGonder();
                // The form may have gone during the await, hence the check of ben first. Other
                // outcomes show no dialog here and leave the window open.
                if (ben && s == UrYazici::Sonuc::kaydedildi)
                    ben->kaydedildi();
            }(this);
        },
        [this] {
            // Letting it go reads it back first: one the list shows is settled as stored.
            [](QPointer<UrFormGovdesi> ben) -> QCoro::Task<> {
                // True means the record turned out to be stored, so the form ends as after a
                // normal save. On false it stays open with its contents.
                const bool kaydedilmis = co_await ben->yazici_->vazgec();
                if (ben && kaydedilmis)
                    ben->kaydedildi();
            }(this);
        });
    duzen_->addWidget(bant_);
    connect(yazici_, &UrYazici::degisti, this, &UrFormGovdesi::bandiCiz);
    // Drawn once by hand, since the connection reports later changes alone and the writer may
    // already hold an open outcome from an earlier session.
    bandiCiz();
}

UrFormGovdesi::~UrFormGovdesi() = default;

// Ties the form to its window: the window asks kirli() for unsaved changes, and its save request
// starts kaydet(). The form answers both, so this works for either editor.
void UrFormGovdesi::pencereyeKoy(DpxFormPenceresi *p) {
    pencere_ = p;
    p->kirliIslevAyarla([this] { return kirli(); });
    connect(p, &DpxFormPenceresi::kaydetIstendi, this, [this] { kaydet(); });
}

// Picks the band's text. With no open outcome the text stays empty.
void UrFormGovdesi::bandiCiz() {
    QString metin;
    if (yazici_->belirsiz()) {
        // The module's common sentence speaks of an order; the form says what it wrote.
        const QString h = yazici_->hataMetni();
        // The common sentence from an earlier session becomes bilinmiyor_; the common sentence
        // from this session, or no text at all, becomes belirsiz_; a more specific error is shown
        // as it is.
        metin = yazici_->oncekiOturumdan() && h == UrHata::kBelirsiz ? bilinmiyor_
                : h.isEmpty() || h == UrHata::kBelirsiz              ? belirsiz_
                                                                     : h;
    }
    bant_->goster(metin, yazici_->mesgul());
}

// The one way a stored result ends, shared by gonder() and both band buttons. The server's own
// message is preferred, and basari_, left by the last gonder(), fills in when it is missing or
// empty.
void UrFormGovdesi::kaydedildi() {
    const std::optional<UrYazmaSonucu> &r = yazici_->sonuc();
    dpxBildirim(this, r && !r->mesaj.isEmpty() ? r->mesaj : basari_, basariAyari_);
    if (pencere_)
        pencere_->bitir(true);
}

// Called once from a derived constructor, after urun_ and urunSabit_ are set, because the field is
// drawn right away from those two.
void UrFormGovdesi::urunAlaniKur(UrunAlani alan) {
    urunAlani_ = std::move(alan);
    urunYeri_ = new QWidget;
    urunYeri_->setObjectName(QStringLiteral("urUrunYeri"));
    // Given the widget as parent, the layout installs itself on it. urunAlaniniCiz() relies on it
    // being a QHBoxLayout when it casts it back.
    new QHBoxLayout(urunYeri_);
    urunYeri_->layout()->setContentsMargins(0, 0, 0, 0);
    duzen_->addWidget(new DpxAlan(urunAlani_.etiket, true, urunYeri_));
    urunAlaniniCiz();
}

// Rebuilds the field from urun_: a search box while nothing is chosen, otherwise the product's
// label. Code that changes urun_ later has to call this again for the screen to follow.
void UrFormGovdesi::urunAlaniniCiz() {
    fmTemizle(urunYeri_);
    QLayout *l = urunYeri_->layout();
    if (!urun_) {
        auto *o = new DpxOtomatik<UrKart>({.ipucu = QStringLiteral("Ürün adı / kodu…"),
                                           .ara = urunAlani_.ara,
                                           .satir = urunAlani_.satir,
                                           .secildi = [this](const UrKart &k) {
                                               urunSec(k);
                                           }});
        o->setObjectName(QStringLiteral("urUrunAra"));
        l->addWidget(o);
        return;
    }
    QLabel *ad = urEtiket(urunAlani_.secili(*urun_), 13, QFont::Bold, gri900);
    ad->setObjectName(QStringLiteral("urSeciliUrun"));
    l->addWidget(ad);
    // A fixed product gets no button to change it; urunDegistir() refuses as well.
    if (!urunSabit_) {
        auto *d = new DpxDugme({.etiket = QStringLiteral("Değiştir"), .eylem = [this] {
                                    urunDegistir();
                                }});
        d->setObjectName(QStringLiteral("urDegistir"));
        l->addWidget(d);
    }
    // The stretch keeps the label and button to the left. Clearing removes it along with them, as
    // it is a layout item without a widget.
    static_cast<QHBoxLayout *>(l)->addStretch();
}

void UrFormGovdesi::urunSec(const UrKart &k) {
    urun_ = k;
    urunAlaniniCiz();
}

void UrFormGovdesi::urunDegistir() {
    if (urunSabit_)
        return;
    urun_.reset();
    urunAlaniniCiz();
}

// Two sources are needed: durum_ covers a save from the press on, including the read before it,
// while the band's resend and give-up go to the writer without passing through durum_.
bool UrFormGovdesi::mesgul() const {
    return durum_->mesgul() || yazici_->mesgul();
}

// Runs a checked body through the writer and reports how it ended. Callers check mesgul() and the
// fields beforehand.
QCoro::Task<> UrFormGovdesi::gonder(Json govde, QString basari, DpxBildirimAyari ayar, QString hataBasligi) {
    QPointer<UrFormGovdesi> ben(this);
    // Kept in members because the success may come much later from the band, where these arguments
    // are long gone.
    basari_ = basari;
    basariAyari_ = ayar;
    std::function<QCoro::Task<Json>()> oncesi;
    // While an outcome is open, a fresh baseline could already include the record in question. If
    // 41 was the newest id and the lost create became 42, a new read would give 42, and the test
    // for a greater id would miss it.
    if (oncesi_ && !yazici_->belirsiz() && !yazici_->mesgul())
        oncesi = oncesi_;
    // Everything is captured by value, and the writer through a QPointer, so the send does not
    // depend on the form staying alive.
    UrKaydi::Yazma yazma = [yazici = QPointer<UrYazici>(yazici_), oncesi, govde] {
        return urYaz(yazici, oncesi, govde);
    };
    QCoro::Task<UrKaydi::Sonuc> kayit = UrKaydi::kaydet(*durum_, std::move(yazma));
    const UrKaydi::Sonuc r = co_await std::move(kayit);
    // Once the form is gone its members must not be touched, yazici_ included. Without an outcome
    // there is nothing to report.
    if (!ben || !r.sonuc)
        co_return;
    const UrYazici::Sonuc s = *r.sonuc;
    switch (s) {
    case UrYazici::Sonuc::kaydedildi: {
        kaydedildi();
        co_return;
    }
    // No dialog here: an open outcome is shown by the band, which bandiCiz() redraws whenever the
    // writer reports a change.
    case UrYazici::Sonuc::belirsiz:
        co_return;
    // The writer still has an earlier operation open, so the user is asked to settle that one
    // first. The fields keep what was typed.
    case UrYazici::Sonuc::bekliyor:
        co_await sorular.hata(this, hataBasligi, fmBekliyor());
        co_return;
    case UrYazici::Sonuc::reddedildi:
        co_await sorular.hata(this, hataBasligi, yazici_->hataMetni());
        co_return;
    }
}

// ---- The recipe editor ----

UrEditorGovdesi::UrEditorGovdesi(Kapsayici &oturum, std::optional<UrReceteDetay> mevcut, QWidget *ust)
    : UrFormGovdesi(
          oturum, receteAyari(oturum, mevcut),
          QStringLiteral("Daha önce gönderilen bir reçetenin sonucu bilinmiyor."),
          QStringLiteral("Sunucudan yanıt alınamadı ve reçete listede henüz görünmüyor. \"Aynı işlemi "
                         "tekrar gönder\" ikinci bir reçete açmaz."),
          ust),
      mevcut_(std::move(mevcut)) {
    setObjectName(QStringLiteral("urEditor"));
    // The same test as in receteAyari(), so the baseline is read for exactly those sends that have
    // a read-back. The two conditions have to change together.
    if (!mevcut_ || mevcut_->recete.id <= 0)
        oncesi_ = [this, istemci = &urIstemciProvider(oturum_)] {
            // The product is read when the save is pressed, not when the form is built, and is
            // passed on by value, so the coroutine does not look at the form again.
            return fmOncesi(istemci, urun_ ? fmArama(*urun_) : QString(), &UrIstemci::receteler,
                            Json::object());
        };
    QVBoxLayout *k = duzen_;
    // Tied to a detail being given, not to its id: the product stays locked even for one whose id
    // is 0 and which is saved as new.
    urunSabit_ = mevcut_.has_value();
    if (mevcut_) {
        const UrRecete &r = mevcut_->recete;
        urun_ = UrKart{.id = r.kartId, .ad = r.urunAd, .kod = r.urunKod};
    }
    UrIstemci *istemci = &urIstemciProvider(oturum_);
    urunAlaniKur({.etiket = QStringLiteral("Üretilecek ürün"),
                  .ara = [istemci](QString q) { return fmKartAra(istemci, std::move(q)); },
                  .satir =
                      [](const UrKart &k) {
                          // A card with code "M-4" and two recipes reads "M-4 · 2 reçete"; with
                          // none, the code stands alone.
                          QString alt = k.kod;
                          if (k.receteSayisi > 0)
                              alt += QStringLiteral(" · ") + QString::number(k.receteSayisi) +
                                     QStringLiteral(" reçete");
                          return DpxAcSatiri{k.ad, alt};
                      },
                  .secili =
                      [](const UrKart &k) {
                          return k.ad + QStringLiteral(" · ") + k.kod;
                      }});

    auto *ikili = new QHBoxLayout;
    ad_ = new DpxGirdi({.metin = mevcut_ ? mevcut_->recete.ad : QString()});
    ad_->setObjectName(QStringLiteral("urAd"));
    cikti_ = urMiktarGirdisi(urSayi(mevcut_ ? mevcut_->recete.ciktiMiktar : 1.0));
    cikti_->setObjectName(QStringLiteral("urCikti"));
    ikili->addWidget(new DpxAlan(QStringLiteral("Reçete adı"), false, ad_), 3);
    ikili->addWidget(new DpxAlan(QStringLiteral("Çıktı miktarı"), true, cikti_), 1);
    k->addLayout(ikili);

    k->addWidget(urBaslik(QStringLiteral("Malzemeler")));
    satirYeri_ = dpxDikeyDuzen(nullptr, 6);
    k->addLayout(satirYeri_);
    if (mevcut_) {
        // Rows are made by the same path as the user's own: an empty row is added, its fields are
        // filled, and bilesenSec() swaps the search box for the component's name.
        for (const UrKalem &kl : mevcut_->kalemler) {
            satirEkle();
            Satir &s = satirlar_.last();
            s.miktar->setMetin(urSayi(kl.miktar, 6));
            s.birim->setMetin(kl.birim);
            s.fire->setMetin(kl.fire > 0 ? urSayi(kl.fire) : QString());
            s.opsiyonel->setDeger(kl.opsiyonel);
            bilesenSec(int(satirlar_.size()) - 1,
                       UrKart{.id = kl.kartId, .ad = kl.kartAd, .birim = kl.birim});
        }
    } else {
        // A new recipe opens with one blank row. Left unused it does no harm, as kaydet() skips
        // rows without a card.
        satirEkle();
    }
    auto *ekle = new DpxDugme({.etiket = QStringLiteral("Malzeme ekle"), .eylem = [this] {
                                   satirEkle();
                               }});
    ekle->setObjectName(QStringLiteral("urMalzemeEkle"));
    k->addWidget(ekle, 0, Qt::AlignLeft);

    not_ = new DpxGirdi({.metin = mevcut_ ? mevcut_->notlar : QString()});
    not_->setObjectName(QStringLiteral("urNot"));
    k->addWidget(new DpxAlan(QStringLiteral("Not"), false, not_));
    k->addWidget(
        fmNot(QStringLiteral("Kaydedilen reçete TASLAK olur; aktifleştirince ürün maliyeti reçeteden "
                             "hesaplanır. Üretim giderleri (işçilik, elektrik…) web panelinde girilir.")));
    // Taken last, once the fields and rows are filled. Anything set after this line would make an
    // untouched form count as changed.
    ilk_ = durum();
}

UrEditorGovdesi::~UrEditorGovdesi() = default;

// Flattens the form's contents into one string for kirli() to compare. A new input has to be added
// here, or closing the window would not notice its changes.
QString UrEditorGovdesi::durum() const {
    QStringList l{QString::number(urun_ ? urun_->id : 0), ad_->metin(), cikti_->metin(),
                  not_ ? not_->metin() : QString()};
    for (const Satir &s : satirlar_)
        l << QString::number(s.kartId) << s.miktar->metin() << s.birim->metin() << s.fire->metin()
          << QString::number(s.opsiyonel->deger());
    // A separator that is not normally typed keeps neighbouring fields apart: "1" and "23" would
    // otherwise join to the same text as "12" and "3".
    return l.join(QChar(0x1f));
}

// Compares contents instead of tracking edits, so a change that is typed and then undone leaves
// the form unchanged. Numbers are compared as text, so rewriting 1 as 1,0 counts as a change.
bool UrEditorGovdesi::kirli() const {
    return durum() != ilk_;
}

void UrEditorGovdesi::urunSec(const UrKart &k) {
    // The name is suggested into a blank field alone. Choosing "Masa" fills "Masa"; switching to
    // "Sandalye" afterwards leaves "Masa" in place. The null check matters because the product
    // field is built before ad_.
    if (ad_ && ad_->metin().trimmed().isEmpty())
        ad_->setMetin(k.ad);
    UrFormGovdesi::urunSec(k);
}

// Builds a blank row and appends it to satirlar_, which kaydet() and durum() read. The row has no
// component until bilesenSec() gives it one.
void UrEditorGovdesi::satirEkle() {
    Satir s;
    s.kok = new QWidget;
    s.kok->setObjectName(QStringLiteral("urSatir"));
    auto *h = dpxYatayDuzen(s.kok, 6);
    auto *bilesen = new QWidget;
    // bilesenSec() finds this container by its object name, so the two strings must stay the same.
    bilesen->setObjectName(QStringLiteral("urBilesen"));
    new QHBoxLayout(bilesen);
    bilesen->layout()->setContentsMargins(0, 0, 0, 0);
    h->addWidget(bilesen, 5);
    s.miktar = urMiktarGirdisi(QString(), QStringLiteral("Miktar"));
    s.miktar->setObjectName(QStringLiteral("urMiktar"));
    s.miktar->setFixedWidth(110);
    h->addWidget(s.miktar);
    s.birim = new DpxGirdi({.ipucu = QStringLiteral("Birim")});
    s.birim->setObjectName(QStringLiteral("urBirim"));
    s.birim->setToolTip(QStringLiteral("Boş = kartın birimi; gr/kg, ml/lt çevrilir"));
    s.birim->setFixedWidth(90);
    h->addWidget(s.birim);
    s.fire = urMiktarGirdisi(QString(), QStringLiteral("Fire %"));
    s.fire->setObjectName(QStringLiteral("urFire"));
    s.fire->setFixedWidth(80);
    h->addWidget(s.fire);
    s.opsiyonel = new DpxOnayKutusu(false, QString());
    s.opsiyonel->setObjectName(QStringLiteral("urOpsiyonel"));
    s.opsiyonel->setToolTip(QStringLiteral("Opsiyonel malzeme"));
    h->addWidget(s.opsiyonel);
    // The callbacks remember the row's root widget, not its index, because indexes shift. After
    // removing the first of three rows, the last moves from index 2 to 1, while its widget stays
    // the same.
    QWidget *kok = s.kok;
    auto *sil = new DpxDugme({.etiket = QStringLiteral("×"), .ipucu = QStringLiteral("Satırı kaldır")});
    sil->setObjectName(QStringLiteral("urSatirSil"));
    sil->setEylem([this, kok] {
        // Returns right after the removal, since the list has changed and the loop must not go on
        // over it.
        for (int i = 0; i < satirlar_.size(); ++i)
            if (satirlar_[i].kok == kok)
                return satirSil(i);
    });
    h->addWidget(sil);
    UrIstemci *istemci = &urIstemciProvider(oturum_);
    auto *o =
        new DpxOtomatik<UrKart>({.ipucu = QStringLiteral("Malzeme ara…"),
                                 .ara = [istemci](QString q) { return fmKartAra(istemci, std::move(q)); },
                                 .satir =
                                     [](const UrKart &k) {
                                         return DpxAcSatiri{k.ad, k.kod + QStringLiteral(" · stok ") +
                                                                      urSayi(k.mevcut) + u' ' + k.birim};
                                     },
                                 .secildi =
                                     [this, kok](const UrKart &k) {
                                         for (int i = 0; i < satirlar_.size(); ++i)
                                             if (satirlar_[i].kok == kok)
                                                 return bilesenSec(i, k);
                                     }});
    o->setObjectName(QStringLiteral("urBilesenAra"));
    bilesen->layout()->addWidget(o);
    satirYeri_->addWidget(s.kok);
    satirlar_.push_back(s);
}

// Takes the row out of the list first, so it no longer counts for saving or for unsaved changes,
// then drops its widgets. An index out of range is ignored.
void UrEditorGovdesi::satirSil(int i) {
    if (i < 0 || i >= satirlar_.size())
        return;
    QWidget *kok = satirlar_[i].kok;
    satirlar_.removeAt(i);
    kok->hide();
    // Deferred because the × button whose click leads here sits inside this very row.
    kok->deleteLater();
}

// Puts a card into a row, both for the user's choice and when loading a stored recipe. The search
// box is replaced by a label, so picking another component means removing the row and adding a new
// one.
void UrEditorGovdesi::bilesenSec(int i, const UrKart &k) {
    if (i < 0 || i >= satirlar_.size())
        return;
    Satir &s = satirlar_[i];
    s.kartId = k.id;
    s.kartAd = k.ad;
    // A unit already typed is kept; the card's unit fills in a blank one.
    if (s.birim->metin().trimmed().isEmpty())
        s.birim->setMetin(k.birim);
    auto *bilesen = s.kok->findChild<QWidget *>(QStringLiteral("urBilesen"));
    fmTemizle(bilesen);
    QLabel *ad = urEtiket(k.ad, 13, QFont::DemiBold, gri900);
    ad->setObjectName(QStringLiteral("urBilesenAdi"));
    ad->setMinimumWidth(0);
    // With its width hint ignored and no minimum, a long component name cannot widen the row and
    // push the fixed-width fields out; it gets whatever space is left.
    ad->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    bilesen->layout()->addWidget(ad);
}

// Checks the fields in order, stops at the first problem with a dialog, and sends once all pass.
// Nothing is written to the form, so the user can correct it and save again.
QCoro::Task<> UrEditorGovdesi::kaydet() {
    if (mesgul())
        co_return;
    const double cikti = urMiktarOku(cikti_->metin());
    if (const std::optional<QString> red = urMiktarHatasi(cikti_->metin())) {
        co_await sorular.hata(this, QStringLiteral("Çıktı miktarı"), *red);
        co_return;
    }
    UrReceteTaslagi t;
    for (int i = 0; i < satirlar_.size(); ++i) {
        const Satir &s = satirlar_[i];
        // A row without a chosen card is skipped silently, even if a quantity was typed into it.
        if (s.kartId < 1)
            continue;
        const double miktar = urMiktarOku(s.miktar->metin());
        const std::optional<QString> red = urMiktarHatasi(s.miktar->metin());
        const std::optional<QString> fireRed = urMiktarHatasi(s.fire->metin());
        // The quantity's own error is shown first, then the waste field's, then the general
        // sentence for a readable quantity that is not above zero. The title counts from 1 and
        // includes skipped rows, so index 2 is "3. satır", as on the screen.
        if (miktar <= 0 || fireRed) {
            co_await sorular.hata(
                this, QString::number(i + 1) + QStringLiteral(". satır"),
                red.value_or(fireRed.value_or(QStringLiteral("Miktar sıfırdan büyük olmalı."))));
            co_return;
        }
        t.satirlar.push_back({.birim = s.birim->metin().trimmed(),
                              .fire = urMiktarOku(s.fire->metin()),
                              .kartId = s.kartId,
                              .miktar = miktar,
                              .opsiyonel = s.opsiyonel->deger()});
    }
    if (!urun_) {
        co_await sorular.hata(this, QStringLiteral("Ürün seçilmedi"),
                              QStringLiteral("Reçetesi yazılacak (üretilecek) ürünü seçin."));
        co_return;
    }
    // none_of is true for an empty list too, so this one test catches both a recipe without
    // materials and one whose materials are all optional.
    if (std::none_of(t.satirlar.cbegin(), t.satirlar.cend(),
                     [](const UrReceteTaslagi::Satir &s) { return !s.opsiyonel; })) {
        co_await sorular.hata(this, QStringLiteral("Malzeme yok"),
                              QStringLiteral("En az bir zorunlu malzeme ekleyin."));
        co_return;
    }
    if (cikti <= 0) {
        co_await sorular.hata(this, QStringLiteral("Çıktı miktarı"),
                              QStringLiteral("Çıktı miktarı sıfırdan büyük olmalı."));
        co_return;
    }
    // Zero makes govde() leave the id out, which turns the save into a create.
    t.id = mevcut_ ? mevcut_->recete.id : 0;
    t.kartId = urun_->id;
    t.ad = ad_->metin().trimmed();
    t.notlar = not_->metin().trimmed();
    t.cikti = cikti;
    const DpxBildirimAyari taslakNotu{
        .alt = QStringLiteral("Taslak olarak kaydedilir; kullanmak için Aktifleştir.")};
    Json govde = t.govde();
    co_await gonder(std::move(govde), QStringLiteral("Reçete kaydedildi"), taslakNotu,
                    QStringLiteral("Kaydedilemedi"));
}

// ---- The new order ----

QList<UrKart> UrEmirOlusturGovdesi::aktifReceteliler(QList<UrKart> kartlar) {
    // Takes its own copy of the list and keeps the order of the cards that remain.
    kartlar.removeIf([](const UrKart &k) { return k.aktifReceteId <= 0; });
    return kartlar;
}

UrEmirOlusturGovdesi::UrEmirOlusturGovdesi(Kapsayici &oturum, qint64 kartId, QString kartAd, QWidget *ust)
    : UrFormGovdesi(
          oturum,
          {.anahtar = QStringLiteral("emir:yeni"),
           .yol = QStringLiteral("emir-olustur"),
           .geriOku =
               [istemci = &urIstemciProvider(oturum)](Json govde, Json ek) {
                   return fmEmirGeriOku(istemci, std::move(govde), std::move(ek));
               },
           .olusturur = true},
          QStringLiteral("Daha önce gönderilen bir emrin sonucu bilinmiyor."),
          QStringLiteral("Sunucudan yanıt alınamadı ve emir listede henüz görünmüyor. \"Aynı işlemi "
                         "tekrar gönder\" ikinci bir emir açmaz."),
          ust) {
    setObjectName(QStringLiteral("urEmirOlustur"));
    // The order's body identifies the product by card id, while listed orders are matched by code
    // or name, so both are stored beside the baseline for fmEmirGeriOku().
    oncesi_ = [this, istemci = &urIstemciProvider(oturum_)] {
        const UrKart k = urun_.value_or(UrKart{});
        return fmOncesi(istemci, fmArama(k), &UrIstemci::emirler,
                        Json{{"urun_kod", k.kod.toStdString()}, {"urun_ad", k.ad.toStdString()}});
    };
    QVBoxLayout *k = duzen_;
    // A valid card id from the caller locks the product. Otherwise the user searches for one,
    // among cards with an active recipe.
    urunSabit_ = kartId >= 1;
    if (urunSabit_)
        urun_ = UrKart{.id = kartId, .ad = kartAd};
    UrIstemci *istemci = &urIstemciProvider(oturum_);
    urunAlaniKur({.etiket = QStringLiteral("Ürün (aktif reçeteli)"),
                  .ara = [istemci](QString q) { return fmAktifReceteliAra(istemci, std::move(q)); },
                  .satir =
                      [](const UrKart &k) {
                          return DpxAcSatiri{k.ad, k.kod};
                      },
                  .secili =
                      [](const UrKart &k) {
                          return k.ad;
                      }});

    auto *ikili = new QHBoxLayout;
    miktar_ = urMiktarGirdisi(QStringLiteral("1"));
    miktar_->setObjectName(QStringLiteral("urMiktar"));
    ikili->addWidget(new DpxAlan(QStringLiteral("Miktar"), true, miktar_), 1);
    QList<DpxSecenek<int>> oncelikler;
    // The summary's labels when it is at hand; the four defaults until it has arrived.
    const UrOzetSaglayici::Izleme ozet = urOzetProvider(oturum).izle(0);
    const QMap<int, QString> tablo =
        ozet.durum().deger ? ozet.durum().deger->oncelikler : urVarsayilanOncelikler();
    // QMap iterates in ascending key order, so the priorities are listed by their number and not
    // by their label.
    for (auto it = tablo.cbegin(); it != tablo.cend(); ++it)
        oncelikler.push_back({it.key(), it.value()});
    // Starts on priority 2, the value kirli() treats as unchanged; the two must agree.
    oncelik_ = new DpxSecici<int>(2, oncelikler, [this](const int &v) { oncelikDegeri_ = v; });
    oncelik_->setObjectName(QStringLiteral("urOncelik"));
    ikili->addWidget(new DpxAlan(QStringLiteral("Öncelik"), false, oncelik_), 1);
    k->addLayout(ikili);

    auto *depolar = new QHBoxLayout;
    // Id 0 stands for "Varsayılan". It is the single choice until depolariYukle() brings the real
    // list, so the form can be used without waiting.
    const QList<DpxSecenek<qint64>> varsayilan{{0, QStringLiteral("Varsayılan")}};
    mamulDepo_ = new DpxSecici<qint64>(0, varsayilan, [this](const qint64 &v) { mamulDepoId_ = v; });
    mamulDepo_->setObjectName(QStringLiteral("urMamulDeposu"));
    malzemeDepo_ = new DpxSecici<qint64>(0, varsayilan, [this](const qint64 &v) { malzemeDepoId_ = v; });
    malzemeDepo_->setObjectName(QStringLiteral("urMalzemeDeposu"));
    depolar->addWidget(new DpxAlan(QStringLiteral("Mamul deposu"), false, mamulDepo_), 1);
    depolar->addWidget(new DpxAlan(QStringLiteral("Malzeme deposu"), false, malzemeDepo_), 1);
    k->addLayout(depolar);
    altEmir_ = new DpxOnayKutusu(true, QStringLiteral("Eksik yarı mamuller için alt emir aç"));
    altEmir_->setObjectName(QStringLiteral("urAltEmir"));
    k->addWidget(altEmir_);
    not_ = new DpxGirdi;
    not_->setObjectName(QStringLiteral("urNot"));
    k->addWidget(new DpxAlan(QStringLiteral("Not"), false, not_));
    k->addWidget(fmNot(QStringLiteral("Emir taslak açılır; stok hareketi üretim kaydında yazılır.")));
    // Comes after both pickers exist, because the loaded list is put into them.
    depolariYukle();
}

UrEmirOlusturGovdesi::~UrEmirOlusturGovdesi() = default;

// Compares with the starting values set in the constructor, so a changed default has to be changed
// here too. A product given by the caller is not an edit, but one the user picked is.
bool UrEmirOlusturGovdesi::kirli() const {
    return (!urunSabit_ && urun_) || miktar_->metin() != u"1" || !not_->metin().isEmpty() ||
           oncelikDegeri_ != 2 || mamulDepoId_ != 0 || malzemeDepoId_ != 0 || !altEmir_->deger();
}

// Loads the warehouses in the background. As with the band's callbacks, the form and client are
// passed as parameters so that they outlive the temporary lambda.
void UrEmirOlusturGovdesi::depolariYukle() {
    [](QPointer<UrEmirOlusturGovdesi> ben, UrIstemci *istemci) -> QCoro::Task<> {
        std::optional<UrDepolar> d;
        try {
            d = co_await istemci->depolar();
        } catch (...) {
            // Only "Varsayılan" is offered then.
        }
        // The form may have been closed during the load, and d is empty when it failed; in both
        // cases the pickers are left alone.
        if (!ben || !d)
            co_return;
        // The new list starts with the default entry again, so that 0 remains a choice and matches
        // the ids the form starts with.
        QList<DpxSecenek<qint64>> l{{0, QStringLiteral("Varsayılan")}};
        for (const auto &[id, ad] : d->secenekler)
            l.push_back({id, ad});
        ben->mamulDepo_->setOgeler(l);
        ben->malzemeDepo_->setOgeler(l);
    }(this, &urIstemciProvider(oturum_));
}

// Without a product the card id would be 0; kaydet() stops that case before it calls this.
Json UrEmirOlusturGovdesi::govde() const {
    return UrIstemci::emirOlusturGovdesi(urun_ ? urun_->id : 0, urMiktarOku(miktar_->metin()),
                                         altEmir_->deger(), oncelikDegeri_, mamulDepoId_, malzemeDepoId_,
                                         not_->metin());
}

QCoro::Task<> UrEmirOlusturGovdesi::kaydet() {
    if (mesgul())
        co_return;
    // An unreadable quantity is explained by its own message. With a readable one, the general
    // sentence covers both a missing product and a quantity that is not above zero.
    if (!urun_ || urMiktarOku(miktar_->metin()) <= 0) {
        co_await sorular.hata(this, QStringLiteral("Eksik bilgi"),
                              urMiktarHatasi(miktar_->metin())
                                  .value_or(QStringLiteral("Ürün seçin ve sıfırdan büyük miktar girin.")));
        co_return;
    }
    const DpxBildirimAyari ayar;
    Json g = govde();
    co_await gonder(std::move(g), QStringLiteral("Üretim emri oluşturuldu"), ayar,
                    QStringLiteral("Oluşturulamadı"));
}

} // namespace tarvix
