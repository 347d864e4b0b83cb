/*
 * Asks for a product's variant, options, count and kitchen note and hands the answer back as a
 * KafeUrunSecimi. The choices live in varyant_, secilenler_, adet_ and the note field. A tap on a
 * chip or a count key changes that state and then calls kur() for the chips or altKur() for the
 * footer, which empty their layout and build it anew from the state. The heading, the note field
 * and the scroll area are built once, so a typed note survives these rebuilds. onayla() closes the
 * window with the selection; kafeUrunSecimiAc() waits for it and returns an empty optional when
 * the window was closed without one.
 */
#include "app/ekranlar/kafe/kafe_urun_penceresi.h"

#include "app/ekranlar/kafe/kafe_pos_gorunum.h"
#include "app/ekranlar/kafe/kit/kf_alanlar.h"
#include "app/ekranlar/kafe/kit/kf_bagli.h"
#include "app/ekranlar/kafe/kit/kf_dugmeler.h"
#include "app/ekranlar/kafe/kit/kf_gecis.h"
#include "app/ekranlar/kafe/kit/kf_kartlar.h"
#include "app/ekranlar/kafe/kit/kf_metin.h"
#include "app/ekranlar/kafe/kit/kf_yazi.h"
#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/ekranlar/ortak/form_penceresi.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_yazi_tipi.h"
#include "app/kit/sarmali_duzen.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>

namespace tarvix {

// The limit is stored on each option, so the group takes the largest: options with 1, 3 and 2
// allow 3 choices. Starting from 1 means an empty group, or a stored 0, still allows one.
int kafeGrupSiniri(const QList<KafeOpsiyon> &opsiyonlar) {
    int s = 1;
    for (const KafeOpsiyon &o : opsiyonlar)
        s = std::max(s, o.azamiSecim);
    return s;
}

// Groups come out in the order in which their first active option appears, and options keep their
// order inside a group. Names are compared after trimming but with case, so "Sos " joins "Sos"
// while "sos" is a group of its own. Options without a group share "Seçenekler", together with any
// group of exactly that name.
QList<std::pair<QString, QList<KafeOpsiyon>>> kafeOpsiyonGruplari(const KafeUrun &urun) {
    QList<std::pair<QString, QList<KafeOpsiyon>>> gruplar;
    for (const KafeOpsiyon &o : urun.opsiyonlar) {
        if (!o.aktif)
            continue;
        const QString grup = o.grup.trimmed().isEmpty() ? QStringLiteral("Seçenekler") : o.grup.trimmed();
        auto it =
            std::find_if(gruplar.begin(), gruplar.end(), [&](const auto &g) { return g.first == grup; });
        if (it == gruplar.end())
            gruplar.append({grup, {o}});
        else
            it->second << o;
    }
    return gruplar;
}

// An active variant marked as default wins wherever it stands; otherwise the first active one is
// taken. An inactive default is skipped, and without an active variant the result is empty.
std::optional<qint64> kafeVarsayilanVaryant(const KafeUrun &urun) {
    std::optional<qint64> ilk;
    for (const KafeVaryant &v : urun.varyantlar) {
        if (!v.aktif)
            continue;
        if (v.varsayilan)
            return v.id;
        if (!ilk)
            ilk = v.id;
    }
    return ilk;
}

QString kafeFiyatEki(double fark) {
    if (fark == 0)
        return {};
    // Just the plus is added here; a negative difference goes to ksPara() as it is.
    return (fark > 0 ? QStringLiteral("+") : QString()) + ksPara(fark);
}

// The limit is shown from 2 up: a group "Sos" with 3 reads "SOS (EN ÇOK 3)", one with 1 just
// "SOS".
QString kafeGrupBasligi(const QString &grup, int sinir) {
    // The Turkish rule: "İçecek" stays "İÇECEK", not "ICECEK".
    return kfBuyukHarf(grup) + (sinir >= 2 ? QStringLiteral(" (EN ÇOK %1)").arg(sinir) : QString());
}

namespace {

// A choice chip: the label on one line and the price suffix in grey; a chosen one with a check in
// front on the brand's soft ground.
class SecimCipi : public KfUzerindeDugme {
public:
    SecimCipi(QString etiket, QString ek, bool secili, std::function<void()> sec)
        : etiket_(std::move(etiket)), ek_(std::move(ek)), secili_(secili), gecis_(new KfRenkGecisi(this)) {
        setMinimumHeight(44);
        setCursor(Qt::PointingHandCursor);
        // A chip never takes the focus, so a tap leaves it where it was, for instance in the note
        // field.
        setFocusPolicy(Qt::NoFocus);
        setAccessibleName(etiket_);
        connect(this, &QAbstractButton::clicked, this, [sec] {
            // Calling an empty std::function throws, hence the test.
            if (sec)
                sec();
        });
        // Sets the first colours. It has to run here and not in the base constructor, where this
        // override and gecis_ don't exist yet.
        durumuUygula();
    }
    bool secili() const { return secili_; }
    QSize sizeHint() const override {
        // These widths mirror paintEvent(): 16 of padding on both sides, 22 for the check mark and
        // 8 before the suffix. Change one and the other must follow, or labels get cut although
        // there is room. The sum is rounded up for the same reason.
        const qreal w =
            QFontMetricsF(dpxYazi(14, QFont::DemiBold)).horizontalAdvance(etiket_) +
            (ek_.isEmpty() ? 0 : 8 + QFontMetricsF(dpxYazi(12, QFont::Medium)).horizontalAdvance(ek_)) +
            (secili_ ? 22 : 0) + 32;
        return QSize(int(std::ceil(w)), 44);
    }
    // Lets a layout squeeze the chip below its full width; the label is then shortened with an
    // ellipsis.
    QSize minimumSizeHint() const override { return QSize(60, 44); }

protected:
    void durumuUygula() override {
        if (secili_)
            gecis_->git({kfRenk(KfPalet::markaYumusak), kfRenk(KfPalet::markaKoyu), kfRenk(KfPalet::marka)});
        else
            gecis_->git({kfRenk(uzerinde() ? KfPalet::uzerinde : KfPalet::beyaz), kfRenk(KfPalet::murekkep),
                         kfRenk(KfPalet::cizgi)});
    }
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const KfRenkler &r = gecis_->simdi();
        const qreal k = secili_ ? 1.5 : 1;
        p.setPen(QPen(r.kenar, k));
        p.setBrush(r.zemin);
        // The pen is centred on the outline, so the rectangle is pulled in by half its width (0.75
        // for a chosen chip) to keep the border inside the widget.
        p.drawRoundedRect(QRectF(rect()).adjusted(k / 2, k / 2, -k / 2, -k / 2), 12, 12);
        qreal x = 16;
        if (secili_) {
            ikonCiz(p, QRectF(x, 0, 16, height()), pos::kTamam, 12, r.on);
            x += 22;
        }
        const QFont yazi = dpxYazi(14, QFont::DemiBold);
        const QFont ekYazi = dpxYazi(12, QFont::Medium);
        const qreal ekGenislik = ek_.isEmpty() ? 0 : QFontMetricsF(ekYazi).horizontalAdvance(ek_) + 8;
        // What is left for the label once the suffix has its place. In a chosen chip 200 wide with
        // a suffix of 40, x is 38 and the label gets 200 - 16 - 38 - 48 = 98. Never below 0 in a
        // very narrow chip.
        const qreal yer = std::max<qreal>(0, width() - 16 - x - ekGenislik);
        p.setFont(yazi);
        p.setPen(r.on);
        const QString metin = QFontMetricsF(yazi).elidedText(etiket_, Qt::ElideRight, yer);
        p.drawText(QRectF(x, 0, yer, height()), Qt::AlignVCenter | Qt::AlignLeft, metin);
        if (!ek_.isEmpty()) {
            p.setFont(ekYazi);
            p.setPen(kfRenk(KfPalet::silik));
            // Measured from the shortened text, so the suffix follows the label directly and
            // doesn't stick to the right edge.
            const qreal mx = x + QFontMetricsF(yazi).horizontalAdvance(metin) + 8;
            p.drawText(QRectF(mx, 0, ekGenislik, height()), Qt::AlignVCenter | Qt::AlignLeft, ek_);
        }
    }

private:
    QString etiket_;
    QString ek_;
    bool secili_;
    KfRenkGecisi *gecis_;
};

QWidget *bolumBasligi(const QString &metin) {
    auto *l = new KfYazi(metin, dpxYazi(12, QFont::Bold), kfRenk(KfPalet::silik));
    l->harfAraligiAyarla(0.6);
    return l;
}

} // namespace

KafeUrunPenceresi::KafeUrunPenceresi(KafeUrun urun) : urun_(std::move(urun)) {
    setObjectName(QStringLiteral("kafe-urun-penceresi"));
    setMaximumWidth(520);
    // Must be set before kur() runs below, which draws the chosen chip from it.
    varyant_ = kafeVarsayilanVaryant(urun_);
    // The handlers hold this guarded pointer instead of a bare one: it turns null when the window
    // is destroyed, and the close button's handler tests it before use.
    QPointer<KafeUrunPenceresi> ben(this);

    // The heading: the name, the price line and the close button.
    baslik_ = new QWidget;
    auto *bd = dpxYatayDuzen(baslik_, -1, {24, 20, 16, 12});
    auto *sutun = new QVBoxLayout;
    sutun->setSpacing(4);
    auto *ad = kfEtiket(urun_.ad, dpxYazi(18, QFont::Bold), KfPalet::murekkep);
    ad->setObjectName(QStringLiteral("kafe-urun-secim-ad"));
    sutun->addWidget(ad);
    const QString fiyat = urun_.indirimde() ? ksPara(urun_.satisFiyati) + QStringLiteral(" (liste ") +
                                                  ksPara(urun_.fiyat) + QStringLiteral(") · KDV dahil")
                                            : ksPara(urun_.satisFiyati) + QStringLiteral(" · KDV dahil");
    auto *fiyatSatiri = kfEtiket(fiyat, dpxYazi(13, QFont::DemiBold), KfPalet::soluk);
    fiyatSatiri->setObjectName(QStringLiteral("kafe-urun-secim-fiyat"));
    sutun->addWidget(fiyatSatiri);
    bd->addLayout(sutun, 1);
    auto *kapat =
        new KfIkonDugme({.simge = pos::kKapat, .ipucu = QStringLiteral("Vazgeç (Esc)"), .eylem = [ben] {
                             // As Esc: a typed note is asked about first.
                             if (ben)
                                 formKutusuKapatIste(ben);
                         }});
    kapat->setObjectName(QStringLiteral("kafe-urun-secim-kapat"));
    bd->addWidget(kapat, 0, Qt::AlignTop);
    dizi()->addWidget(baslik_);

    // The body scrolls: the choices, the note, the error and the server's price line.
    auto *govde = new QWidget;
    auto *gd = dpxDikeyDuzen(govde, 10, {24, 4, 24, 12});
    secimler_ = new QVBoxLayout;
    secimler_->setSpacing(10);
    gd->addLayout(secimler_);
    gd->addWidget(bolumBasligi(QStringLiteral("MUTFAK NOTU")));
    not_Girdisi_ = new KfGirdi({.ipucu = QStringLiteral("Ör. az acılı, soğansız")});
    not_Girdisi_->setObjectName(QStringLiteral("kafe-urun-not"));
    gd->addWidget(not_Girdisi_);
    const QStringList hazirlar{QStringLiteral("Az pişmiş"), QStringLiteral("İyi pişmiş"),
                               QStringLiteral("Acısız"),    QStringLiteral("Soğansız"),
                               QStringLiteral("Buzsuz"),    QStringLiteral("Şekersiz"),
                               QStringLiteral("Paket")};
    gd->addWidget(kafe::hazirHaplar(hazirlar, QString(), kfBagli(ben, &KafeUrunPenceresi::hazirNot),
                                    QStringLiteral("kafe-urun-hazir-not-")));
    hataSatiri_ = kfEtiket(QString(), dpxYazi(13, QFont::DemiBold), KfPalet::tehlike);
    hataSatiri_->setObjectName(QStringLiteral("kafe-urun-secim-hata"));
    // Stays hidden until kur() finds a text in hata_.
    hataSatiri_->hide();
    gd->addWidget(hataSatiri_);
    if (urun_.secenekli()) {
        auto *bilgi = kfEtiket(QStringLiteral("Fiyat farkları satır tutarına sunucuda eklenir."), dpxYazi(12),
                               KfPalet::silik);
        bilgi->setObjectName(QStringLiteral("kafe-urun-secim-bilgi"));
        gd->addWidget(bilgi);
    }
    gd->addStretch(1);
    govdeAlani_ = dpxDikeyKaydirma();
    // The scroll area and its viewport give up their own background so that the frame's card shows
    // through.
    govdeAlani_->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    govdeAlani_->viewport()->setAutoFillBackground(false);
    govdeAlani_->setWidget(govde);
    govde->setAutoFillBackground(false); // setWidget turns it on
    dizi()->addWidget(govdeAlani_, 1);

    alt_ = new QWidget;
    altDizisi_ = dpxDikeyDuzen(alt_, -1, {24, 12, 24, 20});
    dizi()->addWidget(alt_);

    // Key_Return is the main Enter key and Key_Enter the one on the number pad, so both need an
    // entry.
    for (const QKeySequence &tus : {QKeySequence(Qt::Key_F10), QKeySequence(Qt::CTRL | Qt::Key_Return),
                                    QKeySequence(Qt::CTRL | Qt::Key_Enter)}) {
        auto *k = new QShortcut(tus, this);
        // The keys work while the focus is on this window or a child of it, which is why altKur()
        // takes care not to lose the focus.
        k->setContext(Qt::WidgetWithChildrenShortcut);
        connect(k, &QShortcut::activated, this, [this] { onayla(); });
    }
    // These two fill secimler_, hataSatiri_ and altDizisi_, so they come after the parts above
    // have been created.
    kur();
    altKur();
}

// Trimmed, so a note of blanks counts as no note, both in the selection and for the question asked
// on closing.
QString KafeUrunPenceresi::not_() const {
    return not_Girdisi_->metin().trimmed();
}

void KafeUrunPenceresi::varyantSec(qint64 id) {
    // A tap on the chosen variant changes nothing: a variant can be swapped for another but not
    // taken back.
    if (varyant_ == id)
        return;
    varyant_ = id;
    kur();
}

void KafeUrunPenceresi::opsiyonDegistir(const KafeOpsiyon &o, const QList<KafeOpsiyon> &grup) {
    // Drops the message of an earlier refusal; each path below ends in kur(), which then hides the
    // line.
    hata_.clear();
    // Taking an option back comes before the limit check, so it works in a full group too.
    if (secilenler_.contains(o.id)) {
        secilenler_.removeAll(o.id);
        kur();
        return;
    }
    const int sinir = kafeGrupSiniri(grup);
    // secilenler_ holds the choices of all groups in one list, so this group's have to be picked
    // out before they are counted.
    QList<qint64> gruptaSecili;
    for (const KafeOpsiyon &g : grup)
        if (secilenler_.contains(g.id))
            gruptaSecili << g.id;
    if (sinir == 1 && !gruptaSecili.isEmpty()) {
        // A group of one: the tap switches its choice.
        for (const qint64 id : gruptaSecili)
            secilenler_.removeAll(id);
    } else if (sinir > 1 && gruptaSecili.size() >= sinir) {
        // With 2 of 2 chosen, a third tap is refused: the choices stay as they are and the message
        // names the group and its limit.
        hata_ = (o.grup.trimmed().isEmpty() ? QStringLiteral("Bu grupta") : o.grup.trimmed()) +
                QStringLiteral(" en çok %1 seçim yapılabilir.").arg(sinir);
        kur();
        return;
    }
    secilenler_ << o.id;
    kur();
}

void KafeUrunPenceresi::hazirNot(const QString &metin) {
    const QString simdiki = not_Girdisi_->metin().trimmed();
    // A ready note is added to what is there and doesn't replace it: "Az pişmiş" followed by
    // "Paket" gives "Az pişmiş, Paket".
    not_Girdisi_->metinAyarla(simdiki.isEmpty() ? metin : simdiki + QStringLiteral(", ") + metin);
}

void KafeUrunPenceresi::adetDegistir(int fark) {
    // The bounds match those in altKur(), which leaves the minus key without an action at 1 and
    // the plus key at 99. The footer alone is rebuilt, since the chips don't depend on the count.
    adet_ = std::clamp(adet_ + fark, 1.0, 99.0);
    altKur();
}

std::optional<KafeUrunSecimi> KafeUrunPenceresi::secim() const {
    if (adet_ <= 0)
        return std::nullopt;
    return KafeUrunSecimi{.adet = adet_, .varyantId = varyant_, .opsiyonIds = secilenler_, .not_ = not_()};
}

void KafeUrunPenceresi::onayla() {
    // The selection leaves inside a QVariant, which kafeUrunSecimiAc() unpacks by the same type.
    // Without a selection the window stays open.
    if (const std::optional<KafeUrunSecimi> s = secim())
        kapat(QVariant::fromValue(*s));
}

// Call after each change to varyant_, secilenler_ or hata_: the chips get their chosen state when
// they are created and don't follow later changes.
void KafeUrunPenceresi::kur() {
    kafe::bosalt(secimler_);
    QPointer<KafeUrunPenceresi> ben(this);
    QList<KafeVaryant> varyantlar;
    QSet<QString> gruplar;
    for (const KafeVaryant &v : urun_.varyantlar)
        if (v.aktif) {
            varyantlar << v;
            // The blank group is counted as well. Variants in "Boy" and in no group make two, so
            // the first read "Boy: Büyük" while the others keep their bare name; with a single
            // group the prefix is left out.
            gruplar.insert(v.grup.trimmed());
        }
    if (!varyantlar.isEmpty()) {
        secimler_->addWidget(bolumBasligi(QStringLiteral("SEÇİM")));
        auto *kutu = new QWidget;
        auto *d = new SarmaliDuzen(8, 8, false, kutu);
        for (const KafeVaryant &v : varyantlar) {
            const QString etiket = gruplar.size() >= 2 && !v.grup.trimmed().isEmpty()
                                       ? v.grup.trimmed() + QStringLiteral(": ") + v.ad
                                       : v.ad;
            const qint64 id = v.id;
            auto *c = new SecimCipi(etiket, kafeFiyatEki(v.fiyatFarki), varyant_ == v.id,
                                    kfBagli(ben, &KafeUrunPenceresi::varyantSec, id));
            c->setObjectName(QStringLiteral("kafe-urun-varyant-%1").arg(v.id));
            d->addWidget(c);
        }
        secimler_->addWidget(kutu);
    }
    for (const auto &[grup, opsiyonlar] : kafeOpsiyonGruplari(urun_)) {
        secimler_->addWidget(bolumBasligi(kafeGrupBasligi(grup, kafeGrupSiniri(opsiyonlar))));
        auto *kutu = new QWidget;
        auto *d = new SarmaliDuzen(8, 8, false, kutu);
        for (const KafeOpsiyon &o : opsiyonlar) {
            const KafeOpsiyon opsiyon = o;
            // The handler gets the whole group along with the option, because opsiyonDegistir()
            // works out the limit and the number already chosen from it. Inactive options are not
            // in this list and so don't raise the limit.
            const QList<KafeOpsiyon> hepsi = opsiyonlar;
            auto *c = new SecimCipi(o.ad, kafeFiyatEki(o.fiyatFarki), secilenler_.contains(o.id),
                                    kfBagli(ben, &KafeUrunPenceresi::opsiyonDegistir, opsiyon, hepsi));
            c->setObjectName(QStringLiteral("kafe-urun-opsiyon-%1").arg(o.id));
            d->addWidget(c);
        }
        secimler_->addWidget(kutu);
    }
    hataSatiri_->setText(hata_);
    hataSatiri_->setVisible(!hata_.isEmpty());
}

// Builds the count keys and the add button anew from adet_. It runs once from the constructor and
// again after each change of the count.
void KafeUrunPenceresi::altKur() {
    kafe::bosalt(altDizisi_);
    QPointer<KafeUrunPenceresi> ben(this);
    auto *satir = new QHBoxLayout;
    satir->setSpacing(8);
    satir->addWidget(bolumBasligi(QStringLiteral("ADET")));
    // Left empty at the end of the range, so the key there has nothing to call.
    std::function<void()> azalt, artir;
    if (adet_ > 1)
        azalt = kfBagli(ben, &KafeUrunPenceresi::adetDegistir, -1);
    if (adet_ < 99)
        artir = kfBagli(ben, &KafeUrunPenceresi::adetDegistir, 1);
    auto *eksi = new AdetTus(Ikon{0xF068}, KfPalet::murekkep, 44, azalt);
    eksi->setObjectName(QStringLiteral("kafe-urun-azalt"));
    eksi->setToolTip(QStringLiteral("Azalt"));
    satir->addWidget(eksi);
    auto *adet = new KfYazi(ksMiktar(adet_), dpxYazi(18, QFont::Bold), kfRenk(KfPalet::murekkep));
    adet->setObjectName(QStringLiteral("kafe-urun-adet"));
    adet->hizaAyarla(Qt::AlignCenter);
    adet->setMinimumWidth(36);
    satir->addWidget(adet);
    auto *arti = new AdetTus(pos::kArti, KfPalet::murekkep, 44, artir);
    arti->setObjectName(QStringLiteral("kafe-urun-artir"));
    arti->setToolTip(QStringLiteral("Artır"));
    satir->addWidget(arti);
    satir->addSpacing(8);
    auto *ekle = new KfDugme({.etiket = QStringLiteral("Adisyona ekle"),
                              .simge = pos::kArti,
                              .eylem = kfBagli(ben, &KafeUrunPenceresi::onayla),
                              .yukseklik = 52,
                              .tusIpucu = QStringLiteral("F10"),
                              .tamGenislik = true});
    ekle->setObjectName(QStringLiteral("kafe-urun-ekle"));
    // The focus starts inside the window, so F10 and Ctrl+Enter reach it at once.
    if (!baslangicOdagi_) {
        ekle->setProperty("dpxIlkOdak", true);
        baslangicOdagi_ = true;
    }
    satir->addWidget(ekle, 1);
    altDizisi_->addLayout(satir);
    // A rebuilt footer takes the focus with it: the window keeps it, for its keys.
    QWidget *odak = window() ? window()->focusWidget() : nullptr;
    // Takes the focus if nobody has it, or if it lies outside this window or on a hidden widget. A
    // focus in the note field stays there, so changing the count doesn't interrupt typing. During
    // the constructor the window isn't visible yet and this is skipped.
    if (baslangicOdagi_ && isVisible() && (!odak || !isAncestorOf(odak) || odak->isHidden()))
        ekle->setFocus(Qt::OtherFocusReason);
}

namespace {

// The white frame of the options window, with its shadow.
class UrunCercevesi : public QWidget {
public:
    explicit UrunCercevesi(KafeUrunPenceresi *icerik) {
        setObjectName(QStringLiteral("kafe-urun-cercevesi"));
        auto *d =
            dpxDikeyDuzen(this, -1, {KfKart::kGolge, KfKart::kGolge, KfKart::kGolge, KfKart::kGolge + 1});
        d->addWidget(icerik);
        setMaximumWidth(520 + 2 * KfKart::kGolge);
    }
    QSize sizeHint() const override {
        const QSize s = QWidget::sizeHint();
        // Asks for at least 480 even when the content is narrow, and never for more than the
        // maximum width set above. Both figures include the shadow.
        return QSize(std::min(520 + 2 * KfKart::kGolge, std::max(s.width(), 480)), s.height());
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        KfKart::zeminCiz(
            p, QRectF(rect()).adjusted(KfKart::kGolge, KfKart::kGolge, -KfKart::kGolge, -KfKart::kGolge - 1));
    }
};

} // namespace

void KafeUrunPenceresi::yuksekligiSinirla(int enCok) {
    // The body as tall as its choices, while the window has the room; it scrolls beyond that.
    const int baslik = baslik_->sizeHint().height() + alt_->sizeHint().height() + 8;
    if (QLayout *d = govdeAlani_->widget()->layout())
        d->activate();
    const int govde = govdeAlani_->widget()->sizeHint().height();
    // The inner max keeps the upper bound at 120 or more, as std::clamp needs a lower bound that
    // isn't above the upper one. With enCok 700 and baslik 188 the limit is 512: a body of 300
    // gets 300, one of 900 gets 512 and scrolls. With enCok 250 the room would be 62, and the body
    // still gets 120.
    govdeAlani_->setMinimumHeight(std::clamp(govde, 120, std::max(120, enCok - baslik)));
}

QCoro::Task<std::optional<KafeUrunSecimi>> kafeUrunSecimiAc(QWidget *baglam, KafeUrun urun) {
    auto *icerik = new KafeUrunPenceresi(std::move(urun));
    auto *cerceve = new UrunCercevesi(icerik);
    // The limits come from the window behind: at a height of 800 the frame may take 752 and the
    // body is measured against 744. Without such a window neither limit is set.
    if (baglam && baglam->window()) {
        cerceve->setMaximumHeight(baglam->window()->height() - 48);
        icerik->yuksekligiSinirla(baglam->window()->height() - 56);
    }
    // The cafe's white card stays (the touch window's look); it opens as an editor: Esc and the ×
    // ask about a kitchen note typed before they drop it.
    const QPointer<KafeUrunPenceresi> i(icerik);
    // The check may be asked for when the content is already gone; the guarded pointer then makes
    // it answer that nothing was typed.
    FormKutusuAyari ayar{.kirli = [i] {
        return i && !i->not_().isEmpty();
    }};
    const QVariant sonuc = co_await formKutusuAc(baglam, cerceve, std::move(ayar));
    // Closing without a choice leaves a QVariant that doesn't hold a KafeUrunSecimi, and the
    // caller gets an empty optional. From here on only this value is used, not the widgets, which
    // may no longer exist.
    if (!sonuc.canConvert<KafeUrunSecimi>())
        co_return std::nullopt;
    co_return sonuc.value<KafeUrunSecimi>();
}

} // namespace tarvix
