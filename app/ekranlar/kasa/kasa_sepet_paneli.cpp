/*
 * Builds the basket side of the sale screen and keeps it in step with one state value. The
 * constructor creates the header, the strip for an unclear sale, the empty view, the list and the
 * footer once; after that ayarla is the way new state gets in, and it sets texts, visibility and
 * actions from that state. Clicks change nothing here: they call the handlers in eylemler_, and
 * the owner is expected to answer with a new state. Row widgets are kept by line key in satirlar_
 * and reused between states, so an unchanged line keeps its widget.
 */
#include "app/ekranlar/kasa/kasa_sepet_paneli.h"

#include "app/core/tema.h"
#include "app/core/tokensiz_istemci.h"
#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/ekranlar/kasa/kasa_sepet_paneli_parcalari.h"
#include "app/ekranlar/kasa/ks_palet.h"
#include "app/ekranlar/kasa/ks_satir.h"
#include "app/ekranlar/kasa/ks_yazi.h"
#include "app/kit/dpx_eylem_cubugu.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_etiketi.h"
#include "app/kit/ikon_yazi_tipi.h"
#include "app/kit/sarmali_duzen.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QSet>
#include <QVBoxLayout>

namespace tarvix {

using namespace kasa_sepet_paneli;

namespace {

constexpr Ikon kSepet{0xF291, IkonStili::Dolu};   // basket
constexpr Ikon kCop{0xF2ED, IkonStili::Dolu};     // trash can
constexpr Ikon kSoru{0xF059, IkonStili::Dolu};    // question mark
constexpr Ikon kDonenOk{0xF021, IkonStili::Dolu}; // arrows rotating
constexpr Ikon kFis{0xF543, IkonStili::Dolu};     // receipt
constexpr Ikon kDuraklat{0xF04C, IkonStili::Dolu};
constexpr Ikon kYuzde{0x25, IkonStili::Dolu};
constexpr Ikon kNot{0xF249, IkonStili::Dolu}; // note

// Fixed colours instead of palette roles: the strip's fill, border and text stay together, so the
// text keeps its contrast in the light and the dark palette alike.
constexpr QRgb kSeritZemin = Tema::Palet::amber50;
constexpr QRgb kSeritKenar = Tema::Palet::amber200;
constexpr QRgb kSeritYazi = Tema::Palet::amber800;

// A palette colour for KsYazi.
KsYazi::Renk rol(QRgb KsPalet::*r) {
    // Holds the member pointer and not a colour, so the role is looked up in whichever palette is
    // passed at the time of the call.
    return [r](const KsPalet &p) {
        return p.*r;
    };
}

// A kit button that shows it cannot be used: the kit's button keeps its look without an action.
void kullanilabilir(DpxDugme *d, bool acik) {
    d->setEnabled(acik);
    // The installed effect doubles as the record of the current look, so repeated calls with the
    // same value neither stack effects nor replace them. Setting a null effect makes Qt delete the
    // old one.
    auto *etki = qobject_cast<QGraphicsOpacityEffect *>(d->graphicsEffect());
    if (acik && etki) {
        d->setGraphicsEffect(nullptr);
    } else if (!acik && !etki) {
        etki = new QGraphicsOpacityEffect(d);
        etki->setOpacity(0.45);
        d->setGraphicsEffect(etki);
    }
}

// A widget that paints one palette colour behind its children, with an optional line on top
// or at the bottom.
class Bant : public QWidget {
public:
    // A null cizgi means no line. The line is painted inside the widget's own rectangle, so a
    // layout on it should leave that pixel free, as the header does with its bottom margin of 1.
    Bant(QRgb KsPalet::*zemin, QRgb KsPalet::*cizgi, bool ustte, QWidget *ust)
        : QWidget(ust), zemin_(zemin), cizgi_(cizgi), ustte_(ustte) {}

protected:
    void paintEvent(QPaintEvent *) override {
        const KsPalet &p = KsPalet::of(this);
        QPainter ressam(this);
        ressam.fillRect(rect(), QColor::fromRgba(p.*zemin_));
        if (cizgi_)
            ressam.fillRect(QRect(0, ustte_ ? 0 : height() - 1, width(), 1), QColor::fromRgba(p.*cizgi_));
    }

private:
    QRgb KsPalet::*zemin_;
    QRgb KsPalet::*cizgi_;
    bool ustte_;
};

// The amber box of an unclear sale.
class Serit : public QWidget {
public:
    explicit Serit(QWidget *ust) : QWidget(ust) {}

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter ressam(this);
        ressam.setRenderHint(QPainter::Antialiasing);
        ressam.setPen(QPen(QColor::fromRgba(kSeritKenar), 1));
        ressam.setBrush(QColor::fromRgba(kSeritZemin));
        ressam.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
    }
};

// "Temizle": the bin and the word in the danger colour, without a frame.
class TemizleDugmesi : public QAbstractButton {
public:
    explicit TemizleDugmesi(QWidget *ust) : QAbstractButton(ust) {
        setObjectName(QStringLiteral("kasa-sepet-temizle"));
        setAccessibleName(QStringLiteral("Temizle"));
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::NoFocus);
        // Makes Qt repaint the button when the mouse enters or leaves; the tint in paintEvent
        // depends on underMouse and would otherwise lag behind.
        setAttribute(Qt::WA_Hover);
        // Goes with the fixed positions in paintEvent: the word starts at 30 and has the remaining
        // 62 px. A longer label or larger font needs a larger size here.
        setFixedSize(92, 30);
    }

protected:
    void paintEvent(QPaintEvent *) override {
        const KsPalet &p = KsPalet::of(this);
        QPainter ressam(this);
        ressam.setRenderHint(QPainter::Antialiasing);
        QColor renk = QColor::fromRgba(p.tehlike);
        if (underMouse()) {
            QColor zemin = renk;
            zemin.setAlphaF(0.08);
            ressam.setPen(Qt::NoPen);
            ressam.setBrush(zemin);
            ressam.drawRoundedRect(QRectF(rect()), 8, 8);
        }
        ikonCiz(ressam, QRectF(10, 8, 14, 14), kCop, 12, renk);
        ressam.setPen(renk);
        ressam.setFont(dpxYazi(13, QFont::DemiBold));
        ressam.drawText(QRectF(30, 0, width() - 30, height()), Qt::AlignLeft | Qt::AlignVCenter,
                        QStringLiteral("Temizle"));
    }
};

DpxDugme *seritDugmesi(const QString &ad, const QString &etiket, Ikon simge, bool birincil, QWidget *ust) {
    DpxDugme::Ayar a;
    a.etiket = etiket;
    a.simge = simge;
    a.birincil = birincil;
    a.ic = QMargins(12, 6, 12, 6);
    auto *d = new DpxDugme(a, ust);
    d->setObjectName(ad);
    return d;
}

} // namespace

const QString KasaSepetPaneli::kBosSepetMetni = QStringLiteral("Ürün okutun ya da soldan seçin");
const QString KasaSepetPaneli::kKisayolYardimi =
    QStringLiteral("F2 ara · F4 miktar · F8 beklet · F9 indirim · F10 öde · Ctrl+L kilit");

// Takes a snapshot: phase and query flag are read once and no link to akis is kept. The owner has
// to build a new state and pass it to ayarla whenever the flow moves on.
KasaSepetPaneliDurumu KasaSepetPaneliDurumu::akistan(KasaSepet sepet, std::optional<QString> secili,
                                                     bool kilitli, const KsIslemAkisiTemel &akis) {
    KasaSepetPaneliDurumu d;
    d.sepet = std::move(sepet);
    d.seciliAnahtar = std::move(secili);
    d.kilitli = kilitli;
    d.asama = akis.asama();
    d.sorguda = akis.sorguluyor();
    return d;
}

KasaSepetPaneli::KasaSepetPaneli(KasaSepetPaneliEylemleri eylemler, TokensizIstemci *gorseller, QWidget *ust)
    : QWidget(ust), eylemler_(std::move(eylemler)), gorseller_(gorseller) {
    setObjectName(QStringLiteral("kasa-sepet-paneli"));
    dizi_ = new QVBoxLayout(this);
    dizi_->setContentsMargins(1, 0, 0, 0); // the border on the left edge
    dizi_->setSpacing(0);
    basligiKur();
    seridiKur();

    bos_ = new BosSepet(this);
    // The empty view and the list both have stretch 1 and ayarla shows exactly one of them, so the
    // visible one takes the free height and the footer stays at the bottom.
    dizi_->addWidget(bos_, 1);
    auto *kaydirma = dpxDikeyKaydirma(this);
    kaydirma->setObjectName(QStringLiteral("kasa-sepet-liste"));
    kaydirma->setFocusPolicy(Qt::NoFocus);
    kaydirma->setAutoFillBackground(false);
    kaydirma->viewport()->setAutoFillBackground(false);
    liste_ = new Bant(&KsPalet::yuzey, nullptr, false, nullptr);
    listeDizisi_ = dpxDikeyDuzen(liste_, 0);
    // This stretch stays the last item and holds the rows at the top when they do not fill the
    // view. satirlariKur inserts rows by index, in front of it.
    listeDizisi_->addStretch(1);
    kaydirma->setWidget(liste_);
    kaydirma_ = kaydirma;
    dizi_->addWidget(kaydirma, 1);
    altligiKur();
    // Must come last, since it writes to the widgets made by all the steps above. durum_ equals
    // itself here, and only kuruldu_ being false lets this first call through.
    ayarla(durum_);
}

KasaSepetPaneli::~KasaSepetPaneli() = default;

void KasaSepetPaneli::basligiKur() {
    auto *bant = new Bant(&KsPalet::yuzey, &KsPalet::ayrac, false, this);
    bant->setFixedHeight(46);
    auto *d = dpxYatayDuzen(bant, 8, {14, 0, 8, 1});
    // The icon follows the palette's accent.
    class SepetSimgesi : public QWidget {
    public:
        using QWidget::QWidget;

    protected:
        void paintEvent(QPaintEvent *) override {
            QPainter ressam(this);
            ikonCiz(ressam, QRectF(rect()), kSepet, 15, QColor::fromRgba(KsPalet::of(this).vurgu));
        }
    };
    auto *ikon = new SepetSimgesi(bant);
    ikon->setFixedSize(18, 18);
    d->addWidget(ikon);
    baslik_ = new KsYazi(QStringLiteral("Sepet"), dpxYazi(15, QFont::Bold), rol(&KsPalet::metin), bant);
    baslik_->setObjectName(QStringLiteral("kasa-sepet-baslik"));
    d->addWidget(baslik_);
    d->addStretch(1);
    auto *temizle = new TemizleDugmesi(bant);
    connect(temizle, &QAbstractButton::clicked, this, [this] {
        if (eylemler_.temizle) {
            // Called through a copy because the handler may lead to eylemler_ being replaced or
            // the panel being deleted; the copy keeps the running callable alive until it returns.
            // The strip's buttons and the rows' actions do the same.
            const auto eylem = eylemler_.temizle;
            eylem();
        }
    });
    temizle_ = temizle;
    d->addWidget(temizle);
    dizi_->addWidget(bant);
}

void KasaSepetPaneli::seridiKur() {
    // The outer widget only carries the margins around the amber box. serit_ points to it and not
    // to the box, so hiding the strip takes the margins away too and leaves no gap above the list.
    auto *kap = new QWidget(this);
    auto *kd = dpxDikeyDuzen(kap, -1, {10, 10, 10, 4});
    auto *serit = new Serit(kap);
    serit->setObjectName(QStringLiteral("kasa-belirsiz-serit"));
    auto *d = dpxDikeyDuzen(serit, 6, {12, 10, 12, 12});
    auto *baslik = new QHBoxLayout;
    baslik->setSpacing(8);
    baslik->addWidget(new IkonEtiketi(kSoru, 14, QColor::fromRgba(kSeritYazi), serit));
    auto *b = new QLabel(QStringLiteral("Önceki satışın sonucu belirsiz"), serit);
    b->setFont(dpxYazi(13.5, QFont::Bold));
    b->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(Tema::stilRengi(kSeritYazi)));
    baslik->addWidget(b, 1);
    d->addLayout(baslik);
    auto *m = new QLabel(
        QStringLiteral("Sepet kilitli. Aynı işlem numarasıyla tekrar deneyin — çift satış oluşmaz."), serit);
    m->setWordWrap(true);
    m->setFont(dpxYazi(12.5));
    m->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(Tema::stilRengi(kSeritYazi)));
    d->addWidget(m);
    auto *satir = new QWidget(serit);
    auto *sarmal = new SarmaliDuzen(6, 6, false, satir);
    auto *tekrar = seritDugmesi(QStringLiteral("kasa-belirsiz-tekrar"),
                                QStringLiteral("Aynı işlemle tekrar dene"), kDonenOk, true, satir);
    tekrar->setEylem([this] {
        if (eylemler_.tekrarDene) {
            const auto eylem = eylemler_.tekrarDene;
            eylem();
        }
    });
    sarmal->addWidget(tekrar);
    auto *gecmis = seritDugmesi(QStringLiteral("kasa-belirsiz-gecmis"), QStringLiteral("Fiş geçmişi"), kFis,
                                false, satir);
    gecmis->setEylem([this] {
        if (eylemler_.gecmis) {
            const auto eylem = eylemler_.gecmis;
            eylem();
        }
    });
    sarmal->addWidget(gecmis);
    auto *birak =
        seritDugmesi(QStringLiteral("kasa-belirsiz-birak"), QStringLiteral("Bırak"), Ikon{}, false, satir);
    birak->setEylem([this] {
        if (eylemler_.birak) {
            const auto eylem = eylemler_.birak;
            eylem();
        }
    });
    sarmal->addWidget(birak);
    d->addWidget(satir);
    kd->addWidget(serit);
    // Only these two are kept, because ayarla switches them off while a request runs. The receipt
    // history button is not stored and stays usable meanwhile.
    tekrar_ = tekrar;
    birak_ = birak;
    serit_ = kap;
    dizi_->addWidget(kap);
}

void KasaSepetPaneli::altligiKur() {
    auto *bant = new Bant(&KsPalet::altYuzey, &KsPalet::kenar, true, this);
    bant->setObjectName(QStringLiteral("kasa-sepet-altlik"));
    // The payment area is one action bar: toasts and notification cards stand above it.
    dpxEylemCubuguIsaretle(bant);
    auto *d = dpxDikeyDuzen(bant, 6, {14, 10, 14, 14});
    not_ = new KsYazi({}, dpxYazi(12), rol(&KsPalet::soluk), bant);
    not_->setObjectName(QStringLiteral("kasa-sepet-not"));
    // Ignored takes the text's length out of the width calculation; a long note would otherwise
    // push the whole panel wider. The total further down has the same policy for large amounts.
    not_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    d->addWidget(not_);
    // Made without a value, like the discount row and the total: ayarla fills them in before the
    // panel is first seen.
    araToplam_ = new KsSatir({QStringLiteral("Ara toplam"), {}, false, std::nullopt, 13}, bant);
    araToplam_->setObjectName(QStringLiteral("kasa-ara-toplam"));
    d->addWidget(araToplam_);
    indirimSatiri_ =
        new KsSatir({QStringLiteral("İndirim"), {}, false, std::nullopt, 13, &KsPalet::tehlike}, bant);
    indirimSatiri_->setObjectName(QStringLiteral("kasa-indirim-satiri"));
    d->addWidget(indirimSatiri_);

    auto *toplamSatiri = new QHBoxLayout;
    toplamSatiri->setSpacing(8);
    auto *sol = new QVBoxLayout;
    sol->setSpacing(0);
    auto *toplamEtiketi =
        new KsYazi(QStringLiteral("TOPLAM"), dpxYazi(12.5, QFont::Bold), rol(&KsPalet::ikincilSoluk), bant);
    sol->addWidget(toplamEtiketi);
    tahmini_ =
        new KsYazi(QStringLiteral("tahmini · kesin tutar satışta"), dpxYazi(11), rol(&KsPalet::soluk), bant);
    tahmini_->setObjectName(QStringLiteral("kasa-tahmini-etiket"));
    sol->addWidget(tahmini_);
    toplamSatiri->addLayout(sol);
    toplam_ = new KsYazi({}, dpxYazi(28, QFont::ExtraBold), rol(&KsPalet::metin), bant);
    toplam_->setObjectName(QStringLiteral("kasa-sepet-toplam"));
    toplam_->hizaAyarla(Qt::AlignRight | Qt::AlignVCenter);
    toplam_->sigdirAyarla(true);
    toplam_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    toplamSatiri->addWidget(toplam_, 1);
    d->addSpacing(2);
    d->addLayout(toplamSatiri);
    d->addSpacing(4);

    auto *eylemler = new QHBoxLayout;
    eylemler->setSpacing(8);
    beklet_ = new Eylem(QStringLiteral("Beklet"), QStringLiteral("F8"), kDuraklat, bant);
    beklet_->setObjectName(QStringLiteral("kasa-beklet"));
    indirim_ = new Eylem(QStringLiteral("İndirim"), QStringLiteral("F9"), kYuzde, bant);
    indirim_->setObjectName(QStringLiteral("kasa-indirim"));
    notDugmesi_ = new Eylem(QStringLiteral("Not"), {}, kNot, bant);
    notDugmesi_->setObjectName(QStringLiteral("kasa-not"));
    // Equal stretch gives the three buttons the same width whatever their labels.
    for (Eylem *e : {beklet_, indirim_, notDugmesi_})
        eylemler->addWidget(e, 1);
    d->addLayout(eylemler);
    d->addSpacing(2);
    odeme_ = new OdemeDugmesi(bant);
    d->addWidget(odeme_);
    dizi_->addWidget(bant);
}

void KasaSepetPaneli::ayarla(const KasaSepetPaneliDurumu &durum) {
    // The screen hands the state over at every change of the sale screen (each key of a search):
    // the same state changes nothing and paints nothing.
    if (kuruldu_ && durum == durum_)
        return;
    kuruldu_ = true;
    durum_ = durum;
    const KasaSepet &sepet = durum_.sepet;
    const bool dolu = sepet.isNotEmpty();
    const bool kilitli = durum_.kilitli;
    const bool belirsiz = durum_.asama == KsAkisAsamasi::belirsiz;
    // Busy means a sale is being sent or its outcome is being asked for. The query flag is
    // separate from the phase, so the strip can be on view while a query runs, with its retry and
    // drop buttons off.
    const bool mesgul = durum_.asama == KsAkisAsamasi::gonderiliyor || durum_.sorguda;

    baslik_->metinAyarla(dolu ? QStringLiteral("Sepet (%1)").arg(sepet.kalem()) : QStringLiteral("Sepet"));
    // Hidden and not just disabled, so neither an empty nor a locked basket offers to be cleared.
    temizle_->setVisible(dolu && !kilitli);

    serit_->setVisible(belirsiz);
    // The cast relies on seridiKur having stored DpxDugme objects in these two members; another
    // button type there would have to be changed here as well.
    kullanilabilir(static_cast<DpxDugme *>(tekrar_), !mesgul);
    kullanilabilir(static_cast<DpxDugme *>(birak_), !mesgul);

    bos_->setVisible(!dolu);
    kaydirma_->setVisible(dolu);
    satirlariKur();

    // Trimmed again because a note read from JSON is taken as stored, while notAyarla trims. One
    // made only of spaces counts as none.
    const QString notMetni = sepet.not_.trimmed();
    not_->metinAyarla(notMetni.isEmpty() ? QString() : QStringLiteral("Not: ") + sepet.not_);
    not_->setVisible(!notMetni.isEmpty());
    // Without a discount the subtotal would repeat the total, so both rows are hidden. With 100 in
    // goods and 15 off, they read 100 and -15 above a total of 85.
    const bool indirimli = sepet.indirim > 0;
    araToplam_->degerAyarla(ksPara(sepet.tahminiAraToplam()));
    indirimSatiri_->degerAyarla(QStringLiteral("-") + ksPara(sepet.indirim));
    araToplam_->setVisible(indirimli);
    indirimSatiri_->setVisible(indirimli);
    tahmini_->setVisible(dolu);
    toplam_->metinAyarla(ksPara(sepet.tahminiToplam()));

    // Wraps a handler in a callable that owns its own copy. An empty handler stays empty, since a
    // wrapper around it would look like a usable action and throw when called.
    auto eylem = [](const std::function<void()> &f) -> std::function<void()> {
        if (!f)
            return {};
        return [f] {
            f();
        };
    };
    // Depends on the lock alone, so it keeps its action with an empty basket, unlike the discount
    // and the note, which need a line to belong to.
    beklet_->eylemAyarla(kilitli ? std::function<void()>() : eylem(eylemler_.beklet));
    indirim_->eylemAyarla(kilitli || !dolu ? std::function<void()>() : eylem(eylemler_.indirim));
    notDugmesi_->eylemAyarla(kilitli || !dolu ? std::function<void()>() : eylem(eylemler_.not_));
    // The lock is left out on purpose of this test: an unclear sale can still be continued from
    // this button, even with no lines. Being busy overrules both, so a full basket with a query
    // running gets no action and a second request cannot start from here.
    const bool odenebilir = (dolu || belirsiz) && !mesgul;
    odeme_->ayarla(belirsiz, odenebilir ? eylem(eylemler_.ode) : std::function<void()>());
}

// Brings the row widgets in line with the basket in two passes: first rows whose key is gone are
// dropped, then the lines are walked in order, creating, moving and refreshing rows. Keys have to
// be distinct, because the key alone decides which widget shows a line.
void KasaSepetPaneli::satirlariKur() {
    const QList<KasaSepetSatiri> &satirlar = durum_.sepet.satirlar;
    QSet<QString> kalan;
    for (const KasaSepetSatiri &s : satirlar)
        kalan.insert(s.anahtar);
    for (auto it = satirlar_.begin(); it != satirlar_.end();) {
        if (!kalan.contains(it.key())) {
            // Out of the layout now, so the positions below count only the rows that stay.
            listeDizisi_->removeWidget(it.value());
            // Deletion waits for the event loop, as the call may come from a click inside this
            // very row, which must outlive its own handler. Until then the row is out of the
            // layout and would stay painted at its old place if not hidden.
            it.value()->hide();
            it.value()->deleteLater();
            it = satirlar_.erase(it);
        } else {
            ++it;
        }
    }
    int sira = 0;
    for (const KasaSepetSatiri &s : satirlar) {
        // An unknown key yields null, which marks a line that has no row yet.
        SepetSatiri *satir = satirlar_.value(s.anahtar);
        if (!satir) {
            satir = new SepetSatiri(s, gorseller_, liste_);
            satirlar_.insert(s.anahtar, satir);
        }
        // The layout's order follows the basket's; a row that moved is taken out and put back.
        if (listeDizisi_->indexOf(satir) != sira) {
            // Going from A, B, C to C, A, B moves only C: it is found at 2 and put at 0, after
            // which A and B already stand at 1 and 2.
            listeDizisi_->removeWidget(satir);
            listeDizisi_->insertWidget(sira, satir);
        }
        // The actions outlive this loop, while s refers into durum_, which the next ayarla
        // overwrites. They therefore capture their own copy of the key.
        const QString anahtar = s.anahtar;
        SepetSatiri::Eylemler e;
        e.sec = [this, anahtar] {
            if (eylemler_.satirSec) {
                const auto f = eylemler_.satirSec;
                f(anahtar);
            }
        };
        e.miktar = [this, anahtar](double miktar) {
            if (eylemler_.miktarAyarla) {
                const auto f = eylemler_.miktarAyarla;
                f(anahtar, miktar);
            }
        };
        e.sil = [this, anahtar] {
            if (eylemler_.satirSil) {
                const auto f = eylemler_.satirSil;
                f(anahtar);
            }
        };
        // Kept rows are refreshed as well, since quantity, product, selection or lock may have
        // changed under the same key. With no selected key, or one not in the basket, no row is
        // marked.
        satir->ayarla(s, durum_.seciliAnahtar && *durum_.seciliAnahtar == anahtar, durum_.kilitli,
                      std::move(e));
        // A child created after its parent was shown starts out hidden in Qt; for a row already
        // visible this does nothing.
        satir->show();
        ++sira;
    }
}

QWidget *KasaSepetPaneli::satir(const QString &anahtar) const {
    // Null when the basket shows no line with that key.
    return satirlar_.value(anahtar);
}

// Reads the order from the layout and not from durum_, so it tells how the rows really stand. The
// stretch at the end has no widget and drops out through the cast.
QStringList KasaSepetPaneli::satirSirasi() const {
    QStringList sira;
    for (int i = 0; i < listeDizisi_->count(); ++i) {
        if (auto *s = qobject_cast<SepetSatiri *>(listeDizisi_->itemAt(i)->widget()))
            sira << s->satir().anahtar;
    }
    return sira;
}

void KasaSepetPaneli::paintEvent(QPaintEvent *) {
    const KsPalet &p = KsPalet::of(this);
    QPainter ressam(this);
    ressam.fillRect(rect(), QColor::fromRgba(p.yuzey));
    // Uses the pixel column that the constructor's left margin of 1 keeps clear; without that
    // margin the child bands would cover the border.
    ressam.fillRect(QRect(0, 0, 1, height()), QColor::fromRgba(p.kenar));
}

} // namespace tarvix
