/*
 * Shows an update in two forms, a full screen for a mandatory one and a small card that can be put
 * off. Neither keeps update state of its own: both read kapi_.durum() and rebuild their content in
 * yenile(), once from the constructor and again on each durumDegisti. The buttons call back into
 * the gate, whose next state change brings the new content. The helpers before the classes build
 * or paint single rows, and the progress bar takes its values once, in its constructor.
 */
#include "app/guncelleme/guncelleme_ekranlari.h"

#include "app/core/gomulu_png.h"
#include "app/core/metin.h"
#include "app/core/renk_karisimi.h"
#include "app/core/tema.h"
#include "app/guncelleme/guncelleme_kapisi.h"
#include "app/guncelleme/guncelleme_metinleri.h"
#include "app/kit/dpx_baglanti.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_pill.h"
#include "app/kit/dpx_renk.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/dpx_yuvarlak_kutu.h"
#include "app/kit/ikon_etiketi.h"
#include "app/kit/ikon_yazi_tipi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QTextLayout>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <cmath>

namespace tarvix {

namespace {

constexpr QRgb kGeceMavisi = Tema::Palet::gece;
constexpr QRgb kVurgu = Tema::Palet::mavi600;
constexpr QRgb kVurguKoyu = Tema::Palet::mavi700;
constexpr QRgb kIz = Tema::Palet::gri100;
constexpr QRgb kIlerlemeYazisi = Tema::Palet::gri500;
constexpr QRgb kHataYazisi = Tema::Palet::kirmizi600;

constexpr Ikon kIndir{0xF019};
constexpr Ikon kYenile{0xF2F9};
constexpr Ikon kDisBaglanti{0xF08E};
constexpr Ikon kUyari{0xF06A};
constexpr Ikon kSagOk{0xF061};
constexpr Ikon kYukariOk{0xF0AA};
constexpr Ikon kKalkan{0xF3ED};

// The opaque blend: the colours' own opacity does not take part.
QColor karistir(QRgb a, QRgb b, qreal t) {
    return renkKarisimi(QColor(a), QColor(b), t);
}

QLabel *yazi(const QString &metin, qreal piksel, QFont::Weight agirlik, QRgb renk, Qt::Alignment hiza,
             QWidget *ust) {
    auto *etiket = dpxDuzEtiket(metin, ust);
    etiket->setFont(dpxYazi(piksel, agirlik));
    etiket->setWordWrap(true);
    etiket->setAlignment(hiza);
    // Notes and error texts pass through here. As plain text, angle brackets in them are shown as
    // typed and not read as markup.
    etiket->setTextFormat(Qt::PlainText);
    etiket->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(Tema::stilRengi(renk)));
    return etiket;
}

// Text cut to a number of lines, the last one ending in an ellipsis when it does not fit.
class SinirliMetin : public QWidget {
public:
    SinirliMetin(const QString &metin, const QFont &yazi, QRgb renk, int satir, QWidget *ust)
        : QWidget(ust), metin_(metin), yazi_(yazi), renk_(QColor::fromRgba(renk)), satir_(satir) {
        setObjectName(QStringLiteral("sinirliMetin"));
        QSizePolicy p(QSizePolicy::Preferred, QSizePolicy::Preferred);
        p.setHeightForWidth(true);
        setSizePolicy(p);
    }
    QString metin() const { return metin_; }
    bool hasHeightForWidth() const override { return true; }
    // Uses the same line breaking as paintEvent(), so the height fits what is drawn: a text
    // needing five lines, with satir_ 2 and a line spacing of 14, gives 28. An empty text gives 0.
    int heightForWidth(int genislik) const override {
        return int(satirlar(genislik).size()) * satirYuksekligi();
    }
    QSize sizeHint() const override { return {200, heightForWidth(200)}; }
    QSize minimumSizeHint() const override { return {40, satirYuksekligi()}; }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setFont(yazi_);
        p.setPen(renk_);
        int y = 0;
        for (const QString &s : satirlar(width())) {
            p.drawText(QRect(0, y, width(), satirYuksekligi()), Qt::AlignLeft | Qt::AlignVCenter, s);
            y += satirYuksekligi();
        }
    }

private:
    int satirYuksekligi() const { return QFontMetrics(yazi_).lineSpacing(); }
    // Breaks the text at the given width into the lines to show, satir_ at most. It is worked out
    // anew on each call, so a resize leaves no stored lines to update.
    QStringList satirlar(int genislik) const {
        QStringList sonuc;
        if (genislik <= 0 || metin_.isEmpty())
            return sonuc;
        const QFontMetrics fm(yazi_);
        QTextLayout duzen(metin_, yazi_);
        QTextOption secenek;
        secenek.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        duzen.setTextOption(secenek);
        duzen.beginLayout();
        for (;;) {
            QTextLine satir = duzen.createLine();
            if (!satir.isValid())
                break;
            satir.setLineWidth(genislik);
            // The last allowed line takes all the remaining text, not just its own share, because
            // elidedText() adds the ellipsis only when what it gets is too wide. With satir_ 2
            // this happens at the second line, when one is stored. simplified() turns line breaks
            // into spaces to keep it one line.
            if (sonuc.size() == satir_ - 1) {
                sonuc << fm.elidedText(metin_.mid(satir.textStart()).simplified(), Qt::ElideRight, genislik);
                break;
            }
            sonuc << metin_.mid(satir.textStart(), satir.textLength()).trimmed();
        }
        duzen.endLayout();
        return sonuc;
    }

    QString metin_;
    QFont yazi_;
    QColor renk_;
    // Largest number of lines, 1 or more: with 0 the test against satir_ - 1 would not match and
    // nothing would be cut.
    int satir_;
};

// A light rounded box, the background of the version row and the notes.
class AcikKutu : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QColor::fromRgba(Tema::Palet::gri200));
        p.setBrush(QColor::fromRgba(Tema::Palet::gri50));
        // A 1 pixel pen lies half on each side of its path. The inset of 0.5 puts the whole border
        // inside the widget and on full pixels.
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
    }
};

// The white card of the mandatory screen.
class BeyazKart : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(Tema::Palet::beyaz));
        p.drawRoundedRect(QRectF(rect()), 16, 16);
    }
};

// The program's icon in a rounded white tile.
class IkonKaresi : public QWidget {
public:
    explicit IkonKaresi(QWidget *ust) : QWidget(ust) { setFixedSize(64, 64); }

protected:
    void paintEvent(QPaintEvent *) override {
        // Decoded at the first paint and kept for later tiles, since yenile() makes a new tile for
        // each state.
        static const QImage ikon = gomuluPng(QStringLiteral(":/assets/images/tarvix-icon.png"));
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        dpxYuvarlakKutuDuzCiz(p, QRectF(rect()), 14, QColor::fromRgba(Tema::Palet::gri200),
                              QColor(Tema::Palet::beyaz));
        if (!ikon.isNull())
            p.drawImage(QRectF(rect()).adjusted(10, 10, -10, -10), ikon);
    }
};

QWidget *surumKutusu(const QString &etiket, const QString &deger, DpxRenk ton, QWidget *ust) {
    auto *kutu = new QWidget(ust);
    auto *d = dpxDikeyDuzen(kutu, 4);
    QLabel *baslik = yazi(buyukHarf(etiket), 10.88, QFont::Bold, Tema::Palet::gri500, Qt::AlignLeft, kutu);
    QFont f = baslik->font();
    f.setLetterSpacing(QFont::AbsoluteSpacing, 0.44);
    baslik->setFont(f);
    baslik->setWordWrap(false);
    d->addWidget(baslik);
    auto *pill = new DpxPill(deger, ton.acik(), ton.koyu(), {}, kutu);
    pill->setObjectName(QStringLiteral("surumPill"));
    d->addWidget(pill, 0, Qt::AlignLeft);
    return kutu;
}

QWidget *surumSatiri(const GuncellemeDurumu &durum, QWidget *ust) {
    auto *kutu = new AcikKutu(ust);
    kutu->setObjectName(QStringLiteral("surumSatiri"));
    auto *d = dpxYatayDuzen(kutu, 14, {16, 12, 16, 12});
    d->addStretch(1);
    d->addWidget(surumKutusu(QStringLiteral("Kullandığınız"), QString::fromLatin1(kUygulamaSurumu),
                             DpxRenk::gri, kutu));
    d->addWidget(new IkonEtiketi(kSagOk, 13, QColor::fromRgba(Tema::Palet::gri400), kutu));
    const QString surum = durum.bilgi.surum.isEmpty() ? QStringLiteral("—") : durum.bilgi.surum;
    d->addWidget(surumKutusu(QStringLiteral("Yeni sürüm"), surum, DpxRenk::mavi, kutu));
    // The dividing line belongs to the size column: when mbMetni() gives no text, both are left
    // out, so no line stands alone at the end.
    if (const QString boyut = mbMetni(durum.bilgi.dosyaBoyutu); !boyut.isEmpty()) {
        auto *cizgi = new QWidget(kutu);
        cizgi->setFixedSize(1, 34);
        cizgi->setStyleSheet(QStringLiteral("background: %1;").arg(Tema::stilRengi(Tema::Palet::gri200)));
        d->addWidget(cizgi);
        auto *sutun = new QWidget(kutu);
        sutun->setObjectName(QStringLiteral("indirmeSutunu"));
        auto *s = dpxDikeyDuzen(sutun, 4);
        QLabel *baslik =
            yazi(QStringLiteral("İNDİRME"), 10.88, QFont::Bold, Tema::Palet::gri500, Qt::AlignLeft, sutun);
        baslik->setWordWrap(false);
        s->addWidget(baslik);
        QLabel *deger = yazi(boyut, 13, QFont::Bold, Tema::Palet::gri800, Qt::AlignLeft, sutun);
        deger->setWordWrap(false);
        s->addWidget(deger);
        d->addWidget(sutun);
    }
    d->addStretch(1);
    return kutu;
}

QWidget *notKutusu(const QString &notlar, QWidget *ust) {
    auto *kutu = new AcikKutu(ust);
    kutu->setObjectName(QStringLiteral("notKutusu"));
    auto *d = dpxDikeyDuzen(kutu, -1, {4, 4, 4, 4});
    auto *kaydirma = dpxKaydirmaAlani(kutu);
    // The scroll area and its inner widgets are made transparent so that the box's own rounded
    // background shows through.
    kaydirma->setStyleSheet(
        QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    auto *ic = new QWidget;
    auto *i = dpxDikeyDuzen(ic, 4, {10, 8, 10, 8});
    i->addWidget(
        yazi(QStringLiteral("BU SÜRÜMDE"), 10.88, QFont::Bold, Tema::Palet::gri500, Qt::AlignLeft, ic));
    i->addWidget(yazi(notlar, 12.5, QFont::Normal, Tema::Palet::gri700, Qt::AlignLeft, ic));
    i->addStretch(1);
    kaydirma->setWidget(ic);
    d->addWidget(kaydirma);
    // Longer notes scroll inside these 150 pixels, so a long text does not push the parts below it
    // further down.
    kutu->setMaximumHeight(150);
    return kutu;
}

QWidget *hataKutusu(const QString &hata, QWidget *ust) {
    auto *kutu = new QWidget(ust);
    kutu->setObjectName(QStringLiteral("hataKutusu"));
    // The attribute has the style sheet paint this plain widget's background and border. The rule
    // names the object, since one without a selector would also give the child labels a border.
    kutu->setAttribute(Qt::WA_StyledBackground);
    kutu->setStyleSheet(
        QStringLiteral("#hataKutusu { background: %1; border: 1px solid %2; border-radius: 10px; }")
            .arg(Tema::stilRengi(Tema::Palet::kirmizi50), Tema::stilRengi(Tema::Palet::kirmizi200)));
    auto *d = dpxYatayDuzen(kutu, 8, {12, 10, 12, 10});
    d->addWidget(new IkonEtiketi(kUyari, 13, QColor::fromRgba(Tema::Palet::kirmizi700), kutu), 0,
                 Qt::AlignTop);
    QLabel *metin = yazi(hata, 12.3, QFont::Normal, Tema::Palet::kirmizi700, Qt::AlignLeft, kutu);
    metin->setObjectName(QStringLiteral("hataMetni"));
    d->addWidget(metin, 1);
    return kutu;
}

} // namespace

// --- GenisDugme ---

GenisDugme::GenisDugme(const QString &etiket, Ikon simge, bool birincil, std::function<void()> eylem,
                       QWidget *ust)
    : QAbstractButton(ust), etiket_(etiket), simge_(simge), birincil_(birincil),
      animasyon_(new QVariantAnimation(this)) {
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAccessibleName(etiket);
    animasyon_->setDuration(150);
    // gecis_ runs from 0 at rest to 1 under the pointer; paintEvent() mixes its colours by it.
    connect(animasyon_, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        gecis_ = v.toReal();
        update();
    });
    // An empty function is not connected, as calling it would throw.
    if (eylem)
        connect(this, &QAbstractButton::clicked, this, [eylem] { eylem(); });
}

QSize GenisDugme::sizeHint() const {
    const QFontMetrics fm(dpxYazi(13.6, QFont::Bold));
    return {fm.horizontalAdvance(etiket_) + 13 + 8 + 36, 44};
}

QSize GenisDugme::minimumSizeHint() const {
    // A layout may squeeze the button to 80 pixels; paintEvent() then has 80 - 24 - 16 - 8 = 32
    // for the text and elides what does not fit.
    return {80, 44};
}

void GenisDugme::enterEvent(QEnterEvent *olay) {
    // The animation is stopped first because start() does nothing while it runs. It sets off from
    // the current gecis_, so a pointer that comes back at 0.4 fades in from there without a jump.
    animasyon_->stop();
    animasyon_->setStartValue(gecis_);
    animasyon_->setEndValue(1.0);
    animasyon_->start();
    QAbstractButton::enterEvent(olay);
}

void GenisDugme::leaveEvent(QEvent *olay) {
    animasyon_->stop();
    animasyon_->setStartValue(gecis_);
    animasyon_->setEndValue(0.0);
    animasyon_->start();
    QAbstractButton::leaveEvent(olay);
}

void GenisDugme::paintEvent(QPaintEvent *) {
    QPainter p(this);
    QColor dolgu, kenar, yazi;
    if (birincil_) {
        dolgu = kenar = karistir(kVurgu, kVurguKoyu, gecis_);
        yazi = QColor(Tema::Palet::beyaz);
    } else {
        dolgu = karistir(Tema::Palet::beyaz, Tema::Palet::gri50, gecis_);
        kenar = karistir(Tema::Palet::gri200, Tema::Palet::gri300, gecis_);
        yazi = karistir(Tema::Palet::gri700, Tema::Palet::gri900, gecis_);
    }
    dpxYuvarlakKutuDuzCiz(p, QRectF(rect()), 11, kenar, dolgu);

    const QFont f = dpxYazi(13.6, QFont::Bold);
    const QFontMetrics fm(f);
    const int ikonGenisligi = 16, bosluk = 8;
    // Room left for the text: a width of 200 leaves 152. The lower bound of 0 keeps a very narrow
    // button from passing a negative width on.
    const int enFazla = std::max(0, width() - 24 - ikonGenisligi - bosluk);
    const QString metin = fm.elidedText(etiket_, Qt::ElideRight, enFazla);
    const int toplam = ikonGenisligi + bosluk + fm.horizontalAdvance(metin);
    // Icon, gap and text are centred as one block. At width 200 a text of 100 makes 124, so the
    // icon starts at 38 and the text at 62.
    const int x = (width() - toplam) / 2;
    ikonCiz(p, QRectF(x, 0, ikonGenisligi, height()), simge_, 13, yazi);
    p.setFont(f);
    p.setPen(yazi);
    p.drawText(QRect(x + ikonGenisligi + bosluk, 0, width(), height()), Qt::AlignLeft | Qt::AlignVCenter,
               metin);
}

// --- GuncellemeIlerlemesi ---

GuncellemeIlerlemesi::GuncellemeIlerlemesi(const GuncellemeDurumu &durum, bool kompakt, QWidget *ust)
    : QWidget(ust), kompakt_(kompakt), metin_(ilerlemeMetni(durum)), belirli_(ilerlemeBelirli(durum)),
      oran_(std::clamp(durum.oran, 0.0, 1.0)) {
    setObjectName(QStringLiteral("ilerleme"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // An unknown share gets a moving bar that loops until the widget is deleted. belirli_ does not
    // change later; a new state brings a new widget.
    if (!belirli_) {
        animasyon_ = new QVariantAnimation(this);
        animasyon_->setStartValue(0.0);
        animasyon_->setEndValue(1.0);
        animasyon_->setDuration(1400);
        animasyon_->setLoopCount(-1);
        connect(animasyon_, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
            kayma_ = v.toReal();
            update();
        });
        animasyon_->start();
    }
}

// The sums repeat the bar height and gap used in paintEvent(); both places must change together or
// the text no longer fits.
QSize GuncellemeIlerlemesi::sizeHint() const {
    const QFontMetrics fm(dpxYazi(kompakt_ ? 11.2 : 12.3, QFont::Medium));
    return {240, (kompakt_ ? 5 + 5 : 7 + 8) + fm.height()};
}

void GuncellemeIlerlemesi::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int bar = kompakt_ ? 5 : 7;
    const QRectF iz(0, 0, width(), bar);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(kIz));
    p.drawRoundedRect(iz, 4, 4);
    p.setBrush(QColor::fromRgba(kVurgu));
    if (belirli_) {
        // oran_ was clamped to between 0 and 1 in the constructor, so the filled part stays within
        // the track: 0.25 of 240 pixels is 60.
        p.drawRoundedRect(QRectF(0, 0, width() * oran_, bar), 4, 4);
    } else {
        // A third of the track running across it.
        const qreal parca = width() / 3.0;
        // At kayma_ 0 the piece lies just left of the track, at 1 just right of it. With a width
        // of 300 it is 100 long and x runs from -100 to 300, passing 100 halfway.
        const qreal x = -parca + (width() + parca) * kayma_;
        p.save();
        // The clip keeps the piece to the track. It must be lifted by restore() before the text is
        // drawn, which lies below the track and would be cut away.
        p.setClipRect(iz);
        p.drawRoundedRect(QRectF(x, 0, parca, bar), 4, 4);
        p.restore();
    }
    // Inter's figures are tabular by default; Qt 6.4 has no call to ask for them.
    p.setFont(dpxYazi(kompakt_ ? 11.2 : 12.3, QFont::Medium));
    p.setPen(QColor::fromRgba(kIlerlemeYazisi));
    const int ust = bar + (kompakt_ ? 5 : 8);
    p.drawText(QRect(0, ust, width(), height() - ust),
               (kompakt_ ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignTop, metin_);
}

// --- ZorunluGuncellemeEkrani ---

ZorunluGuncellemeEkrani::ZorunluGuncellemeEkrani(Kapsayici &kapsayici, QWidget *ust)
    : QWidget(ust), kapi_(kapsayici.al<GuncellemeKapisi>()) {
    setObjectName(QStringLiteral("ZorunluGuncellemeEkrani"));
    auto *dis = dpxDikeyDuzen(this);
    auto *kaydirma = dpxKaydirmaAlani(this);
    // The scroll area is transparent so that the dark colour painted by paintEvent() shows around
    // the card.
    kaydirma->setStyleSheet(
        QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    auto *alan = new QWidget;
    auto *ortala = dpxDikeyDuzen(alan, -1, {24, 32, 24, 32});
    ortala->addStretch(1);
    auto *kart = new BeyazKart(alan);
    kart->setObjectName(QStringLiteral("zorunluKart"));
    kart->setMaximumWidth(500);
    kart->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // The card and this layout stay for the life of the screen; yenile() replaces just the content
    // in it.
    kartDuzeni_ = dpxDikeyDuzen(kart, -1, {32, 32, 32, 26});
    auto *satir = new QHBoxLayout;
    satir->addStretch(1);
    // A stretch of 100 against 1 and 1 gives the card nearly the whole width until it reaches its
    // limit of 500; what is left over then goes to the sides equally.
    satir->addWidget(kart, 100);
    satir->addStretch(1);
    ortala->addLayout(satir);
    ortala->addStretch(1);
    kaydirma->setWidget(alan);
    dis->addWidget(kaydirma);
    connect(&kapi_, &GuncellemeKapisi::durumDegisti, this, &ZorunluGuncellemeEkrani::yenile);
    yenile();
}

void ZorunluGuncellemeEkrani::yenile() {
    // One copy of the state serves the whole rebuild, so all parts show the same moment.
    const GuncellemeDurumu durum = kapi_.durum();
    if (icerik_)
        delete icerik_;
    // Built without a parent and put into the card when complete; the layout then makes the card
    // its parent, which deletes it with the rest.
    auto *ic = new QWidget;
    icerik_ = ic;
    auto *d = dpxDikeyDuzen(ic, 14);
    d->addWidget(new IkonKaresi(ic), 0, Qt::AlignHCenter);
    QLabel *baslik = yazi(QStringLiteral("Yeni sürüm gerekli"), 20, QFont::ExtraBold, Tema::Palet::gri900,
                          Qt::AlignCenter, ic);
    baslik->setObjectName(QStringLiteral("baslik"));
    d->addWidget(baslik);
    d->addWidget(yazi(QStringLiteral("Tarvix masaüstü uygulamasının yeni sürümü yayınlandı. Devam etmek için "
                                     "güncelleyin; kurulum bitince uygulama kendiliğinden yeniden açılır."),
                      13, QFont::Normal, Tema::Palet::gri500, Qt::AlignCenter, ic));
    d->addWidget(surumSatiri(durum, ic));
    if (!durum.bilgi.notlar.isEmpty())
        d->addWidget(notKutusu(durum.bilgi.notlar, ic));

    GuncellemeKapisi *kapi = &kapi_;
    // The three states exclude each other here and a running stage comes first: it shows the bar
    // and no button, so a second installation cannot be started from the screen.
    if (durum.asama) {
        d->addWidget(new GuncellemeIlerlemesi(durum, false, ic));
    } else if (!durum.hata) {
        auto *dugme = new GenisDugme(
            QStringLiteral("Güncelle ve yeniden başlat"), kIndir, true, [kapi] { kapi->kur(); }, ic);
        dugme->setObjectName(QStringLiteral("guncelleDugmesi"));
        d->addWidget(dugme);
    } else {
        d->addWidget(hataKutusu(*durum.hata, ic));
        auto *dugmeler = dpxYatayDuzen(nullptr, 10);
        // The browser takes https only. An offer at a plain http address of this computer can be
        // installed but not opened, and the retry button then fills the row alone.
        if (tarayiciAdresiUygunMu(durum.bilgi.indirmeAdresi)) {
            auto *tarayici = new GenisDugme(
                QStringLiteral("Tarayıcıdan indir"), kDisBaglanti, false,
                [kapi] { kapi->tarayicidanIndir(); }, ic);
            tarayici->setObjectName(QStringLiteral("tarayiciDugmesi"));
            dugmeler->addWidget(tarayici, 1);
        }
        auto *tekrar = new GenisDugme(
            QStringLiteral("Tekrar dene"), kYenile, true, [kapi] { kapi->kur(); }, ic);
        tekrar->setObjectName(QStringLiteral("guncelleDugmesi"));
        dugmeler->addWidget(tekrar, 1);
        d->addLayout(dugmeler);
    }

    auto *not_ = dpxYatayDuzen(nullptr, 6);
    not_->addStretch(1);
    not_->addWidget(new IkonEtiketi(kKalkan, 11, QColor::fromRgba(Tema::Palet::gri400), ic));
    QLabel *guvenlik = yazi(QStringLiteral("İndirilen dosya kurulmadan önce SHA-256 özetiyle doğrulanır."),
                            11, QFont::Normal, Tema::Palet::gri400, Qt::AlignCenter, ic);
    guvenlik->setWordWrap(false);
    not_->addWidget(guvenlik);
    not_->addStretch(1);
    d->addLayout(not_);
    kartDuzeni_->addWidget(ic);
    ic->show();
}

void ZorunluGuncellemeEkrani::paintEvent(QPaintEvent *) {
    QPainter(this).fillRect(rect(), QColor::fromRgba(kGeceMavisi));
}

// --- GuncellemeHazirKarti ---

namespace {
constexpr int kGolge = 8; // room around the card for its shadow
}

GuncellemeHazirKarti::GuncellemeHazirKarti(Kapsayici &kapsayici, QWidget *ust)
    : QWidget(ust), kapi_(kapsayici.al<GuncellemeKapisi>()) {
    setObjectName(QStringLiteral("GuncellemeHazirKarti"));
    setMaximumWidth(kEnGenis);
    // These margins are the room paintEvent() leaves around the card: 8 at the sides, 6 above and
    // 10 below, as the shadow is drawn 3 pixels lower. Both places must change together.
    duzen_ = dpxDikeyDuzen(this, -1, {kGolge, kGolge - 2, kGolge, kGolge + 2});
    connect(&kapi_, &GuncellemeKapisi::durumDegisti, this, &GuncellemeHazirKarti::yenile);
    yenile();
}

QSize GuncellemeHazirKarti::sizeHint() const {
    // The texts wrap, so the height depends on the width. It is worked out for kEnGenis, the width
    // this hint asks for.
    const int genislik = kEnGenis;
    return {genislik,
            duzen_->hasHeightForWidth() ? duzen_->heightForWidth(genislik) : duzen_->sizeHint().height()};
}

// Rebuilds the card for the current state. Unlike on the full screen, stage and error are tested
// separately here, and the notes give way to either of them, so the card stays low.
void GuncellemeHazirKarti::yenile() {
    const GuncellemeDurumu durum = kapi_.durum();
    if (icerik_)
        delete icerik_;
    auto *ic = new QWidget(this);
    icerik_ = ic;
    auto *satir = dpxYatayDuzen(ic, 12, {14, 12, 14, 12});

    auto *kare = new QWidget(ic);
    kare->setFixedSize(34, 34);
    kare->setObjectName(QStringLiteral("ikonKaresi"));
    kare->setAttribute(Qt::WA_StyledBackground);
    kare->setStyleSheet(QStringLiteral("#ikonKaresi { background: %1; border-radius: 9px; }")
                            .arg(Tema::stilRengi(Tema::Palet::mavi50)));
    auto *kareDuzeni = dpxYatayDuzen(kare);
    kareDuzeni->addWidget(new IkonEtiketi(kYukariOk, 16, QColor::fromRgba(kVurgu), kare), 0, Qt::AlignCenter);
    satir->addWidget(kare, 0, Qt::AlignTop);

    auto *sutun = dpxDikeyDuzen(nullptr, 3);
    QLabel *baslik =
        yazi(QStringLiteral("Yeni sürüm hazır"), 13, QFont::Bold, Tema::Palet::gri900, Qt::AlignLeft, ic);
    baslik->setObjectName(QStringLiteral("baslik"));
    sutun->addWidget(baslik);
    QLabel *surum = yazi(kartSurumSatiri(durum), 11.2, QFont::Normal, Tema::Palet::gri400, Qt::AlignLeft, ic);
    surum->setObjectName(QStringLiteral("surumSatiri"));
    surum->setWordWrap(false);
    sutun->addWidget(surum);
    if (!durum.bilgi.notlar.isEmpty() && !durum.asama && !durum.hata) {
        auto *notlar = new SinirliMetin(durum.bilgi.notlar, dpxYazi(11.2), Tema::Palet::gri500, 2, ic);
        notlar->setObjectName(QStringLiteral("notlar"));
        sutun->addWidget(notlar);
    }
    GuncellemeKapisi *kapi = &kapi_;
    if (durum.asama) {
        sutun->addSpacing(4);
        sutun->addWidget(new GuncellemeIlerlemesi(durum, true, ic));
    }
    if (durum.hata) {
        // At most three lines of the reason are shown; a longer one ends in an ellipsis, so it
        // adds a bounded height.
        auto *hata = new SinirliMetin(*durum.hata, dpxYazi(11.2), kHataYazisi, 3, ic);
        hata->setObjectName(QStringLiteral("hataMetni"));
        sutun->addWidget(hata);
        if (tarayiciAdresiUygunMu(durum.bilgi.indirmeAdresi)) {
            auto *baglanti = new DpxBaglanti(
                QStringLiteral("Tarayıcıdan indir"), [kapi] { kapi->tarayicidanIndir(); }, ic);
            baglanti->setObjectName(QStringLiteral("tarayiciBaglantisi"));
            sutun->addWidget(baglanti, 0, Qt::AlignLeft);
        }
    }
    satir->addLayout(sutun, 1);

    // While a stage runs the card offers neither putting off nor starting again; both buttons come
    // back with the first state that has no stage.
    if (!durum.asama) {
        auto *sonra = new DpxDugme({.etiket = QStringLiteral("Sonra"),
                                    .eylem =
                                        [kapi] {
                                            kapi->ertele();
                                        }},
                                   ic);
        sonra->setObjectName(QStringLiteral("sonraDugmesi"));
        satir->addWidget(sonra, 0, Qt::AlignVCenter);
        // After an error the same button is offered as a retry; label and icon differ, the action
        // is kur() both times.
        const bool hata = durum.hata.has_value();
        auto *guncelle =
            new DpxDugme({.etiket = hata ? QStringLiteral("Tekrar dene") : QStringLiteral("Güncelle"),
                          .simge = hata ? kYenile : kIndir,
                          .birincil = true,
                          .eylem =
                              [kapi] {
                                  kapi->kur();
                              }},
                         ic);
        guncelle->setObjectName(QStringLiteral("guncelleDugmesi"));
        satir->addWidget(guncelle, 0, Qt::AlignVCenter);
    }
    duzen_->addWidget(ic);
    // Shown now rather than by the layout's queued show: a hidden widget counts for no height,
    // and the layer places the card by its height at once.
    ic->show();
    // sizeHint() has changed with the content, so the parent's layout is told first; yenilendi
    // goes out last, when listeners can already read the new height.
    updateGeometry();
    Q_EMIT yenilendi();
}

void GuncellemeHazirKarti::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF kart = QRectF(rect()).adjusted(kGolge, kGolge - 2, -kGolge, -kGolge - 2);
    // A soft shadow: a few widening, fading outlines under the card.
    for (int i = kGolge; i > 0; --i) {
        // The loop goes from the widest shape to the narrowest, i from 8 to 1, and the value given
        // to saydam() rises from int(1.75) = 1 to 14. The filled shapes overlap, so the shade
        // builds up towards the card.
        QColor g = QColor::fromRgba(Tema::saydam(Tema::Palet::gri900, int(14.0 * (kGolge - i + 1) / kGolge)));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        // Each shape grows by i on all sides and moves down by 3; the corner radius grows by i
        // too, which keeps the curves parallel to the card's.
        p.drawRoundedRect(kart.adjusted(-i, -i + 3, i, i + 3), 12 + i, 12 + i);
    }
    // The opaque card is painted last and covers the middle of the shadow.
    p.setPen(QPen(QColor::fromRgba(Tema::Palet::gri200), 1));
    p.setBrush(QColor(Tema::Palet::beyaz));
    p.drawRoundedRect(kart.adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
}

} // namespace tarvix
