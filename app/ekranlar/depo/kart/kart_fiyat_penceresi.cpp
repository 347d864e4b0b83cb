/*
 * Turns one product's price record into an editable form, shows that form as a dialog body and
 * converts the edited values back into a single change. KartFiyatFormu holds the texts and choices
 * and does the parsing and rule checks without widgets; KartFiyatGovdesi writes edits into its
 * form_ and calls yenile() when a choice alters what is shown. A save runs the form's checks, asks
 * before a removal, then runs the preview and apply flow under the shared DpxFormDurumu. On a
 * result it emits uygulandi() and closes the dialog. kartFiyatPenceresi() ties the body to a
 * window and has to hand over that window's state before the dialog opens.
 */
#include "app/ekranlar/depo/kart/kart_fiyat_penceresi.h"

#include "app/core/tema.h"
#include "app/ekranlar/depo/depo_hata.h"
#include "app/ekranlar/depo/fiyat/depo_fiyat_istemci.h"
#include "app/ekranlar/depo/fiyat/fiyat_akisi.h"
#include "app/ekranlar/depo/fiyat/fiyat_degisikligi.h"
#include "app/ekranlar/depo/fiyat/fiyat_parcalari.h"
#include "app/ekranlar/ortak/form_kaydi.h"
#include "app/ekranlar/ortak/form_penceresi.h"
#include "app/kit/dpx_alan.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_etiket.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_ikili.h"
#include "app/kit/dpx_mini_secim.h"
#include "app/kit/dpx_onay_kutusu.h"
#include "app/kit/dpx_form_durumu.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/kit/dpx_sayi.h"
#include "app/kit/ikon_etiketi.h"
#include "app/ekranlar/depo/depo_sayi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include <tuple>

namespace tarvix {

namespace P = Tema::Palet;

namespace {

using FiyatKaydi = FormKaydi<FiyatSonucu, DepoHata>;

// These keys are the option values of both mode selectors and also what oranAlani() and yenile()
// compare with. A mode text outside the three would save as the group's rate and show no field at
// all.
const QString kGrup = QStringLiteral("grup");
const QString kOran = QStringLiteral("oran");
const QString kTutar = QStringLiteral("tutar");

// Has to match the currencies offered by the selector in the constructor. A card stored in another
// currency opens with the empty choice.
bool kendiPb(const QString &pb) {
    return pb == u"TRY" || pb == u"USD" || pb == u"EUR" || pb == u"GBP";
}

// arayuz_ may be null, so callers go through here instead of dereferencing it.
const FiyatArayuzu &sozu(const FiyatArayuzu *a) {
    return a ? *a : FiyatArayuzu::program();
}

// A rate field of the sale or the purchase: the percentage, the amount, or the group's (null).
struct OranSonucu {
    // When false, hata holds the text to show and the other two fields carry nothing.
    bool tamam = true;
    QString hata{};
    // True when deger is a net amount, false when it is a percentage.
    bool netile = false;
    std::optional<double> deger{};
};

// Parses only the text that belongs to the chosen mode, so an unreadable value left in the hidden
// field does not block a save.
OranSonucu oranAlani(const QString &etiket, const QString &mod, const QString &oran, const QString &tutar) {
    if (mod == kOran) {
        // Unlike the amount below there is no extra test for zero: the number rule alone decides
        // which percentages pass.
        const std::optional<double> d = dpxSayiOku(oran, depoOranKurali());
        if (!d)
            return {false,
                    depoSayiHatasi(oran, depoOranKurali())
                        .value_or(etiket + QStringLiteral(" iskontosu için geçerli bir yüzde yazın."))};
        return {.deger = d};
    }
    if (mod == kTutar) {
        const std::optional<double> d = dpxSayiOku(tutar, depoFiyatKurali());
        // A readable 0 or negative amount is refused too. The fallback text serves the values for
        // which depoSayiHatasi() has no message of its own.
        if (!d || *d <= 0)
            return {false,
                    depoSayiHatasi(tutar, depoFiyatKurali())
                        .value_or(etiket + QStringLiteral(" tutarı için sıfırdan büyük bir sayı yazın."))};
        return {.netile = true, .deger = d};
    }
    // Group mode is a success with an empty deger: the product gets no rate of its own.
    return {};
}

// A light-blue notice with an info icon.
class FiyatNotu : public QWidget {
public:
    FiyatNotu(const QString &metin, QWidget *ust = nullptr) : QWidget(ust) {
        auto *d = dpxYatayDuzen(this, 8, {12, 9, 12, 9});
        d->addWidget(new IkonEtiketi(Ikon{0xf05a}, 13, QColor::fromRgba(P::mavi600), this), 0, Qt::AlignTop);
        metin_ = fiyatEtiketi(metin, 12, QFont::Normal, P::mavi900, this);
        d->addWidget(metin_, 1);
    }
    // Lets yenile() replace the text after the notice has been built.
    QLabel *metin() const { return metin_; }

protected:
    void paintEvent(QPaintEvent *) override { fiyatKutuCiz(this, P::mavi50, P::mavi100); }

private:
    QLabel *metin_;
};

// Adding the widgets to the layout makes them children of the column, so hiding the column hides
// them together and deleting it deletes them.
QWidget *sutun(QWidget *ust, std::initializer_list<QWidget *> ogeler, int aralik = 10) {
    auto *w = new QWidget(ust);
    auto *d = dpxDikeyDuzen(w, aralik);
    for (QWidget *o : ogeler)
        d->addWidget(o);
    return w;
}

} // namespace

// Fills the fields of every mode, not just the active one, so switching the mode later starts from
// a value instead of an empty field.
KartFiyatFormu KartFiyatFormu::baslangic(const FiyatKartBilgisi &b) {
    const FiyatKarti &k = b.kart;
    KartFiyatFormu f;
    f.bilgi = b;
    f.pb = kendiPb(k.pb) ? k.pb : QString();
    // A list price of 0 or less opens as an empty field, so the user has to type one before saving
    // with a currency.
    f.liste = k.liste > 0 ? fiyatYuzdeMetni(k.liste) : QString();
    f.grupId = k.iskontoGrubuId.value_or(0);
    f.kural = k.fiyatKurali;
    // A rate stored on the product opens as a percentage. The amount mode is never the opening
    // one, because amounts are an input form that is converted to a percentage for storage.
    f.satisMod = k.satisOzel ? kOran : kGrup;
    f.satisOran = fiyatYuzdeMetni(k.satisOzel);
    f.satisTutar = fiyatYuzdeMetni(b.net);
    f.elleNet = fiyatYuzdeMetni(k.indirimli);
    f.alisMod = k.alisOzel ? kOran : kGrup;
    f.alisOran = fiyatYuzdeMetni(k.alisOzel);
    f.alisTutar = fiyatYuzdeMetni(k.beklenenAlis);
    return f;
}

// Gives nullopt for "no group" and also for an id found neither in the brand's list nor on the
// card.
std::optional<FiyatGrubu> KartFiyatFormu::seciliGrup() const {
    if (grupId <= 0)
        return std::nullopt;
    for (const FiyatGrubu &g : bilgi.markaGruplari)
        if (g.id == grupId)
            return g;
    // The card's own group can be missing from the brand's list, for instance when it belongs to
    // another brand; grupSecenekleri() still offers it, so it has to be found here.
    if (bilgi.grup && bilgi.grup->id == grupId)
        return bilgi.grup;
    return std::nullopt;
}

// When false, yenile() swaps the selector for the read-only field.
bool KartFiyatFormu::grupSecilebilir() const {
    return !bilgi.markaGruplari.isEmpty() || bilgi.grup.has_value();
}

// Confirming makes sense only for the unconfirmed group that the card already has, and only if the
// brand's list contains it. With card group 7 and brand groups 3 and 7, a selection of 7 gives
// true; selecting 3 gives false, as that is a new assignment and no longer a confirmation.
bool KartFiyatFormu::dogrulanabilir() const {
    if (bilgi.kart.grupOnayli || grupId <= 0 || grupId != bilgi.kart.iskontoGrubuId.value_or(0))
        return false;
    return std::any_of(bilgi.markaGruplari.cbegin(), bilgi.markaGruplari.cend(),
                       [this](const FiyatGrubu &g) { return g.id == grupId; });
}

// The same test without the brand's list. Where this is true and dogrulanabilir() is false, the
// user sees the explanation instead of the checkbox.
bool KartFiyatFormu::dogrulamaGosterilir() const {
    return !bilgi.kart.grupOnayli && grupId > 0 && grupId == bilgi.kart.iskontoGrubuId.value_or(0);
}

QString KartFiyatFormu::grupEtiketi(const FiyatGrubu &g) {
    QString metin = g.grupNo + QStringLiteral(" · ") + g.ad;
    if (g.satisIskonto)
        metin += QStringLiteral(" · satış ") + fiyatYuzdesi(g.satisIskonto);
    if (g.alisIskonto)
        metin += QStringLiteral(" · alış ") + fiyatYuzdesi(g.alisIskonto);
    return metin;
}

// The id 0 entry comes first and stands for seciliGrup() being empty. With brand groups 3 and 5
// and card group 9 the ids are 0, 3, 5, 9, the last marked as another brand's; with card group 5
// they are 0, 3, 5.
QList<DpxSecenek<qint64>> KartFiyatFormu::grupSecenekleri() const {
    QList<DpxSecenek<qint64>> secenekler{{0, QStringLiteral("Grup yok — markanın varsayılanı")}};
    bool kendisiVar = false;
    for (const FiyatGrubu &g : bilgi.markaGruplari) {
        secenekler.append({g.id, grupEtiketi(g)});
        // Remembers that the card's group was already listed, so it is not appended a second time
        // below.
        kendisiVar = kendisiVar || (bilgi.grup && bilgi.grup->id == g.id);
    }
    if (bilgi.grup && !kendisiVar)
        secenekler.append({bilgi.grup->id, grupEtiketi(*bilgi.grup) + QStringLiteral(" (başka marka)")});
    return secenekler;
}

// Explains where the rate comes from in group mode, looking in a fixed order: the selected group's
// rate, then the brand default's, then the statement that there is no agreement.
QString KartFiyatFormu::gruptanNotu(bool satis) const {
    const auto oran = [satis](const FiyatGrubu &g) {
        return satis ? g.satisIskonto : g.alisIskonto;
    };
    const std::optional<FiyatGrubu> secili = seciliGrup();
    if (secili && oran(*secili))
        return QStringLiteral("Grup ") + secili->grupNo + QStringLiteral(": ") + fiyatYuzdesi(oran(*secili));
    if (!bilgi.varsayilan || !oran(*bilgi.varsayilan))
        return satis ? QStringLiteral("Markada satış anlaşması yok.")
                     : QStringLiteral("Markada alış anlaşması yok.");
    // The prefix appears only when a group is selected but has no rate in this direction, so the
    // reader learns why the brand default is used.
    const QString onek =
        secili ? QStringLiteral("Grup ") + secili->grupNo + QStringLiteral(" oranı boş · ") : QString();
    return onek + QStringLiteral("marka varsayılanı ") + bilgi.varsayilan->grupNo + QStringLiteral(": ") +
           fiyatYuzdesi(oran(*bilgi.varsayilan));
}

// Ends in one of three ways: a change, a change that needs the removal question first, or an error
// title and text with degisiklik left empty. Checks run in the order list price, sale, purchase
// and stop at the first failure, so the user sees one message at a time.
KartFiyatSonucu KartFiyatFormu::kaydet() const {
    const FiyatKarti &k = bilgi.kart;
    FiyatKartKurali d;
    d.kartId = k.id;
    // No currency means no ERP price. If the card has none stored either, there is nothing to
    // remove and the user is asked to choose a currency.
    if (pb.isEmpty()) {
        if (k.pb.isEmpty())
            return {.hataBasligi = QStringLiteral("Para birimi seçin"),
                    .hataMetni = QStringLiteral("ERP fiyatı tanımlamak için liste para birimini seçin.")};
        // Only kartId is set in d at this point; the fields below stay at their defaults, and this
        // bare rule is the removal change.
        return {.degisiklik = fiyatKartKuraliDegisikligi(d), .kaldirmaOnayi = true};
    }
    // The list price has to be above zero, so "0" fails here just like unreadable text.
    const std::optional<double> listeFiyati = dpxSayiOku(liste, depoFiyatKurali());
    if (!listeFiyati || *listeFiyati <= 0)
        return {.hataBasligi = QStringLiteral("Liste fiyatı girin"),
                .hataMetni = depoSayiHatasi(liste, depoFiyatKurali())
                                 .value_or(QStringLiteral("Sıfırdan büyük bir tutar yazın."))};
    d.pb = pb;
    d.liste = *listeFiyati;
    d.fiyatKurali = kural;
    const qint64 kartGrubu = k.iskontoGrubuId.value_or(0);
    // The group is sent only when it changes or is being confirmed. With card group 7, keeping 7
    // unticked gives false, ticking the box gives true if 7 can be confirmed, and choosing 3 or
    // "no group" gives true. dogrulanabilir() is asked again because grubuDogrula keeps its value
    // while the checkbox is hidden.
    d.grupGonder = grupId != kartGrubu || (grubuDogrula && dogrulanabilir());
    // For "no group" d.grupId stays unset; together with grupGonder that tells a removed group
    // from an untouched one.
    if (grupId > 0)
        d.grupId = grupId;
    // The sale side has two exclusive sources: with the rule on, the mode's rate or amount; with
    // it off, the hand-typed net. Values typed for the other source stay in the form but are not
    // sent.
    if (kural) {
        const OranSonucu s = oranAlani(QStringLiteral("Satış"), satisMod, satisOran, satisTutar);
        if (!s.tamam)
            return {.hataBasligi = QStringLiteral("Satış fiyatı"), .hataMetni = s.hata};
        d.satisNetile = s.netile;
        d.satis = s.deger;
    } else if (!elleNet.trimmed().isEmpty()) {
        // A blank field never gets here and leaves d.indirimli unset, which fits the field's hint
        // that the list price then applies.
        const std::optional<double> net = dpxSayiOku(elleNet, depoFiyatKurali());
        if (!net)
            return {.hataBasligi = QStringLiteral("Net satış"),
                    .hataMetni = depoSayiHatasi(elleNet, depoFiyatKurali())
                                     .value_or(QStringLiteral("Geçerli bir tutar yazın ya da boş bırakın."))};
        d.indirimli = net;
    }
    // The purchase side does not depend on kural, so it is checked and sent in both cases.
    const OranSonucu a = oranAlani(QStringLiteral("Alış"), alisMod, alisOran, alisTutar);
    if (!a.tamam)
        return {.hataBasligi = QStringLiteral("Alış"), .hataMetni = a.hata};
    d.alisNetile = a.netile;
    d.alis = a.deger;
    return {.degisiklik = fiyatKartKuraliDegisikligi(d)};
}

// Builds every widget once. Later changes only toggle visibility and texts in yenile(), which is
// why typed values survive switching currency, rule or mode. durum_ starts as a state owned by
// this body, so it can save even without a window.
KartFiyatGovdesi::KartFiyatGovdesi(DepoFiyatIstemci &istemci, FiyatKartBilgisi bilgi,
                                   const FiyatArayuzu *arayuz, QWidget *ust)
    : QWidget(ust), istemci_(istemci), arayuz_(arayuz), form_(KartFiyatFormu::baslangic(bilgi)),
      durum_(new DpxFormDurumu(this)) {
    setObjectName(QStringLiteral("kartFiyatGovdesi"));
    const FiyatKarti &k = form_.bilgi.kart;
    auto *dizi = dpxDikeyDuzen(this, 12);

    auto *ad = fiyatEtiketi(k.ad, 15, QFont::Bold, P::gri900, this);
    // Caps a long product name at two text lines, plus 2 pixels of slack.
    ad->setMaximumHeight(ad->fontMetrics().lineSpacing() * 2 + 2);
    dizi->addWidget(ad);
    QStringList parcalar;
    if (!k.kod.isEmpty())
        parcalar << k.kod;
    parcalar << (k.marka.isEmpty() ? QStringLiteral("marka yok") : k.marka);
    parcalar << QStringLiteral("KDV %") + dpxSay(k.kdvOrani);
    dizi->addWidget(fiyatEtiketi(parcalar.join(QStringLiteral(" · ")), 12.5, QFont::Normal, P::gri500, this));
    dizi->addWidget(new FiyatKartOzeti(form_.bilgi, this));

    // Passed to the choices that affect other widgets: currency, group, rule and the two modes.
    const auto yeniden = [this] {
        yenile();
    };
    pb_ = new DpxMiniSecim<QString>(form_.pb,
                                    {{QString(), QStringLiteral("ERP fiyatı yok")},
                                     {QStringLiteral("TRY"), QStringLiteral("TL")},
                                     {QStringLiteral("USD"), QStringLiteral("USD")},
                                     {QStringLiteral("EUR"), QStringLiteral("EUR")},
                                     {QStringLiteral("GBP"), QStringLiteral("GBP")}},
                                    [this, yeniden](const QString &pb) {
                                        form_.pb = pb;
                                        yeniden();
                                    });
    pb_->setObjectName(QStringLiteral("listePb"));
    dizi->addWidget(new DpxAlan(QStringLiteral("Liste Para Birimi"), false, pb_));

    auto *yokNotu = new FiyatNotu(QString(), this);
    erpYok_ = yokNotu;
    erpYokNotu_ = yokNotu->metin();
    dizi->addWidget(erpYok_);

    // Steps shown only with a list currency.
    const auto sayiAlani = [this](QString metin, QString *hedef) {
        DpxGirdi::Ayar ayar;
        ayar.metin = metin;
        ayar.sayisal = true;
        // hedef points at a string inside form_, so typing lands in the form directly. yenile() is
        // not needed, as no visibility or label depends on typed text.
        ayar.degisti = [hedef](const QString &m) {
            *hedef = m;
        };
        return new DpxGirdi(std::move(ayar), this);
    };
    liste_ = sayiAlani(form_.liste, &form_.liste);
    liste_->setObjectName(QStringLiteral("liste"));
    listeAlani_ = new DpxAlan(QString(), true, liste_);
    grup_ = new DpxSecici<qint64>(form_.grupId, form_.grupSecenekleri(), [this, yeniden](const qint64 &id) {
        form_.grupId = id;
        yeniden();
    });
    grup_->setObjectName(QStringLiteral("grup"));
    DpxGirdi::Ayar grupYok;
    grupYok.metin = QStringLiteral("Bu markada grup yok");
    grupYok.saltOkunur = true;
    grupYok_ = new DpxGirdi(std::move(grupYok), this);
    // Selector and read-only field share one column with no gap. Since yenile() shows one of them
    // at a time, they appear to occupy the same place.
    grupAlani_ = new DpxAlan(QStringLiteral("İskonto Grubu"), false, sutun(this, {grup_, grupYok_}, 0),
                             k.markaId > 0 ? QString()
                                           : QStringLiteral("Ürünün markası tanımlı değil; grup seçilemez."));
    // Starts unticked to agree with the default of grubuDogrula. Nothing else on screen depends on
    // it, so its callback skips yenile().
    dogrula_ =
        new DpxOnayKutusu(false, QStringLiteral("Grup atamasını doğrula"),
                          QStringLiteral("Bu grup ataması önerildi, henüz doğrulanmadı. İşaretlerseniz "
                                         "kayıtla birlikte doğrulanır."),
                          [this](bool d) { form_.grubuDogrula = d; });
    dogrula_->setObjectName(QStringLiteral("grubuDogrula"));
    dogrulanamaz_ =
        fiyatEtiketi(QStringLiteral("Bu grup ataması önerildi, henüz doğrulanmadı. Grup ürünün "
                                    "markasında değil: doğrulamak için bu markadan bir grup seçin."),
                     12, QFont::Medium, P::amber700, this);

    const QList<DpxSecenek<QString>> modlar{{kGrup, QStringLiteral("Gruptan")},
                                            {kOran, QStringLiteral("Bu üründe oran")},
                                            {kTutar, QStringLiteral("Bu üründe tutar")}};
    kural_ = new DpxOnayKutusu(form_.kural,
                               QStringLiteral("Net satış kuraldan türesin (liste fiyatı − satış iskontosu)"),
                               QString(), [this, yeniden](bool d) {
                                   form_.kural = d;
                                   yeniden();
                               });
    kural_->setObjectName(QStringLiteral("kural"));
    satisMod_ = new DpxMiniSecim<QString>(form_.satisMod, modlar, [this, yeniden](const QString &m) {
        form_.satisMod = m;
        yeniden();
    });
    satisMod_->setObjectName(QStringLiteral("satisModu"));
    satisNotu_ = fiyatEtiketi(QString(), 12, QFont::Normal, P::gri500, this);
    satisOran_ = sayiAlani(form_.satisOran, &form_.satisOran);
    satisOran_->setFixedWidth(200);
    satisOranAlani_ = new DpxAlan(QStringLiteral("Satış İskontosu (%)"), false, satisOran_,
                                  QStringLiteral("0 = liste fiyatından satılır."));
    satisTutar_ = sayiAlani(form_.satisTutar, &form_.satisTutar);
    satisTutarAlani_ =
        new DpxAlan(QString(), false, satisTutar_,
                    QStringLiteral("Tutar, bu fiyatı birebir veren en sade yüzdeye çevrilip ürün "
                                   "istisnası olarak saklanır."));
    elleNet_ = sayiAlani(form_.elleNet, &form_.elleNet);
    elleNetAlani_ =
        new DpxAlan(QString(), false, elleNet_, QStringLiteral("Boş bırakılırsa liste fiyatından satılır."));

    alisMod_ = new DpxMiniSecim<QString>(form_.alisMod, modlar, [this, yeniden](const QString &m) {
        form_.alisMod = m;
        yeniden();
    });
    alisMod_->setObjectName(QStringLiteral("alisModu"));
    alisNotu_ = fiyatEtiketi(QString(), 12, QFont::Normal, P::gri500, this);
    alisOran_ = sayiAlani(form_.alisOran, &form_.alisOran);
    alisOranAlani_ = new DpxAlan(QStringLiteral("Alış İskontosu (%)"), false, alisOran_);
    alisTutar_ = sayiAlani(form_.alisTutar, &form_.alisTutar);
    alisTutarAlani_ = new DpxAlan(QString(), false, alisTutar_,
                                  QStringLiteral("Bu üründe alış yüzdesine çevrilip saklanır."));

    const auto baslik = [this](const char *metin) {
        return fiyatEtiketi(QString::fromUtf8(metin), 13.5, QFont::Bold, P::gri900, this);
    };
    // Collects everything that needs a list currency under one widget, so a single setVisible()
    // hides it. The order here is the order on screen, and the fields created above without a
    // parent get their owner here.
    erp_ =
        sutun(this, {new DpxIkili(listeAlani_, grupAlani_), dogrula_, dogrulanamaz_, baslik("Satış"), kural_,
                     satisMod_, satisNotu_, satisOranAlani_, satisTutarAlani_, elleNetAlani_, baslik("Alış"),
                     alisMod_, alisNotu_, alisOranAlani_, alisTutarAlani_,
                     fiyatEtiketi(QStringLiteral("Beklenen alış yalnız marj ve uyarı içindir; birim maliyete "
                                                 "yazılmaz."),
                                  12, QFont::Normal, P::gri500, this)});
    dizi->addWidget(erp_);
    dizi->addWidget(new FiyatNotu(
        QStringLiteral("Kaydet önce sunucu önizlemesini gösterir (site fiyatı ne olacak, marj). Onaylarsanız "
                       "uygulanır; site fiyatı değişiyorsa birkaç dakika içinde sitenize gönderilir ve işlem "
                       "geçmişinden geri alınabilir."),
        this));
    yenile();
    // The baseline for kirli(). Callbacks write to form_ only, so ilk_ keeps the opening values.
    ilk_ = form_;
}

// Copies the form's state to the widgets and never writes to the form, so it can be repeated
// freely. A new choice that affects visibility has to call it from its callback.
void KartFiyatGovdesi::yenile() {
    const KartFiyatFormu &f = form_;
    const FiyatKarti &k = f.bilgi.kart;
    const bool erp = !f.pb.isEmpty();
    erpYok_->setVisible(!erp);
    // Depends on the currency stored on the card, not on the selected one: the first text
    // announces a removal, the second says there is no ERP price yet.
    erpYokNotu_->setText(
        !k.pb.isEmpty()
            ? QStringLiteral("Kaydederseniz kartın ERP fiyatı kaldırılır; sitedeki fiyat olduğu gibi kalır.")
            : QStringLiteral("Bu ürünün ERP fiyatı yok; site fiyatı E-Ticaret'ten yönetiliyor. ERP'den "
                             "fiyatlamak için liste para birimini seçin (TL dahil)."));
    erp_->setVisible(erp);
    const QString etiket = fiyatPbEtiketi(f.pb);
    listeAlani_->etiket()->setMetin(QStringLiteral("Liste Fiyatı (") + etiket + u')');
    listeAlani_->setIpucu(k.kdvDahil ? QStringLiteral("Kartta KDV dahil girilir.")
                                     : QStringLiteral("KDV hariç; sitede %") + dpxSay(k.kdvOrani) +
                                           QStringLiteral(" KDV eklenir."));
    grup_->setVisible(f.grupSecilebilir());
    grupYok_->setVisible(!f.grupSecilebilir());
    // At most one of the two lines shows, and both vanish once the user picks a group other than
    // the card's.
    const bool dogrulama = f.dogrulamaGosterilir();
    dogrula_->setVisible(dogrulama && f.dogrulanabilir());
    dogrulanamaz_->setVisible(dogrulama && !f.dogrulanabilir());

    kural_->setAltSatir(
        f.kural ? QStringLiteral("Grup oranı ya da liste değişince net satış kendiliğinden güncellenir.")
                : QStringLiteral("Kapalı: net satışı siz girersiniz; grup oranı değişse de değişmez."));
    satisMod_->setVisible(f.kural);
    // With the rule on, exactly one of note, percentage and amount is visible for the three modes;
    // with it off, all three give way to the hand-typed net.
    satisNotu_->setVisible(f.kural && f.satisMod == kGrup);
    satisNotu_->setText(f.gruptanNotu(true));
    satisOranAlani_->setVisible(f.kural && f.satisMod == kOran);
    satisTutarAlani_->setVisible(f.kural && f.satisMod == kTutar);
    satisTutarAlani_->etiket()->setMetin(QStringLiteral("Net Satış Tutarı (") + etiket +
                                         QStringLiteral(", KDV hariç)"));
    elleNetAlani_->setVisible(!f.kural);
    elleNetAlani_->etiket()->setMetin(QStringLiteral("Net Satış (") + etiket + QStringLiteral(", elle)"));
    alisNotu_->setVisible(f.alisMod == kGrup);
    alisNotu_->setText(f.gruptanNotu(false));
    alisOranAlani_->setVisible(f.alisMod == kOran);
    alisTutarAlani_->setVisible(f.alisMod == kTutar);
    alisTutarAlani_->etiket()->setMetin(QStringLiteral("Alış Tutarı (") + etiket +
                                        QStringLiteral(", KDV hariç)"));
}

bool KartFiyatGovdesi::kirli() const {
    // std::tie builds tuples of references, so nothing is copied. bilgi is left out because the
    // dialog does not edit it; a new editable field has to be added here or its edits go
    // unnoticed. Texts are compared as typed, so turning "100" into "100,0" counts as a change.
    const auto degerler = [](const KartFiyatFormu &f) {
        return std::tie(f.pb, f.liste, f.grupId, f.kural, f.satisMod, f.satisOran, f.satisTutar, f.elleNet,
                        f.alisMod, f.alisOran, f.alisTutar, f.grubuDogrula);
    };
    return degerler(form_) != degerler(ilk_);
}

// Only repoints durum_; the body's own state stays its child. Call it before a save starts, or the
// window's state will not show that save as busy.
void KartFiyatGovdesi::durumAyarla(DpxFormDurumu &durum) {
    durum_ = &durum;
}

bool KartFiyatGovdesi::mesgul() const {
    return durum_ && durum_->mesgul();
}

QCoro::Task<> KartFiyatGovdesi::kaydet() {
    // The body can be destroyed while a box or request is open. After a co_await, ben has to be
    // checked before any member is used.
    QPointer<KartFiyatGovdesi> ben(this);
    // Stops a second save while one runs, and one whose editor state is already gone.
    if (mesgul() || !durum_)
        co_return;
    const FiyatArayuzu &soz = sozu(arayuz_);
    const KartFiyatSonucu sonuc = form_.kaydet();
    if (!sonuc.degisiklik) {
        // A failed check ends the save with the dialog still open, so the user can correct the
        // value.
        QCoro::Task<> kutu = soz.hata(this, sonuc.hataBasligi, sonuc.hataMetni);
        co_await std::move(kutu);
        co_return;
    }
    if (sonuc.kaldirmaOnayi) {
        DpxOnayAyari ayar{
            .metin = form_.bilgi.kart.ad,
            .maddeler = {QStringLiteral("Kartın liste ve net satış fiyatı silinir, fiyat kuralı kapanır."),
                         QStringLiteral("Sitedeki fiyat olduğu gibi kalır; bundan sonra E-Ticaret'ten "
                                        "yönetilir.")},
            .tehlike = true};
        QCoro::Task<bool> sor = soz.onay(this, QStringLiteral("ERP fiyatı kaldırılsın mı?"),
                                         QStringLiteral("Evet, devam"), std::move(ayar));
        const bool evet = co_await std::move(sor);
        // ben is tested first; a declined question leaves the form as it was.
        if (!ben || !evet)
            co_return;
    }
    // The preview, its confirmation and the apply are one save: the flow tells each failure in
    // its own box and meets an open apply with its own question.
    FiyatAkisAyari ayar;
    ayar.arayuz = arayuz_;
    const Json degisiklik = *sonuc.degisiklik;
    const bool sahip = form_.bilgi.sahip;
    // The function below captures copies and this pointer instead of the body itself, so it does
    // not read members of a body that has gone. The client therefore has to outlive the save.
    DepoFiyatIstemci *istemci = &istemci_;
    FiyatKaydi::Yazma yazma = [ben, istemci, degisiklik, sahip, ayar] {
        return fiyatDegisikligiUygula(ben, *istemci, degisiklik, sahip, ayar);
    };
    QCoro::Task<FiyatKaydi::Sonuc> kayit = FiyatKaydi::kaydet(*durum_, std::move(yazma));
    const FiyatKaydi::Sonuc s = co_await std::move(kayit);
    if (!ben)
        co_return;
    // Without a result the dialog stays open with its values, ready for another try.
    if (s.sonuc) {
        // The signal goes out before the close, while the dialog is still up.
        Q_EMIT uygulandi();
        dpxDiyalogKapat(this, true);
    }
}

QCoro::Task<bool> kartFiyatPenceresi(QWidget *baglam, DepoFiyatIstemci &istemci, FiyatKartBilgisi bilgi,
                                     const FiyatArayuzu *arayuz) {
    auto *govde = new KartFiyatGovdesi(istemci, std::move(bilgi), arayuz);
    auto *pencere = new DpxFormPenceresi({.baslik = QStringLiteral("Fiyat"),
                                          .govde = govde,
                                          .enFazlaGenislik = 660,
                                          .birincilEtiket = QStringLiteral("Önizle ve Kaydet")});
    // Replaces the body's own state before the window opens, so body and window see the same busy
    // flag.
    govde->durumAyarla(pencere->durum());
    const QPointer<KartFiyatGovdesi> g(govde);
    // kaydet() is not awaited here; it guards itself against the body's disappearance. The busy
    // test ignores repeated clicks.
    QObject::connect(pencere, &DpxFormPenceresi::kaydetIstendi, govde, [g] {
        if (g && !g->mesgul())
            g->kaydet();
    });
    // The window may ask after the body is gone; the guarded pointer then answers "not changed".
    pencere->kirliIslevAyarla([g] { return g && g->kirli(); });
    const QVariant sonuc = co_await formPenceresiAc(baglam, pencere);
    // A dialog dismissed without a value gives an invalid QVariant and so false; the true comes
    // from dpxDiyalogKapat() in kaydet().
    co_return sonuc.isValid() && sonuc.toBool();
}

} // namespace tarvix
