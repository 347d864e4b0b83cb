/*
 * Builds the two sections around the quote controller and sends the user's choices back to it as
 * writes. Clicks and picks go to the controller, and the shown values come back through yenile,
 * which the owner calls with the loaded detail. The bank section calls its own yenile while it is
 * built; the view section shows placeholder values until the first call from outside. Callbacks
 * hold guarded pointers, because the section or the controller may be gone by the time they run.
 * The free functions at the top turn a mode, an option or a document into what the widgets show.
 */
#include "app/ekranlar/teklif/editor/ekran/tkl_gorunum_bolumu.h"

#include "app/core/tema.h"
#include "app/ekranlar/teklif/editor/tkl_alan_girdisi.h"
#include "app/ekranlar/teklif/editor/tkl_editor_denetcisi.h"
#include "app/ekranlar/teklif/tkl_parcalar.h"
#include "app/kit/dpx_alan.h"
#include "app/kit/dpx_baglanti.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_ikili.h"
#include "app/kit/dpx_onay_kutusu.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace tarvix {

namespace {
constexpr Ikon kKaydiricilar{0xf1de};
constexpr Ikon kBanka{0xf19c};

// Starts a write without waiting for it. A QCoro task begins running when its coroutine is called,
// and dropping the handle does not cancel it, so the write goes on and just its bool result is
// lost.
void baslat(QCoro::Task<bool> is) {
    Q_UNUSED(is);
}
} // namespace

// The mixed entry is offered only while the quote is mixed, so the picker can show that state
// without letting the user choose it otherwise: "karisik" gives three entries, "haric" gives two.
QList<DpxSecenek<QString>> tklKdvSecenekleri(const QString &mod) {
    QList<DpxSecenek<QString>> o;
    if (mod == u"karisik")
        o.append({QStringLiteral("karisik"), QStringLiteral("Karışık (satır bazında)")});
    o.append({QStringLiteral("haric"), QStringLiteral("Satırlarda KDV hariç gösterilsin")});
    o.append({QStringLiteral("dahil"), QStringLiteral("Satırlarda KDV dahil gösterilsin")});
    return o;
}

// Anything other than "karisik", the empty mode included, gets the ordinary text; the constructor
// relies on this when it passes an empty mode before a quote is shown.
QString tklKdvYardimi(const QString &mod) {
    return mod == u"karisik"
               ? QStringLiteral(
                     "Satırların bir kısmı KDV dahil, bir kısmı hariç gösteriliyor; seçim tüm satırlara "
                     "uygulanır.")
               : QStringLiteral("Fiyatlar KDV hariç girilir; bu seçim yalnız satırların nasıl basılacağıdır "
                                "(toplam değişmez).");
}

// The keys have to match those of TeklifGorunum::secenekler(). An option without a row here yields
// an empty label, and the section then makes no box for it.
QString tklGorunumEtiketi(const QString &secenek) {
    static const QList<std::pair<QString, QString>> tablo{
        {QStringLiteral("kdv_dokum"), QStringLiteral("Altta KDV dökümü (ara toplam + KDV + genel toplam)")},
        {QStringLiteral("sutun_gorsel"), QStringLiteral("Ürün görseli")},
        {QStringLiteral("sutun_kod"), QStringLiteral("Ürün kodu")},
        {QStringLiteral("sutun_iskonto"), QStringLiteral("İskonto %")},
        {QStringLiteral("sutun_kdv"), QStringLiteral("KDV %")},
        {QStringLiteral("sutun_kdvli"), QStringLiteral("KDV dahil satır toplamı")},
        {QStringLiteral("aciklama"), QStringLiteral("Kalem açıklaması")}};
    for (const auto &[k, e] : tablo)
        if (k == secenek)
            return e;
    return {};
}

// List order decides when several accounts match: the first one wins. The empty result is also the
// id of the picker's prompt entry, so a document that matches no account shows the prompt.
QString tklBelgedekiBanka(const TeklifSecenekler &secenekler, const TeklifBelge &belge) {
    for (const TeklifBanka &b : secenekler.bankalar)
        if (b.belgedeMi(belge))
            return b.id;
    return {};
}

// The boxes start unchecked and the picker starts with the "haric" entries; yenile has to run
// before they say anything about the quote.
TklGorunumBolumu::TklGorunumBolumu(TeklifEditorDenetcisi *denetci, QWidget *ust)
    : QWidget(ust), denetci_(denetci) {
    auto *dizi = dpxDikeyDuzen(this, 12);
    QPointer<TklGorunumBolumu> ben(this);
    varsayilan_ = new DpxBaglanti(
        QStringLiteral("Firma varsayılanı yap"),
        [ben] {
            if (!ben || !ben->denetci_ || !ben->denetci_->detay())
                return;
            // The toast only for a stored write and while the section is still there.
            [](QPointer<TklGorunumBolumu> b, TeklifEditorDenetcisi *d, TeklifGorunum g) -> QCoro::Task<> {
                // The coroutine gets what it needs as parameters, which are copied into its frame;
                // captures would die with this temporary lambda at the first suspension. The
                // controller pointer is used before the wait and not after it, and the section is
                // checked again before the toast.
                QCoro::Task<bool> is = d->gorunumKaydet(std::move(g), true);
                const bool tamam = co_await std::move(is);
                if (tamam && b)
                    dpxBildirim(b, QStringLiteral("Görünüm yeni belgeler için varsayılan yapıldı"));
            }(ben, ben->denetci_, ben->denetci_->detay()->gorunum);
        },
        this);
    varsayilan_->setObjectName(QStringLiteral("tk-gorunum-varsayilan"));
    kdv_ = new DpxSecici<QString>(
        QString(), tklKdvSecenekleri(QStringLiteral("haric")),
        [ben](const QString &secilen) {
            if (!ben || !ben->denetci_ || !ben->denetci_->detay())
                return;
            const QString mod = ben->denetci_->detay()->kdvSatir;
            // Picking the current mode writes nothing, and "karisik" is a state to show, not one
            // to apply. With the mode at "haric", picking "dahil" sends true.
            if (secilen == mod || secilen == u"karisik")
                return;
            baslat(ben->denetci_->kdvSatirlari(secilen == u"dahil"));
        },
        this);
    kdv_->setObjectName(QStringLiteral("tk-kdv-satir"));
    auto *alan = new DpxAlan(QStringLiteral("Satırlarda KDV"), false, kdv_, tklKdvYardimi({}), this);
    kdvAlani_ = alan;
    dizi->addWidget(alan);
    auto *kutular = new QWidget(this);
    auto *akis = new QGridLayout(kutular);
    akis->setContentsMargins(0, 0, 0, 0);
    akis->setHorizontalSpacing(18);
    akis->setVerticalSpacing(8);
    int sira = 0;
    for (const auto &[anahtar, varsayilan] : TeklifGorunum::secenekler()) {
        const QString etiket = tklGorunumEtiketi(anahtar);
        // Skipped before sira moves on, so an option without a label leaves no gap in the grid.
        if (etiket.isEmpty())
            continue;
        const QString k = anahtar;
        auto *kutu = new DpxOnayKutusu(false, etiket, {}, {}, kutular);
        kutu->setObjectName(QStringLiteral("tk-gorunum-") + k);
        kutu->setDegisti([ben, k, kutu](bool deger) {
            if (!ben)
                return;
            // The box shows the document's value again; the controller shows the new one at once.
            kutu->setDeger(!deger);
            ben->kutuTiklandi(k, deger);
        });
        kutu->setFixedWidth(k == u"kdv_dokum" ? 330 : 200);
        if (k == u"kdv_dokum") {
            akis->addWidget(kutu, 0, 0, 1, 2);
        } else {
            // The VAT breakdown box has row 0 to itself, and the others fill rows of three below
            // it. The fourth of them has sira 3, which gives row 1 + 3 / 3 = 2 and column 3 % 3 =
            // 0.
            akis->addWidget(kutu, 1 + sira / 3, sira % 3);
            ++sira;
        }
        // The two lists grow together: yenile finds the option of a box by its index, so they must
        // keep the same length and order.
        kutular_.append(kutu);
        anahtarlar_.append(k);
    }
    // No box sits in column 3; it takes the spare width and keeps the boxes together at the left.
    akis->setColumnStretch(3, 1);
    dizi->addWidget(kutular);
}

// Saves the whole view with this one option changed, not the option alone. The box was already set
// back before this call, so a click dropped here leaves it showing the document's value.
void TklGorunumBolumu::kutuTiklandi(const QString &secenek, bool deger) {
    if (saltOkunur_ || !denetci_ || !denetci_->detay() || denetci_->acikYazim() > 0)
        return;
    baslat(denetci_->gorunumKaydet(denetci_->detay()->gorunum.ile(secenek, deger)));
}

// Has to run again when a write opens or ends as well as when the quote changes, because the
// picker's enabled state is worked out here from the open writes.
void TklGorunumBolumu::yenile(const TeklifDetay &detay, const TeklifIzinleri &izinler, bool saltOkunur) {
    saltOkunur_ = saltOkunur;
    varsayilan_->setVisible(!saltOkunur && izinler.ayarlar);
    // Entries go in before the value: "karisik" is a valid value only once its entry is in the
    // list.
    kdv_->setOgeler(tklKdvSecenekleri(detay.kdvSatir));
    kdv_->setDeger(detay.kdvSatir);
    kdv_->setEnabled(!saltOkunur && !(denetci_ && denetci_->acikYazim() > 0));
    // The field is kept as a plain QWidget pointer; the cast holds because the constructor stores
    // a DpxAlan in it.
    static_cast<DpxAlan *>(kdvAlani_)->setIpucu(tklKdvYardimi(detay.kdvSatir));
    for (int i = 0; i < kutular_.size(); ++i)
        kutular_.at(i)->setDeger(detay.gorunum[anahtarlar_.at(i)]);
}

// Creates the picker and the fields first and fills them through yenile at the end, so the first
// display and later ones take the same path.
TklBankaBolumu::TklBankaBolumu(TeklifEditorDenetcisi *denetci, const TeklifDetay &detay, bool saltOkunur,
                               QWidget *ust)
    : QWidget(ust), denetci_(denetci) {
    QPointer<TklBankaBolumu> ben(this);
    secici_ = new DpxSecici<QString>(
        QString(), {},
        [ben](const QString &id) {
            if (!ben || !ben->denetci_ || id.isEmpty())
                return;
            // The empty id belongs to the prompt entry and is ignored above, so "no bank" needs a
            // marker of its own: "__yok__" becomes an empty id here, while a real id passes
            // unchanged. The pointers are tested again afterwards because the write starts running
            // inside this call.
            baslat(ben->denetci_->bankaSec(id == u"__yok__" ? QString() : id));
            // The picker shows the account the document matches as the server answers, never "none".
            if (ben && ben->denetci_ && ben->denetci_->detay())
                ben->secici_->setDeger(
                    tklBelgedekiBanka(ben->denetci_->detay()->secenekler, ben->denetci_->detay()->belge));
        },
        this);
    secici_->setObjectName(QStringLiteral("tk-banka-sec"));
    secici_->setFixedWidth(220);
    QPointer<TeklifEditorDenetcisi> d = denetci;
    // With the controller gone, the field still gets a task to await, one that finishes at once
    // with reddedildi.
    const TklAlanGirdisi::Yaz yaz = [d](QString anahtar, QString metin) -> QCoro::Task<TklKayit> {
        return d ? d->alanYaz(std::move(anahtar), std::move(metin)) : []() -> QCoro::Task<TklKayit> {
            co_return TklKayit::reddedildi;
        }();
    };
    // Reads the controller's detail at the time of the call, so the field compares with the
    // current document and not with the one this section was built from.
    const TklAlanGirdisi::Sunucu sunucu = [d](const QString &anahtar) {
        return d && d->detay() ? d->detay()->belge.alan(anahtar.toStdString()) : QString();
    };
    // Each field made here is also listed in alanlar_, which is how yenile reaches it. The lambda
    // captures by reference and must not outlive the constructor.
    const auto alan = [&](const QString &etiket, const QString &anahtar) {
        auto *a = new TklAlanGirdisi({.etiket = etiket,
                                      .anahtar = anahtar,
                                      .belge = detay.belge,
                                      .saltOkunur = saltOkunur,
                                      .yaz = yaz,
                                      .sunucu = sunucu},
                                     this);
        alanlar_.append(a);
        return a;
    };
    auto *dizi = dpxDikeyDuzen(this, 8);
    dizi->addWidget(alan(QStringLiteral("Banka / hesap başlığı"), QStringLiteral("banka_baslik")));
    dizi->addWidget(new DpxIkili(alan(QStringLiteral("TL IBAN"), QStringLiteral("tl_iban")),
                                 alan(QStringLiteral("EUR IBAN"), QStringLiteral("euro_iban")), 1, 1, this));
    // The empty widget fills the second half, so the USD field is as wide as the ones above it.
    dizi->addWidget(new DpxIkili(alan(QStringLiteral("USD IBAN"), QStringLiteral("dolar_iban")), new QWidget,
                                 1, 1, this));
    yenile(detay, saltOkunur);
}

void TklBankaBolumu::yenile(const TeklifDetay &detay, bool saltOkunur) {
    const QList<TeklifBanka> &bankalar = detay.secenekler.bankalar;
    QList<DpxSecenek<QString>> ogeler{{QString(), QStringLiteral("Tanımlı hesap seç…")}};
    for (const TeklifBanka &b : bankalar)
        ogeler.append({b.id, b.baslik});
    ogeler.append({QStringLiteral("__yok__"), QStringLiteral("Banka bilgisi basılmasın")});
    secici_->setOgeler(ogeler);
    // Must follow setOgeler, so that the matching entry exists when the value is set.
    secici_->setDeger(tklBelgedekiBanka(detay.secenekler, detay.belge));
    // Without defined accounts there is nothing to pick, so the picker goes away while the fields
    // stay.
    secici_->setVisible(!bankalar.isEmpty() && !saltOkunur);
    for (TklAlanGirdisi *a : std::as_const(alanlar_))
        a->belgeAyarla(detay.belge, saltOkunur);
}

// The link in the card's header is the section's own widget, so its yenile still decides whether
// the link is visible after the card has taken it.
TklBolum *tklGorunumKarti(TklGorunumBolumu *bolum, QWidget *ust) {
    return new TklBolum({.simge = kKaydiricilar,
                         .baslik = QStringLiteral("Belge görünümü"),
                         .son = bolum->varsayilanBaglantisi(),
                         .govde = bolum},
                        ust);
}

// As with the view card, the header shows a widget the section still controls: with no defined
// accounts or a read-only quote, yenile hides the picker there.
TklBolum *tklBankaKarti(TklBankaBolumu *bolum, QWidget *ust) {
    return new TklBolum({.simge = kBanka,
                         .baslik = QStringLiteral("Banka bilgileri"),
                         .son = bolum->secici(),
                         .govde = bolum},
                        ust);
}

} // namespace tarvix
