/*
 * Builds three small calculators, for VAT, discount and currency, as widgets that recompute while
 * the user types. An edit or a choice ends in the tool's ciz(), which reads the fields again and
 * rewrites the result; the arithmetic is left to helpers such as kdvHesapla, iskontoOrani and
 * dovizCevir. The VAT and discount tools build their widgets once in the constructor and write
 * into the three labels kept in degerler_. The currency tool waits for a data provider, so its
 * ciz() also swaps the whole content between a loading line, a warning and the form. What is shown
 * can be read back as strings through degerler() or gorunen().
 */
#include "app/asistan/araclar/araclar_basit.h"
#include "app/asistan/araclar/araclar_hesap.h"
#include "app/asistan/araclar/araclar_ortak.h"
#include "app/asistan/araclar/araclar_pencereleri.h"
#include "app/asistan/araclar/araclar_veri_saglayici.h"
#include "app/core/tema.h"
#include "app/kit/dpx_donen_simge.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace tarvix::araclar {

namespace {

// The new text that AracSayi reports is dropped, because the redraw reads each field it needs
// through deger(). The name becomes the objectName, by which the field can be found with
// findChild.
AracSayi *sayiAlani(const QString &ad, const QString &metin, std::function<void()> degisti,
                    DpxSayiKurali kural, bool ham = false) {
    AracSayi::Ayar a;
    a.metin = metin;
    a.ham = ham;
    a.kural = std::move(kural);
    a.degisti = [f = std::move(degisti)](const QString &) {
        f();
    };
    auto *s = new AracSayi(std::move(a));
    s->setObjectName(ad);
    return s;
}

// Three values side by side in the result box; their labels are kept to be filled on each redraw.
QWidget *ucDeger(QList<QLabel *> &degerler) {
    QList<QWidget *> ogeler;
    for (int i = 0; i < 3; ++i) {
        auto *l = aracDeger(QString(), QString());
        l->setWordWrap(true);
        // Appending in loop order fixes the meaning of the indexes: at(0), at(1) and at(2) in
        // ciz() are the left, middle and right value.
        degerler.append(l);
        ogeler.append(l);
    }
    return aracSonucKutusu(aracIzgara(ogeler, {4, 4, 4}));
}

// Label and value are escaped separately because the text around them is rich text; a < or & in
// either would otherwise be taken as markup.
void degerYaz(QLabel *l, const QString &etiket, const QString &deger) {
    l->setText(etiket.toHtmlEscaped() + QStringLiteral(": <b>") + deger.toHtmlEscaped() +
               QStringLiteral("</b>"));
    // The bare value is kept beside the formatted text, so okunan() can return it without taking
    // the label and the bold markup apart.
    l->setProperty("deger", deger);
}

// Gives the values in label order. Before the first degerYaz() the property is unset and reads as
// an empty string.
QStringList okunan(const QList<QLabel *> &degerler) {
    QStringList s;
    for (QLabel *l : degerler)
        s << l->property("deger").toString();
    return s;
}

// The swap button: a grey outlined square, filled grey with a white arrow under the pointer.
class TersDugme : public QAbstractButton {
public:
    TersDugme() {
        setToolTip(QStringLiteral("Yönü çevir"));
        setCursor(Qt::PointingHandCursor);
        setFixedSize(36, 36);
        // paintEvent() picks its colours by underMouse(); this attribute makes Qt repaint when the
        // pointer enters or leaves, without which the old colours could stay.
        setAttribute(Qt::WA_Hover);
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const bool uzerinde = underMouse();
        p.setPen(QPen(QColor::fromRgba(Tema::Palet::gri300), 1));
        p.setBrush(uzerinde ? QColor::fromRgba(Tema::Palet::gri500) : QColor::fromRgba(Tema::Palet::beyaz));
        // A 1 px pen is centred on the path, so the 36 px square is drawn from 0.5 to 35.5: the
        // outline then fills whole pixels and is not cut off at the widget's edge.
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
        ikonCiz(p, QRectF(rect()), Ikon{0xF362, IkonStili::Dolu}, 14,
                QColor::fromRgba(uzerinde ? Tema::Palet::beyaz : Tema::Palet::gri600));
    }
};

} // namespace

// The result labels must exist before the closing ciz(), which writes to degerler_.at(0) to at(2).
// That first call also fills the boxes before anything is typed.
KdvAraci::KdvAraci(QWidget *ust) : QWidget(ust) {
    auto *dizi = dpxDikeyDuzen(this, 12);
    tutar_ = sayiAlani(
        QStringLiteral("kdv-tutar"), QStringLiteral("0"), [this] { ciz(); }, aracTutarKurali());
    oran_ = sayiAlani(
        QStringLiteral("kdv-oran"), QStringLiteral("20"), [this] { ciz(); }, aracOranKurali());
    auto *tur = new DpxSecici<QString>(tur_,
                                       {{QStringLiteral("dahil"), QStringLiteral("KDV DAHİL")},
                                        {QStringLiteral("haric"), QStringLiteral("KDV HARİÇ")}},
                                       [this](const QString &t) { turSec(t); });
    tur->setObjectName(QStringLiteral("kdv-tur"));
    dizi->addWidget(aracIzgara({aracAlan(QStringLiteral("Tutar ₺"), tutar_),
                                aracAlan(QStringLiteral("KDV Oranı %"), oran_),
                                aracAlan(QStringLiteral("Girilen tutar"), tur)},
                               {4, 4, 4}));
    dizi->addWidget(ucDeger(degerler_));
    // In numbers: 120 with 20 % included has a base of 120 / 1.20 = 100 and a tax of 20, while 120
    // × 0.20 would give 24.
    dizi->addWidget(
        aracNot(QStringLiteral("KDV dahil tutardan matrah **tutar / (1 + oran)** ile bulunur — **tutar × "
                               "oran** ile değil.")));
    dizi->addStretch(1);
    ciz();
}

// An empty choice falls back to "dahil", so after a selection kdvHesapla is given a named mode.
void KdvAraci::turSec(const QString &tur) {
    tur_ = tur.isEmpty() ? QStringLiteral("dahil") : tur;
    ciz();
}

// The calculation runs even when a field does not read, with 0 in place of the missing number. Its
// result is then not shown, since para() puts the correction text in all three boxes.
void KdvAraci::ciz() {
    const bool okunur = aracOkunur({tutar_, oran_});
    const KdvSonuc s = kdvHesapla(tutar_->deger().value_or(0), oran_->deger().value_or(0), tur_);
    const auto para = [okunur](double x) {
        return okunur ? tl(x) : aracDuzeltMetni();
    };
    degerYaz(degerler_.at(0), QStringLiteral("Matrah (KDV hariç)"), para(s.matrah));
    degerYaz(degerler_.at(1), QStringLiteral("KDV Tutarı"), para(s.kdv));
    degerYaz(degerler_.at(2), QStringLiteral("Toplam (KDV dahil)"), para(s.toplam));
}

QStringList KdvAraci::degerler() const {
    return okunan(degerler_);
}

// The three fields are tied in one direction at a time. List price and rate both report to
// oranDegisti(), so a new list price keeps the rate and moves the discounted price; an edit of the
// discounted price reports to sonDegisti() and moves the rate.
IskontoAraci::IskontoAraci(QWidget *ust) : QWidget(ust) {
    auto *dizi = dpxDikeyDuzen(this, 12);
    liste_ = sayiAlani(
        QStringLiteral("iskonto-liste"), QStringLiteral("0"), [this] { oranDegisti(); }, aracTutarKurali());
    oran_ = sayiAlani(
        QStringLiteral("iskonto-oran"), QStringLiteral("0"), [this] { oranDegisti(); }, aracOranKurali());
    son_ = sayiAlani(
        QStringLiteral("iskonto-son"), QStringLiteral("0"), [this] { sonDegisti(); }, aracTutarKurali());
    dizi->addWidget(aracIzgara({aracAlan(QStringLiteral("Liste Fiyatı ₺"), liste_),
                                aracAlan(QStringLiteral("İndirim %"), oran_),
                                aracAlan(QStringLiteral("İndirimli Fiyat ₺"), son_)},
                               {4, 4, 4}));
    dizi->addWidget(ucDeger(degerler_));
    dizi->addWidget(aracNot(
        QStringLiteral("Oranı yazarsanız indirimli fiyatı, indirimli fiyatı yazarsanız oranı hesaplar.")));
    dizi->addStretch(1);
    ciz();
}

// Writing into a field is no edit of it (setMetin reports nothing), so the two never set each other
// off. A field that does not read writes nothing into the other: a refused 150 % leaves the price.
void IskontoAraci::oranDegisti() {
    // The check has to come before the two dereferences, as deger() is an optional and an
    // unreadable field may hold no number. The third field is left out of the check because it is
    // about to be overwritten.
    if (aracOkunur({liste_, oran_}))
        son_->setMetin(iskontoSonMetni(*liste_->deger(), *oran_->deger()));
    ciz();
}

// The mirror of oranDegisti(): the old rate need not be readable, since it is the value being
// replaced. If the list price or the discounted price does not read, the rate stays as it is and
// ciz() shows the correction text.
void IskontoAraci::sonDegisti() {
    if (aracOkunur({liste_, son_}))
        oran_->setMetin(iskontoOranMetni(*liste_->deger(), *son_->deger()));
    ciz();
}

// Needs all three fields readable, unlike the two handlers that need a pair. One bad field
// therefore turns all three results into the correction text, so no result is shown beside an
// input it does not match.
void IskontoAraci::ciz() {
    if (!aracOkunur({liste_, oran_, son_})) {
        degerYaz(degerler_.at(0), QStringLiteral("İndirim Tutarı"), aracDuzeltMetni());
        degerYaz(degerler_.at(1), QStringLiteral("İndirim Oranı"), aracDuzeltMetni());
        degerYaz(degerler_.at(2), QStringLiteral("Ödenecek"), aracDuzeltMetni());
        return;
    }
    // Everything shown comes from the two prices, and the rate is worked out again instead of
    // copied from its field. With a list price of 200 and a discounted price of 180 the amount is
    // 200 - 180 = 20 and the sum to pay 180.
    const double L = *liste_->deger(), S = *son_->deger();
    degerYaz(degerler_.at(0), QStringLiteral("İndirim Tutarı"), tl(L - S));
    degerYaz(degerler_.at(1), QStringLiteral("İndirim Oranı"),
             QStringLiteral("%") + sayi(iskontoOrani(L, S)));
    degerYaz(degerler_.at(2), QStringLiteral("Ödenecek"), tl(S));
}

QStringList IskontoAraci::degerler() const {
    return okunan(degerler_);
}

DovizAraci::DovizAraci(AraclarVeriSaglayici *veri, QWidget *ust) : QWidget(ust), veri_(veri) {
    govde_ = dpxDikeyDuzen(this, 12);
    if (veri_) {
        // Connected before oku() is called, so a change reported during that call is not missed.
        // govde_ has to be set before either, because ciz() adds its content there. Without a
        // provider the tool stays on the loading line.
        connect(veri_, &AraclarVeriSaglayici::degisti, this, [this] { ciz(); });
        veri_->oku();
    }
    ciz();
}

DovizAraci::~DovizAraci() = default;

QString DovizAraci::kaynak() const {
    if (!kaynak_.isEmpty())
        return kaynak_;
    const bool var = veri_ && veri_->deger() && !veri_->deger()->kurlar.isEmpty();
    return var ? veri_->deger()->kurlar.first().kod : QString();
}

void DovizAraci::kaynakSec(const QString &kod) {
    kaynak_ = kod;
    ciz();
}

// An empty code means TRY here, whereas in kaynakSec() an empty code brings back the first rate in
// the list.
void DovizAraci::hedefSec(const QString &kod) {
    hedef_ = kod.isEmpty() ? QStringLiteral("TRY") : kod;
    ciz();
}

void DovizAraci::tipSec(const QString &tip) {
    tip_ = tip.isEmpty() ? QStringLiteral("doviz_satis") : tip;
    ciz();
}

void DovizAraci::ters() {
    // Taken from kaynak(), not kaynak_, which may still be empty. With no source chosen, USD first
    // in the list and TRY as target, a swap gives TRY to USD; the raw member would have left the
    // target empty.
    const QString eskiKaynak = kaynak();
    kaynak_ = hedef_;
    hedef_ = eskiKaynak;
    ciz();
}

QStringList DovizAraci::gorunen() const {
    return gorunen_;
}

// Runs on each edit, choice, swap and data change. First it drops content that no longer fits the
// data, then it builds what is missing, and last it fills in the result. Each way out sets
// gorunen_ to match what is on screen.
void DovizAraci::ciz() {
    // The whole form is made again only when the state changes; the amount field is kept, so the
    // caret stays where the user types.
    const std::optional<AraclarVeri> &v = veri_ ? veri_->deger() : std::optional<AraclarVeri>{};
    // A null tutar_ marks the present content as the loading line or the warning, which must give
    // way once rates arrive. A form is kept as long as there are rates.
    if (icerik_ && (!v || v->kurlar.isEmpty() || !tutar_)) {
        govde_->removeWidget(icerik_);
        // Deletion is put off to the event loop because this may be running inside a signal
        // handler. The amount field goes with its parent, so tutar_ must be cleared too or it
        // would dangle.
        icerik_->deleteLater();
        icerik_ = nullptr;
        tutar_ = nullptr;
    }
    if (!v) {
        icerik_ = new QWidget;
        auto *yatay = dpxYatayDuzen(icerik_);
        yatay->addWidget(new DpxDonenSimge(13, Tema::Palet::gri500));
        auto *l = new QLabel(QStringLiteral("TCMB kurları yükleniyor…"));
        l->setFont(dpxYazi(12.5));
        yatay->addWidget(l);
        yatay->addStretch(1);
        govde_->addWidget(icerik_);
        gorunen_ = {QStringLiteral("TCMB kurları yükleniyor…")};
        return;
    }
    if (v->kurlar.isEmpty()) {
        const QString metin =
            QStringLiteral("TCMB kuru bulunamadı. **Stok > Döviz** ekranından kurları bir kez yenileyin.");
        icerik_ = aracUyari(metin);
        govde_->addWidget(icerik_);
        gorunen_ = {metin};
        return;
    }
    if (!icerik_) {
        icerik_ = new QWidget;
        auto *dizi = dpxDikeyDuzen(icerik_, 12);
        tutar_ = sayiAlani(
            QStringLiteral("doviz-tutar"), QStringLiteral("1"), [this] { ciz(); }, aracTutarKurali(true),
            true);
        // TRY is put in by hand so that it can be chosen on both sides, which a swap needs. Empty
        // codes are left out, and a code that occurs in several rates is listed once.
        QList<DpxSecenek<QString>> kodlar{{QStringLiteral("TRY"), QStringLiteral("TRY")}};
        for (const AracKur &k : v->kurlar)
            if (!k.kod.isEmpty() &&
                std::none_of(kodlar.begin(), kodlar.end(), [&](const auto &s) { return s.deger == k.kod; }))
                kodlar.append({k.kod, k.kod});
        auto *kaynakSecici =
            new DpxSecici<QString>(kaynak(), kodlar, [this](const QString &k) { kaynakSec(k); });
        kaynakSecici->setObjectName(QStringLiteral("doviz-kaynak"));
        auto *hedefSecici = new DpxSecici<QString>(hedef_, kodlar, [this](const QString &k) { hedefSec(k); });
        hedefSecici->setObjectName(QStringLiteral("doviz-hedef"));
        auto *tersDugme = new TersDugme;
        tersDugme->setObjectName(QStringLiteral("doviz-ters"));
        connect(tersDugme, &QAbstractButton::clicked, this, [this] { ters(); });
        dizi->addWidget(aracIzgara({aracAlan(QStringLiteral("Tutar"), tutar_),
                                    aracAlan(QStringLiteral("Kaynak"), kaynakSecici), tersDugme,
                                    aracAlan(QStringLiteral("Hedef"), hedefSecici)},
                                   {4, 3, 2, 3}, true));
        auto *tip =
            new DpxSecici<QString>(tip_,
                                   {{QStringLiteral("doviz_satis"), QStringLiteral("Döviz Satış")},
                                    {QStringLiteral("doviz_alis"), QStringLiteral("Döviz Alış")},
                                    {QStringLiteral("efektif_satis"), QStringLiteral("Efektif Satış")},
                                    {QStringLiteral("efektif_alis"), QStringLiteral("Efektif Alış")}},
                                   [this](const QString &t) { tipSec(t); });
        tip->setObjectName(QStringLiteral("doviz-tip"));
        dizi->addWidget(aracIzgara({aracAlan(QStringLiteral("Kur Tipi"), tip)}, {6}));
        auto *sonuc = new QLabel;
        sonuc->setObjectName(QStringLiteral("doviz-sonuc"));
        sonuc->setTextFormat(Qt::RichText);
        sonuc->setWordWrap(true);
        dizi->addWidget(aracSonucKutusu(sonuc));
        auto *not_ = aracNot(QString());
        not_->setObjectName(QStringLiteral("doviz-not"));
        dizi->addWidget(not_);
        govde_->addWidget(icerik_);
    }
    // The choices follow a swap.
    if (auto *k = icerik_->findChild<DpxSecici<QString> *>(QStringLiteral("doviz-kaynak")))
        k->setDeger(kaynak());
    if (auto *h = icerik_->findChild<DpxSecici<QString> *>(QStringLiteral("doviz-hedef")))
        h->setDeger(hedef_);
    // The labels are looked up by object name on each redraw, so these names must stay the same as
    // those given when the form is built.
    auto *sonuc = icerik_->findChild<QLabel *>(QStringLiteral("doviz-sonuc"));
    auto *not_ = icerik_->findChild<QLabel *>(QStringLiteral("doviz-not"));
    const QString kaynakKodu = kaynak();
    if (!tutar_->okunur()) {
        sonuc->setText(aracDuzeltNotu().toHtmlEscaped());
        not_->hide();
        gorunen_ = {aracDuzeltNotu()};
        return;
    }
    const double t = *tutar_->deger();
    // An empty result means there is no rate for this pair and type. It is told to the user in
    // red, and the source note is hidden as there is no figure for it to explain.
    const std::optional<DovizSonuc> d = dovizCevir(*v, t, kaynakKodu, hedef_, tip_);
    if (!d) {
        const QString metin = QStringLiteral("Seçilen kur tipi bu para birimi için TCMB bülteninde yok.");
        sonuc->setText(
            QStringLiteral("<span style='color:%1'>").arg(Tema::stilRengi(Tema::Palet::kirmizi600)) +
            metin.toHtmlEscaped() + QStringLiteral("</span>"));
        not_->hide();
        gorunen_ = {metin};
        return;
    }
    // With an amount of 100 USD, d->tutar 4000 and d->birKur 40, the three parts are the 100 USD,
    // the 4000 TRY in large type, and the line that 1 USD equals 40 TRY.
    const QString ilk = sayi(t) + QLatin1Char(' ') + kaynakKodu;
    const QString ikinci = sayi(d->tutar, 4) + QLatin1Char(' ') + hedef_;
    const QString birim = QStringLiteral("1 ") + kaynakKodu + QStringLiteral(" = ") + sayi(d->birKur, 4) +
                          QLatin1Char(' ') + hedef_;
    sonuc->setText(
        ilk.toHtmlEscaped() + QStringLiteral(" =<br/><span style='font-size:20px; font-weight:700'>") +
        ikinci.toHtmlEscaped() +
        QStringLiteral("</span><br/><span style='color:%1'>").arg(Tema::stilRengi(Tema::Palet::gri500)) +
        birim.toHtmlEscaped() + QStringLiteral("</span>"));
    QString notMetni = QStringLiteral("Kaynak: TCMB");
    // The date is read from the first rate, whichever currency is selected. first() is allowed
    // here because an empty list has already returned above.
    const QString bulten = v->kurlar.first().bultenTarihi;
    if (!bulten.isEmpty())
        notMetni += QStringLiteral(" · bülten tarihi **") + bulten + QStringLiteral("**");
    notMetni += QStringLiteral(" · dövizli ürün fiyatlarında kullanılan kur **Efektif Satış**tır.");
    not_->setText(aracNotMetni(notMetni));
    not_->show();
    gorunen_ = {ilk, ikinci, birim};
}

} // namespace tarvix::araclar
