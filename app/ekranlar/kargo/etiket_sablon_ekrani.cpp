/*
 * Builds the label template editor: a strip of templates, the form cards, a live preview and a
 * save bar. The data lives in the controller d_; the widgets send it each edit, and its degisti
 * signal comes back to degisti() here. That method compares a signature of the structure and
 * rebuilds the form only when it changed, then writes texts, errors and button states into the
 * widgets that stand. The form is thrown away at a rebuild, while the preview card and the save
 * bar are made once in the constructor and kept. A new value must therefore either be part of
 * yapiImzasi() or be written by hafifGuncelle(), or the screen will not follow it.
 */
#include "app/ekranlar/kargo/etiket_sablon_ekrani.h"

#include "app/core/tema.h"
#include "app/ekranlar/kargo/etiket/etiket_onizleme.h"
#include "app/ekranlar/kargo/kargo_sablon_denetleyici.h"
#include "app/ekranlar/kargo/ke_cip.h"
#include "app/ekranlar/kargo/ke_parcalar.h"
#include "app/kit/dpx_anahtar.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_mesgul_cizgisi.h"
#include "app/kit/dpx_modul_baslik.h"
#include "app/kit/dpx_onay.h"
#include "app/kit/dpx_sor.h"
#include "app/yazdirma/etiket/etiket_logolari.h"
#include "app/yazdirma/oto/baski_hata_metni.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QGridLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSlider>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>

namespace tarvix {

namespace {

namespace P = Tema::Palet;

// Replaces the label's whole style sheet, so rules added to it earlier are lost. A null label is
// accepted.
void renkVer(QLabel *l, QRgb renk, bool kalin = false) {
    if (!l)
        return;
    l->setStyleSheet(QStringLiteral("color: %1; background: transparent; font-weight: %2;")
                         .arg(Tema::stilRengi(renk), kalin ? QStringLiteral("700") : QStringLiteral("400")));
}

// Puts a form card's content under a bold title in a white frame. The style names the frame's
// object name, because a bare QFrame rule would also draw the border around the labels and frames
// inside.
QFrame *kutu(QWidget *govde, const QString &baslik) {
    auto *k = new QFrame;
    k->setObjectName(QStringLiteral("sablonKutusu"));
    k->setStyleSheet(
        QStringLiteral("QFrame#sablonKutusu { background: %2; border: 1px solid %1; border-radius: 10px; }")
            .arg(Tema::stilRengi(P::gri200), Tema::stilRengi(P::beyaz)));
    auto *l = dpxDikeyDuzen(k, 10, {16, 14, 16, 14});
    l->addWidget(keYazi(baslik, 14, P::gri900, QFont::DemiBold));
    l->addWidget(govde);
    return k;
}

QLabel *rozet(const QString &metin, QRgb yazi_, QRgb zemin) {
    auto *l = new QLabel(metin.toUpper());
    l->setTextFormat(Qt::PlainText);
    QFont f = l->font();
    f.setPixelSize(10);
    f.setWeight(QFont::ExtraBold);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 0.4);
    l->setFont(f);
    l->setStyleSheet(QStringLiteral("color: %1; background: %2; border-radius: 5px; padding: 1px 6px;")
                         .arg(Tema::stilRengi(yazi_), Tema::stilRengi(zemin)));
    // Fixed both ways, so that the badge stays as large as its text and the layout can't stretch
    // its coloured ground.
    l->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return l;
}

// One decimal with a comma: 9.5 gives "9,5" and 10 gives "10,0".
QString puntoMetni(double pt) {
    return QString::number(pt, 'f', 1).replace(u'.', u',');
}

// Tells whether the logo goes to the SVG reader. The path decides when there is one, else the
// address; case is ignored and a query is cut off first, so "Logo.SVG?v=3" counts as SVG.
bool svgMi(const QString &yol, const QString &adres) {
    QString s = (yol.isEmpty() ? adres : yol).toLower();
    s = s.section(u'?', 0, 0);
    return s.endsWith(QLatin1String(".svg"));
}

// The logo's thumbnail: the uploaded bytes when they belong to the logo, else the address over the
// renderer's tokenless download; a pale icon for none and for any failure.
class LogoKucukResim : public QLabel {
public:
    LogoKucukResim(const QString &adres, const std::optional<QByteArray> &bayt, const QString &yol) {
        setFixedHeight(60);
        setMinimumWidth(60);
        setMaximumWidth(160);
        setAlignment(Qt::AlignCenter);
        setStyleSheet(QStringLiteral("background: %1; border-radius: 6px;").arg(Tema::stilRengi(P::gri50)));
        // The icon goes in first and stays until a picture replaces it. A slow or failed download
        // thus needs no handling of its own.
        bos();
        if (bayt)
            goster(*bayt, svgMi(yol, adres));
        else if (!adres.trimmed().isEmpty())
            getir(QPointer<LogoKucukResim>(this), adres.trimmed(), svgMi(yol, adres));
    }

private:
    void bos() {
        setText(QStringLiteral("🖼"));
        setStyleSheet(styleSheet() + QStringLiteral("color: %1;").arg(Tema::stilRengi(P::gri300)));
    }
    void goster(const QByteArray &bayt, bool svg) {
        QImage r = svg ? EtiketLogolari::svgCoz(bayt) : EtiketLogolari::coz(bayt);
        // Bytes that can't be read as a picture bring the icon back.
        if (r.isNull())
            return bos();
        // Fitted into 160 × 56 with its proportions kept: 400 × 100 becomes 160 × 40, and 100 ×
        // 200 becomes 28 × 56. Smaller logos are enlarged the same way.
        setPixmap(QPixmap::fromImage(r.scaled(160, 56, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    }
    // A rebuild of the form can delete the thumbnail while the download runs. The coroutine is
    // therefore static, holds its arguments by value and looks at the QPointer after the wait
    // before it touches the widget.
    static QCoro::Task<> getir(QPointer<LogoKucukResim> ben, QString adres, bool svg) {
        const std::optional<QByteArray> bayt = co_await EtiketLogolari::logoIndir(adres);
        if (ben && bayt)
            ben->goster(*bayt, svg);
    }
};

// The logo zone: a click opens the chooser, a dropped local file is uploaded; blue while a file
// is dragged over it.
class LogoAlani : public QFrame {
public:
    // Whether the zone is enabled is fixed here. When an upload starts or ends the form's
    // signature changes, and the rebuild makes a new zone with the other state.
    LogoAlani(bool etkin, std::function<void()> tikla, std::function<void(QString)> birak)
        : etkin_(etkin), tikla_(std::move(tikla)), birak_(std::move(birak)) {
        setObjectName(QStringLiteral("logoAlani"));
        setAcceptDrops(etkin);
        setCursor(etkin ? Qt::PointingHandCursor : Qt::ArrowCursor);
        boya(false);
    }

protected:
    void mousePressEvent(QMouseEvent *o) override {
        if (etkin_ && o->button() == Qt::LeftButton && tikla_)
            tikla_();
    }
    void dragEnterEvent(QDragEnterEvent *o) override {
        // Only the presence of addresses is checked here; whether the first one is a local file is
        // decided at the drop. Without the acceptance below, Qt would not deliver the drop to this
        // widget.
        if (!etkin_ || !o->mimeData()->hasUrls())
            return;
        o->acceptProposedAction();
        boya(true);
    }
    void dragLeaveEvent(QDragLeaveEvent *) override { boya(false); }
    void dropEvent(QDropEvent *o) override {
        // No leave event follows a drop, so the blue is taken back here.
        boya(false);
        // Only the first of several dropped files is used. An empty path tells the receiver that
        // the item was not a local file.
        const QList<QUrl> l = o->mimeData()->urls();
        if (l.isEmpty() || !birak_)
            return;
        o->acceptProposedAction();
        // Only a file of this computer: an address is not read from here.
        birak_(l.first().isLocalFile() ? l.first().toLocalFile() : QString());
    }

private:
    void boya(bool ustunde) {
        setStyleSheet(QStringLiteral(
                          "QFrame#logoAlani { border: 1.5px dashed %1; border-radius: 8px; background: %2; }")
                          .arg(Tema::stilRengi(ustunde ? P::mavi600 : P::gri300),
                               Tema::stilRengi(ustunde ? P::mavi50 : P::gri50)));
    }
    bool etkin_;
    std::function<void()> tikla_;
    std::function<void(QString)> birak_;
};

// A field's switch card: a tap anywhere toggles it; without an action the card does nothing.
class AnahtarKarti : public QFrame {
public:
    // The value is fixed for the card's life: switch, badge and next value all come from it. A
    // change reaches the controller, whose new draft alters the signature, and the rebuilt form
    // holds a new card with the other value.
    AnahtarKarti(const QString &baslik, const QString &aciklama, bool deger,
                 std::function<void(bool)> degisti)
        : deger_(deger), degisti_(std::move(degisti)) {
        setObjectName(QStringLiteral("anahtarKarti"));
        setStyleSheet(QStringLiteral(
                          "QFrame#anahtarKarti { border: 1px solid %1; border-radius: 8px; background: %2; }")
                          .arg(Tema::stilRengi(P::gri200), Tema::stilRengi(P::beyaz)));
        setCursor(degisti_ ? Qt::PointingHandCursor : Qt::ArrowCursor);
        auto *l = dpxYatayDuzen(this, 8, {10, 8, 10, 8});
        // The switch's own new value is ignored and cevir() works it out from deger_, so a tap on
        // the switch and one on the card take the same path. An empty action gives the switch none
        // either, and it is locked.
        anahtar_ = new DpxAnahtar(deger, degisti_ ? std::function<void(bool)>([this](bool) { cevir(); })
                                                  : std::function<void(bool)>());
        anahtar_->setKilitli(!degisti_);
        l->addWidget(anahtar_, 0, Qt::AlignTop);
        auto *metin = new QVBoxLayout;
        metin->setSpacing(2);
        auto *ust = new QHBoxLayout;
        ust->setSpacing(6);
        ust->addWidget(keYazi(baslik, 13, P::gri800, QFont::DemiBold));
        ust->addWidget(deger ? rozet(QStringLiteral("AÇIK"), P::yesil700, P::yesil100)
                             : rozet(QStringLiteral("KAPALI"), P::gri600, P::gri100));
        ust->addStretch(1);
        metin->addLayout(ust);
        if (!aciklama.isEmpty())
            metin->addWidget(keYazi(aciklama, 11, P::gri500));
        l->addLayout(metin, 1);
    }

protected:
    void mousePressEvent(QMouseEvent *o) override {
        if (o->button() == Qt::LeftButton && degisti_)
            cevir();
    }

private:
    void cevir() {
        // The card is built again by the change: the action runs after this event.
        auto degisti = degisti_;
        // The opposite of the value the card was built with: an open field sends false. It is
        // worked out now and carried by the queued call.
        const bool yeni = !deger_;
        // The lambda uses only its own copies. The card serves as the context object, so Qt drops
        // the call if the card is destroyed before the event loop gets to it.
        QMetaObject::invokeMethod(
            this, [degisti, yeni] { degisti(yeni); }, Qt::QueuedConnection);
    }
    bool deger_;
    std::function<void(bool)> degisti_;
    DpxAnahtar *anahtar_ = nullptr;
};

// A slider or drop-down of the scrolled form takes the wheel only once it has the focus: scrolling
// the page over it moves the page, not the value.
template <class T> class TekerlekSiz : public T {
public:
    using T::T;

protected:
    void wheelEvent(QWheelEvent *o) override {
        if (this->hasFocus())
            T::wheelEvent(o);
        else
            o->ignore();
    }
};

QSlider *kaydirici(int en, int cok, int deger, bool etkin, std::function<void(int)> degisti) {
    auto *s = new TekerlekSiz<QSlider>(Qt::Horizontal);
    // StrongFocus takes the focus by Tab and by click but not by the wheel. With WheelFocus the
    // wheel itself would focus the slider first, and the test in wheelEvent() would let the value
    // move.
    s->setFocusPolicy(Qt::StrongFocus);
    // The range comes before the value: a new slider ends at 99, so a barcode width of 100 would
    // be cut to 99 the other way round.
    s->setRange(en, cok);
    s->setValue(std::clamp(deger, en, cok));
    s->setEnabled(etkin);
    // Connected after setValue(), so that building the form reports no edit to the controller.
    QObject::connect(s, &QSlider::valueChanged, s, [degisti](int v) { degisti(v); });
    return s;
}

} // namespace

EtiketSablonEkrani::EtiketSablonEkrani(Kapsayici &oturum, qint64 sablonId, QWidget *ust)
    : QWidget(ust), oturum_(oturum), d_(new EtiketSablonDenetleyici(oturum, sablonId, this)) {
    setObjectName(QStringLiteral("etiketSablonEkrani"));
    // The controller asks, warns and notifies through these callbacks, which lets the dialogs open
    // over this screen. They are set before the first degisti() and before any button exists that
    // could need them.
    d_->sorucuAyarla([this](SablonSorusu s) {
        return dpxOnay(this, s.baslik, s.dugme,
                       {.metin = s.metin, .maddeler = s.maddeler, .tehlike = s.tehlike});
    });
    d_->adSorucuAyarla([this](SablonAdSorusu s) {
        return dpxSor(this, s.baslik, s.ipucu, {.metin = s.metin, .bosHata = s.bosMesaj});
    });
    d_->hataGostericiAyarla([this](const QString &b, const QString &m) { dpxHata(this, b, m); });
    d_->bildiriciAyarla([this](const QString &m, const QString &alt) {
        // A notice that arrives while the screen is hidden is dropped; errors, above, are shown
        // without this test.
        if (isVisible())
            dpxBildirim(this, m, {.alt = alt});
    });

    auto *duzen = dpxDikeyDuzen(this, 0, {20, 16, 20, 0});
    yeniDugmesi_ =
        new DpxDugme({.etiket = QStringLiteral("Yeni şablon"), .simge = Ikon{0xf067}, .eylem = [this] {
                          d_->yeniSablon();
                      }});
    yeniDugmesi_->setObjectName(QStringLiteral("yeniSablon"));
    duzen->addWidget(keEtiketBasligi(
        oturum, QStringLiteral("sablon"),
        QStringLiteral(
            "Etiketin ölçüsü, logosu ve basılacak alanlar — bütün pazaryerleri için ortak şablon."),
        [this] { d_->tazele(); }, this, {yeniDugmesi_}));
    // The 2 px line stands there always, so nothing moves when it shows.
    ilerleme_ = dpxMesgulCizgisi(2, this);
    ilerleme_->setStyleSheet(QStringLiteral("QProgressBar { border: none; background: transparent; }"
                                            "QProgressBar::chunk { background: %1; }")
                                 .arg(Tema::stilRengi(P::mavi600)));
    auto *ilerlemeYeri = new QWidget(this);
    ilerlemeYeri->setFixedHeight(2);
    auto *il = dpxDikeyDuzen(ilerlemeYeri);
    il->addWidget(ilerleme_);
    duzen->addSpacing(8);
    duzen->addWidget(ilerlemeYeri);
    duzen->addSpacing(8);

    auto *govde = new QHBoxLayout;
    govde->setSpacing(16);
    kaydirma_ = dpxKaydirmaAlani(this);
    govde->addWidget(kaydirma_, 1);
    sagSutun_ = new QScrollArea(this);
    auto *sagKaydirma = static_cast<QScrollArea *>(sagSutun_);
    sagKaydirma->setWidgetResizable(true);
    sagKaydirma->setFrameShape(QFrame::NoFrame);
    // With the 16 px between the columns this makes the 436 px that alanSutunu() takes off for a
    // wide screen. The two numbers must change together.
    sagKaydirma->setFixedWidth(420);
    auto *sagIc = new QWidget;
    sagDuzen_ = dpxDikeyDuzen(sagIc, -1, {0, 0, 0, 12});
    // The preview card is inserted at index 0, above this stretch, which holds it at the top of
    // the column.
    sagDuzen_->addStretch(1);
    sagKaydirma->setWidget(sagIc);
    govde->addWidget(sagSutun_);
    duzen->addLayout(govde, 1);

    kaydetSeridi_ = new QWidget(this);
    kaydetSeridi_->setObjectName(QStringLiteral("kaydetSeridi"));
    kaydetSeridi_->setFixedHeight(56);
    auto *sl = dpxYatayDuzen(kaydetSeridi_, 8, {4, 8, 4, 8});
    seritNokta_ = new QLabel(kaydetSeridi_);
    seritNokta_->setFixedSize(8, 8);
    sl->addWidget(seritNokta_);
    seritMesaji_ = keYazi(QString(), 12, P::gri600);
    seritMesaji_->setObjectName(QStringLiteral("seritMesaji"));
    seritMesaji_->setWordWrap(false);
    // Ignored lets a long message be cut instead of pushing the buttons aside or widening the
    // screen; its tooltip carries the full text.
    seritMesaji_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    sl->addWidget(seritMesaji_, 1);
    vazgecDugmesi_ = new DpxDugme({.etiket = QStringLiteral("Vazgeç"), .eylem = [this] {
                                       d_->vazgec();
                                   }});
    vazgecDugmesi_->setObjectName(QStringLiteral("vazgec"));
    sl->addWidget(vazgecDugmesi_);
    kaydetDugmesi_ = new DpxDugme({.etiket = QStringLiteral("Şablonu kaydet"),
                                   .birincil = true,
                                   .eylem = [this] { d_->kaydet(); },
                                   .ipucu = QStringLiteral("Ctrl+S")});
    kaydetDugmesi_->setObjectName(QStringLiteral("kaydet"));
    sl->addWidget(kaydetDugmesi_);
    duzen->addWidget(kaydetSeridi_);

    keF5(this, [this] { d_->tazele(); });
    auto *kaydet = new QShortcut(QKeySequence::Save, this);
    // Works while the focus is in this screen or in a widget inside it, so Ctrl+S pressed
    // elsewhere in the window doesn't save the template.
    kaydet->setContext(Qt::WidgetWithChildrenShortcut);
    connect(kaydet, &QShortcut::activated, this, [this] {
        // The key can be pressed before the list has arrived or with nothing to save, so both are
        // asked here.
        if (d_->liste().deger && d_->kaydetGerekli())
            d_->kaydet();
    });

    // The preview card must exist before degisti() runs, because the first build already moves it
    // into place.
    kart_ = onizlemeKarti();
    connect(d_, &EtiketSablonDenetleyici::degisti, this, &EtiketSablonEkrani::degisti);
    // The first build. imza_ is still empty while a signature holds at least its separators, so
    // the two differ and the form is made.
    degisti();
}

EtiketSablonEkrani::~EtiketSablonEkrani() = default;

void EtiketSablonEkrani::resizeEvent(QResizeEvent *olay) {
    QWidget::resizeEvent(olay);
    const bool genis = width() >= 1100;
    // Two things need a new layout: crossing 1100 px, where the preview moves beside or under the
    // form, and a change in how many field cards fit in a row. sutun_ is zero until the field card
    // has been built once, and then there is no grid to compare.
    if (genis != genis_ || (sutun_ && alanSutunu() != sutun_)) {
        genis_ = genis;
        // The column count is not part of the signature. Clearing the stored one makes degisti()
        // rebuild even though the data is the same.
        imza_.clear();
        degisti();
    }
}

int EtiketSablonEkrani::alanSutunu() const {
    // The form column's width: the screen less its margins, the preview column when it stands
    // beside, the card's padding and the scroll bar; a field card wants 250 px.
    const int genislik = std::max(258, width() - 40 - (genis_ || width() >= 1100 ? 436 : 0) - 8 - 32 - 14);
    // Each card takes 250 px and an 8 px gap, but the last needs no gap, hence the 8 added back. A
    // 1200 px screen leaves 670 px, and 678 / 258 gives two columns; at 1000 px the preview is
    // below, 906 px are left and three fit. The floor of 258 above keeps it at one or more.
    return std::max(1, (genislik + 8) / 258);
}

// Joins everything that makes a rebuild necessary into one string. The draft's name, sizes,
// barcode width, font size and logo height are missing on purpose: hafifGuncelle() writes them
// into the standing widgets, and a rebuild at each keystroke would take the focus and the cursor
// from the user.
QString EtiketSablonEkrani::yapiImzasi() const {
    QStringList l;
    const auto &liste = d_->liste();
    l << QString::number(d_->gorebilir()) << QString::number(d_->yazabilir())
      << QString::number(liste.yukleniyor) << QString::number(bool(liste.deger))
      << QString::number(bool(liste.hata)) << QString::number(genis_);
    if (liste.deger)
        for (const EtiketSablonu &s : liste.deger->sablonlar())
            l << QString::fromStdString(s.kayitGovdesi().dump()) + QString::number(s.varsayilan()) +
                     QString::number(s.aktif());
    if (const auto &k = d_->kayitli())
        l << QString::fromStdString(k->kayitGovdesi().dump()) + QString::number(k->aktif());
    // These parts of the draft are shown by widgets that get their value only when they are built:
    // the logo zone, the position list and the switch cards.
    if (const auto &t = d_->taslak())
        l << t->logoYol() << t->logoKonum() << QString::number(t->kalin())
          << QString::fromStdString(t->cizimHaritasi().value("alanlar", Json()).dump());
    QStringList m(d_->mesgul(QStringLiteral("kaydet")) ? QStringLiteral("kaydet") : QString());
    for (const QString &a : {QStringLiteral("logo"), QStringLiteral("yeni")})
        m << QString::number(d_->mesgul(a));
    if (liste.deger)
        for (const EtiketSablonu &s : liste.deger->sablonlar())
            for (const char *on : {"sil|", "varsayilan|", "durum|"})
                m << QString::number(d_->mesgul(QLatin1String(on) + QString::number(s.id())));
    // The dirty flag is left out: the first keystroke or slider move must not rebuild the form.
    l << m.join(u',') << d_->bekleyenLogoYolu() << QString::number(d_->logoBaytlari().has_value());
    // The control character keeps neighbouring values apart; without it "1" and "23" would give
    // the same text as "12" and "3".
    return l.join(u'\x1f');
}

void EtiketSablonEkrani::degisti() {
    const QString imza = yapiImzasi();
    if (imza != imza_) {
        // Stored before the build, so that a degisti() called from within it finds the signature
        // equal and doesn't start a second one.
        imza_ = imza;
        yapiKur();
    }
    // Runs after each rebuild too, not only for small changes: the new form's error lines and
    // slider captions are created empty and its size chips are missing until this call.
    hafifGuncelle();
}

void EtiketSablonEkrani::yapiKur() {
    // Setting a new widget puts the scroll bars back to zero. The position is read first and set
    // again once the new form and the preview stand.
    const int kaydirmaYeri = kaydirma_->verticalScrollBar()->value();
    // The preview card outlives the form: it keeps its picture and its redraw delay.
    kart_->hide();
    // In the narrow layout the card is a child of the old form and would be deleted with it, so it
    // is taken out before the form is released.
    kart_->setParent(this);
    // Taken out first, because setWidget() would delete the old form at once. The change may come
    // from a signal of a widget inside that form, and deleteLater() lets its handler return before
    // it goes.
    QWidget *eski = kaydirma_->takeWidget();
    if (eski)
        eski->deleteLater();
    kaydirma_->setWidget(icerik());
    onizlemeYerlestir();
    kaydirma_->verticalScrollBar()->setValue(kaydirmaYeri);
    yeniDugmesi_->setVisible(d_->yazabilir() && d_->liste().deger.has_value());
    yeniDugmesi_->setEnabled(!d_->mesgul(QStringLiteral("yeni")));
}

// Puts the one preview card in the right column or at the end of the form. With nothing to preview
// it stays where yapiKur() left it, hidden and owned by the screen.
void EtiketSablonEkrani::onizlemeYerlestir() {
    const bool goster = d_->gorebilir() && d_->liste().deger && d_->taslak();
    sagSutun_->setVisible(goster && genis_);
    if (!goster)
        return;
    if (genis_) {
        sagDuzen_->insertWidget(0, kart_);
        kart_->setFixedWidth(360);
    } else if (auto *l = qobject_cast<QVBoxLayout *>(kaydirma_->widget()->layout())) {
        // icerik() ends with a stretch, so count() - 1 puts the card after the last form card and
        // before that stretch.
        l->insertWidget(l->count() - 1, kart_);
        // Follows the visible width within 200 and 360 px: a viewport of 300 px gives 220.
        kart_->setFixedWidth(std::clamp(kaydirma_->viewport()->width() - 80, 200, 360));
    }
    // yapiKur() hid the card before moving it, and a new parent doesn't show it again.
    kart_->show();
}

// Builds one of three contents: a line about the missing permission, a waiting or error line, or
// the form. The cards below read the list and the draft without a test, so they may be built only
// in the last branch, where both are there.
QWidget *EtiketSablonEkrani::icerik() {
    auto *w = new QWidget;
    auto *l = dpxDikeyDuzen(w, 14, {0, 0, 8, 16});
    const auto &liste = d_->liste();
    if (!d_->gorebilir()) {
        l->addWidget(keBosSatir(
            QStringLiteral("Etiket şablonlarını görmek için sipariş görüntüleme yetkisi gerekir.")));
    } else if (!liste.deger || !d_->taslak()) {
        // An error is shown only when there is no list to fall back on. A failed refresh with a
        // list at hand keeps the form, and during a new attempt the waiting text replaces the
        // error.
        if (!liste.yukleniyor && liste.hata)
            l->addWidget(new KeHataSatiri(
                baskiHataMetni(liste.hata), [this] { sablonListesiProvider(oturum_).yenile(0); }, w));
        else
            l->addWidget(keYazi(QStringLiteral("Şablonlar yükleniyor…"), 13, P::gri500));
    } else {
        if (!d_->yazabilir()) {
            auto *not_ = keYazi(
                QStringLiteral("Salt okunur — Şablonu değiştirmek için e-ticaret düzenleme yetkisi gerekir "
                               "(Ayarlar > Kullanıcı Grupları). Önizleme ve test etiketi kullanılabilir."),
                12, P::mavi600);
            not_->setStyleSheet(not_->styleSheet() +
                                QStringLiteral("background: %1; border-radius: 8px; padding: 10px;")
                                    .arg(Tema::stilRengi(P::mavi50)));
            l->addWidget(not_);
        }
        l->addWidget(serit());
        l->addWidget(sablonKarti());
        l->addWidget(logoKarti());
        l->addWidget(yaziKarti());
        l->addWidget(alanlarKarti());
    }
    l->addStretch(1);
    return w;
}

// ---- the strip of templates ----

QWidget *EtiketSablonEkrani::serit() {
    auto *w = new QWidget;
    w->setObjectName(QStringLiteral("sablonSeridi"));
    auto *l = dpxYatayDuzen(w, 10);
    const SablonListesi &liste = *d_->liste().deger;
    const bool yazabilir = d_->yazabilir();
    // The last template can't be deleted: the bin appears from two templates on.
    const bool silinebilir = yazabilir && liste.sablonlar().size() >= 2;
    QList<std::pair<EtiketSablonu, bool>> kartlar; // (template, starter)
    for (const EtiketSablonu &s : liste.sablonlar())
        kartlar << std::pair{s, false};
    // An id of 0 marks a draft that is not stored yet. It isn't in the list, so it gets its own
    // card at the end.
    if (d_->taslak()->id() == 0)
        kartlar << std::pair{*d_->taslak(), true};
    for (const auto &[s, baslangic] : kartlar) {
        // The starter card counts as selected; among the others it is the one whose id is that of
        // the stored template being edited.
        const bool secili = baslangic || (d_->kayitli() && d_->kayitli()->id() == s.id());
        const QString id = QString::number(s.id());
        // Any running action on this template blocks its switch, star and bin together, while the
        // other templates stay usable.
        const bool mesgul = d_->mesgul(QStringLiteral("durum|") + id) ||
                            d_->mesgul(QStringLiteral("varsayilan|") + id) ||
                            d_->mesgul(QStringLiteral("sil|") + id);
        auto *k = new QFrame;
        k->setObjectName(QStringLiteral("sablonKarti"));
        k->setMinimumWidth(240);
        k->setMaximumWidth(340);
        // A card is never squeezed below its name: the strip scrolls sideways instead.
        k->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
        k->setStyleSheet(
            QStringLiteral(
                "QFrame#sablonKarti { background: %3; border: %1px solid %2; border-radius: 10px; }")
                .arg(secili ? QStringLiteral("1.6") : QStringLiteral("1"),
                     Tema::stilRengi(secili ? P::mavi600 : P::gri200), Tema::stilRengi(P::beyaz)));
        auto *kl = dpxYatayDuzen(k, 8, {12, 10, 10, 10});
        auto *metin = new QVBoxLayout;
        metin->setSpacing(3);
        auto *ust = new QHBoxLayout;
        ust->setSpacing(6);
        auto *ad = new QPushButton(s.ad());
        ad->setObjectName(QStringLiteral("sablonAdi"));
        ad->setFlat(true);
        ad->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
        ad->setStyleSheet(
            QStringLiteral(
                "QPushButton { font-weight: 700; text-align: left; border: none; padding: 0; color: %1; }")
                .arg(Tema::stilRengi(!s.aktif() && !baslangic ? P::gri400 : P::gri900)));
        if (!baslangic) {
            // The lambdas keep their own copy of the template, since s refers into a list that
            // ends with this method.
            const EtiketSablonu hedef = s;
            connect(ad, &QPushButton::clicked, this, [this, hedef] { d_->sablonaGec(hedef); });
            ad->setCursor(Qt::PointingHandCursor);
        }
        ust->addWidget(ad);
        if (s.varsayilan() && !baslangic)
            ust->addWidget(rozet(QStringLiteral("Varsayılan"), P::beyaz, P::mavi600));
        if (!s.aktif())
            ust->addWidget(rozet(QStringLiteral("Pasif"), P::gri600, P::gri100));
        if (baslangic)
            ust->addWidget(rozet(QStringLiteral("Kaydedilmedi"), P::amber800, P::amber100));
        if (secili) {
            // Shown and hidden as the form gets dirty, in room kept for it.
            auto *nokta = new QLabel;
            nokta->setObjectName(QStringLiteral("kirliNokta"));
            nokta->setFixedSize(8, 8);
            nokta->setStyleSheet(
                QStringLiteral("background: %1; border-radius: 4px;").arg(Tema::stilRengi(P::amber500)));
            nokta->setToolTip(QStringLiteral("Kaydedilmemiş değişiklik"));
            QSizePolicy sp = nokta->sizePolicy();
            // Without this the hidden dot would give up its 8 px, and the row would shift at the
            // first edit.
            sp.setRetainSizeWhenHidden(true);
            nokta->setSizePolicy(sp);
            // The start value only. The dirty flag is not in the signature, so hafifGuncelle()
            // shows and hides the dot through kirliNokta_ afterwards.
            nokta->setVisible(d_->kirli());
            kirliNokta_ = nokta;
            ust->addWidget(nokta);
        }
        ust->addStretch(1);
        metin->addLayout(ust);
        metin->addWidget(keYazi(s.ozet(), 11, P::gri500));
        kl->addLayout(metin, 1);
        if (!baslangic) {
            const EtiketSablonu hedef = s;
            // The active default template can't be switched off here; the lock and the tooltip
            // send the user to choose another default first. A default that is inactive can still
            // be switched on.
            const bool aktifVarsayilan = s.aktif() && s.varsayilan();
            auto *anahtar = new DpxAnahtar(s.aktif(), [this, hedef](bool v) { d_->durumDegistir(hedef, v); });
            anahtar->setObjectName(QStringLiteral("aktifAnahtari"));
            anahtar->setKilitli(!yazabilir || mesgul || aktifVarsayilan);
            anahtar->setToolTip(
                aktifVarsayilan
                    ? QStringLiteral(
                          "Varsayılan şablon pasife alınamaz. Önce başka bir şablonu varsayılan yapın.")
                : s.aktif() ? QStringLiteral("Aktif — pasife almak için tıklayın")
                            : QStringLiteral("Pasif — aktif etmek için tıklayın"));
            kl->addWidget(anahtar);
            // The default template needs no star, so the button is left out rather than disabled.
            if (!s.varsayilan()) {
                auto *yildiz = new DpxDugme({.simge = Ikon{0xf005},
                                             .eylem = [this, hedef] { d_->varsayilanYap(hedef); },
                                             .ipucu = QStringLiteral("Varsayılan yap"),
                                             .ic = {6, 6, 6, 6}});
                yildiz->setObjectName(QStringLiteral("varsayilanYap"));
                yildiz->setFixedSize(28, 28);
                yildiz->setEnabled(yazabilir && !mesgul);
                kl->addWidget(yildiz);
            }
            if (silinebilir) {
                auto *sil = new DpxDugme({.simge = Ikon{0xf2ed},
                                          .eylem = [this, hedef] { d_->sil(hedef); },
                                          .ipucu = QStringLiteral("Sil"),
                                          .ic = {6, 6, 6, 6}});
                sil->setObjectName(QStringLiteral("sil"));
                sil->setFixedSize(28, 28);
                sil->setEnabled(!mesgul);
                kl->addWidget(sil);
            }
        }
        l->addWidget(k);
    }
    l->addStretch(1);
    auto *kaydirma = dpxKaydirmaAlani();
    kaydirma->setWidget(w);
    kaydirma->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The strip scrolls only sideways, so it must be as high as its cards; the 14 px on top leave
    // room below them.
    kaydirma->setFixedHeight(w->sizeHint().height() + 14);
    return kaydirma;
}

// ---- the form ----

QWidget *EtiketSablonEkrani::sablonKarti() {
    auto *w = new QWidget;
    auto *l = dpxDikeyDuzen(w, 6);
    const bool yaz = d_->yazabilir();
    l->addWidget(keYazi(QStringLiteral("Şablon adı *"), 12, P::gri700, QFont::DemiBold));
    // Filled from adMetni(), the controller's typed text, and later kept equal to it by
    // hafifGuncelle().
    adGirdi_ = new QLineEdit(d_->adMetni());
    adGirdi_->setObjectName(QStringLiteral("sablonAdiGirdisi"));
    adGirdi_->setPlaceholderText(QStringLiteral("ör. Standart Kargo Etiketi"));
    adGirdi_->setReadOnly(!yaz);
    // textEdited comes only from the user. With textChanged, the setText() in hafifGuncelle()
    // would be reported back to the controller as typing.
    connect(adGirdi_, &QLineEdit::textEdited, this, [this](const QString &t) { d_->adYazildi(t); });
    l->addWidget(adGirdi_);
    adHatasi_ = keYazi(QString(), 11, P::kirmizi600);
    l->addWidget(adHatasi_);

    l->addWidget(keYazi(QStringLiteral("Etiket ölçüsü"), 12, P::gri700, QFont::DemiBold));
    // Stays an empty row here: hafifGuncelle() fills it with the size chips, since the selected
    // one changes while the user types.
    olcuCipleri_ = new QWidget;
    dpxYatayDuzen(olcuCipleri_, 6);
    l->addWidget(olcuCipleri_);

    auto *olcu = new QHBoxLayout;
    olcu->setSpacing(12);
    // The first round makes the width field and the second the height field; the flag also picks
    // which members receive the input and its error label.
    for (const bool en : {true, false}) {
        auto *sutun = new QVBoxLayout;
        sutun->setSpacing(4);
        sutun->addWidget(keYazi(en ? QStringLiteral("En (mm)") : QStringLiteral("Boy (mm)"), 12, P::gri700));
        auto *g = new QLineEdit(en ? d_->enMetni() : d_->boyMetni());
        g->setObjectName(en ? QStringLiteral("enGirdisi") : QStringLiteral("boyGirdisi"));
        g->setPlaceholderText(QStringLiteral("40–300"));
        g->setReadOnly(!yaz);
        connect(g, &QLineEdit::textEdited, this, [this] {
            // Both texts are sent whichever field was edited, as the controller takes the size as
            // a pair. The members are read at the time of typing, so the width field's handler
            // finds the height field made after it.
            d_->olcuYazildi(enGirdi_ ? enGirdi_->text() : QString(),
                            boyGirdi_ ? boyGirdi_->text() : QString());
        });
        sutun->addWidget(g);
        auto *h = keYazi(QString(), 11, P::kirmizi600);
        sutun->addWidget(h);
        (en ? enGirdi_ : boyGirdi_) = g;
        (en ? enHatasi_ : boyHatasi_) = h;
        olcu->addLayout(sutun, 1);
    }
    l->addLayout(olcu);

    barkodEtiketi_ = keYazi(QString(), 12, P::gri600, QFont::DemiBold);
    l->addWidget(barkodEtiketi_);
    l->addWidget(kaydirici(40, 100, d_->taslak()->barkodEn(), yaz, [this](int v) {
        // The draft is asked for again at each move instead of being captured, so that the copy
        // starts from its latest values and not from those at build time.
        if (d_->taslak())
            d_->degistir(d_->taslak()->copyWith({.barkodEn = v}));
    }));
    barkodIpucu_ = keYazi(
        QStringLiteral("Termal yazıcıda güvenli aralık %70–100. Daha dar barkodda çubuklar incelir, okuma "
                       "hatası olabilir."),
        11, P::gri500);
    l->addWidget(barkodIpucu_);
    return kutu(w, QStringLiteral("Şablon"));
}

QWidget *EtiketSablonEkrani::logoKarti() {
    auto *w = new QWidget;
    auto *l = dpxDikeyDuzen(w, 8);
    const EtiketSablonu &t = *d_->taslak();
    const SablonListesi &liste = *d_->liste().deger;
    const bool yaz = d_->yazabilir();
    const bool yukleniyor = d_->mesgul(QStringLiteral("logo"));
    // The address that counts for this template, worked out from its own logo and the company's.
    const QString adres = t.etkinLogoUrl(liste.firmaLogoUrl());
    const std::optional<QByteArray> bayt = d_->logoBaytlari();
    // A logo also counts as present when the draft has a path and the bytes are in memory, even if
    // no address exists for it. The thumbnail is then drawn from the bytes.
    const bool logoVar = !adres.isEmpty() || (!t.logoYol().isEmpty() && bayt);
    auto *alan = new LogoAlani(
        yaz && !yukleniyor, [this] { logoSec(); },
        [this](const QString &yol) {
            // LogoAlani hands over an empty path for a dropped web address or any other item that
            // isn't a local file.
            if (yol.isEmpty())
                dpxHata(this, QStringLiteral("Logo okunamadı"),
                        QStringLiteral(
                            "Bırakılan öğe bu bilgisayarda bir dosya değil; logoyu dosya olarak seçin."));
            else
                d_->logoYukle(yol);
        });
    auto *al = dpxYatayDuzen(alan, 12, {12, 12, 12, 12});
    if (logoVar) {
        al->addWidget(new LogoKucukResim(adres, bayt, t.logoYol()));
        auto *m = new QVBoxLayout;
        m->setSpacing(3);
        m->addWidget(keYazi(t.logoYol().isEmpty() ? QStringLiteral("Firma logosu (varsayılan)")
                                                  : QStringLiteral("Şablona özel logo"),
                            13, P::gri800, QFont::DemiBold));
        // The paths must be equal: once another logo is chosen or this one is removed, the waiting
        // upload no longer belongs to the draft and the note goes.
        if (!d_->bekleyenLogoYolu().isEmpty() && d_->bekleyenLogoYolu() == t.logoYol())
            m->addWidget(
                keYazi(QStringLiteral("Yeni yüklendi — şablonu kaydedince etikete geçer."), 11, P::mavi600));
        // A logo can be set while its field is switched off. The note explains why the picture
        // here is missing on the label.
        if (!t.acik(QStringLiteral("logo")))
            m->addWidget(
                keYazi(QStringLiteral("\"Firma logosu\" alanı kapalı: logo basılmaz."), 11, P::amber700));
        if (yaz) {
            auto *dl = new QHBoxLayout;
            auto *degistir = new DpxDugme(
                {.etiket = yukleniyor ? QStringLiteral("Yükleniyor") : QStringLiteral("Değiştir"),
                 .eylem = [this] {
                     logoSec();
                 }});
            degistir->setObjectName(QStringLiteral("logoDegistir"));
            degistir->setEnabled(!yukleniyor);
            auto *kaldir = new DpxDugme({.etiket = QStringLiteral("Kaldır"), .eylem = [this] {
                                             d_->logoKaldir();
                                         }});
            kaldir->setObjectName(QStringLiteral("logoKaldir"));
            kaldir->setEnabled(!yukleniyor);
            dl->addWidget(degistir);
            dl->addWidget(kaldir);
            dl->addStretch(1);
            m->addLayout(dl);
        }
        al->addLayout(m, 1);
    } else {
        auto *m = new QVBoxLayout;
        m->addWidget(keYazi(yukleniyor ? QStringLiteral("Yükleniyor…")
                                       : QStringLiteral("Logoyu buraya sürükleyin ya da tıklayıp seçin"),
                            13, P::gri700, QFont::DemiBold),
                     0, Qt::AlignHCenter);
        m->addWidget(keYazi(QStringLiteral("PNG, JPG, WEBP, SVG · en fazla 2 MB"), 11, P::gri500), 0,
                     Qt::AlignHCenter);
        al->addLayout(m, 1);
    }
    l->addWidget(alan);
    l->addWidget(
        keYazi(liste.firmaLogoUrl().isEmpty()
                   ? QStringLiteral(
                         "Firma logonuz tanımlı değil — buraya logo yüklemezseniz etikette logo görünmez.")
                   : QStringLiteral("Şablona logo yüklemezseniz firma logonuz kullanılır."),
               11, P::gri500));
    auto *satir = new QHBoxLayout;
    satir->setSpacing(16);
    auto *konumSutunu = new QVBoxLayout;
    konumSutunu->addWidget(keYazi(QStringLiteral("Konum"), 12, P::gri700));
    auto *konum = new TekerlekSiz<QComboBox>;
    konum->setFocusPolicy(Qt::StrongFocus);
    konum->setObjectName(QStringLiteral("logoKonumu"));
    bool bulundu = false;
    for (const auto &[k, ad] : d_->meta().logoKonumlari) {
        konum->addItem(ad, k);
        bulundu = bulundu || k == t.logoKonum();
    }
    // A stored position that the known list lacks gets an entry of its own. Otherwise the box
    // would show the first position although the draft holds another.
    if (!bulundu && !t.logoKonum().isEmpty())
        konum->addItem(t.logoKonum(), t.logoKonum());
    // findData() gives -1 when the draft has no position, and the first entry is shown then.
    konum->setCurrentIndex(std::max(0, konum->findData(t.logoKonum())));
    konum->setEnabled(yaz);
    // activated comes only from a user's choice, so setting the index above changes nothing in the
    // draft.
    connect(konum, &QComboBox::activated, this, [this, konum](int i) {
        QString k = konum->itemData(i).toString();
        if (d_->taslak())
            d_->degistir(d_->taslak()->copyWith({.logoKonum = k.isEmpty() ? QStringLiteral("sol_ust") : k}));
    });
    konumSutunu->addWidget(konum);
    satir->addLayout(konumSutunu, 1);
    auto *boySutunu = new QVBoxLayout;
    logoBoyEtiketi_ = keYazi(QString(), 12, P::gri600, QFont::DemiBold);
    boySutunu->addWidget(logoBoyEtiketi_);
    boySutunu->addWidget(kaydirici(6, 30, t.logoBoyMm(), yaz, [this](int v) {
        if (d_->taslak())
            d_->degistir(d_->taslak()->copyWith({.logoBoyMm = v}));
    }));
    satir->addLayout(boySutunu, 1);
    l->addLayout(satir);
    return kutu(w, QStringLiteral("Firma logosu"));
}

QWidget *EtiketSablonEkrani::yaziKarti() {
    auto *w = new QWidget;
    auto *l = dpxDikeyDuzen(w, 6);
    const bool yaz = d_->yazabilir();
    puntoEtiketi_ = keYazi(QString(), 12, P::gri600, QFont::DemiBold);
    l->addWidget(puntoEtiketi_);
    // 6 to 16 in half points: the slider counts halves.
    l->addWidget(kaydirici(12, 32, int(std::lround(d_->taslak()->yaziPt() * 2)), yaz, [this](int v) {
        if (d_->taslak())
            d_->degistir(d_->taslak()->copyWith({.yaziPt = EtiketSablonu::puntoDuzelt(v / 2.0)}));
    }));
    l->addWidget(
        keYazi(QStringLiteral("Uzun adreslerde yazı otomatik küçülür, bilgi kesilmez."), 11, P::gri500));
    // Without write permission the card gets an empty action, which is what locks its switch and
    // makes a tap do nothing.
    l->addWidget(new AnahtarKarti(QStringLiteral("Tüm yazılar kalın"),
                                  QStringLiteral("Termal yazıcıda kalın yazı daha net okunur."),
                                  d_->taslak()->kalin(),
                                  yaz ? std::function<void(bool)>([this](bool v) {
                                      if (d_->taslak())
                                          d_->degistir(d_->taslak()->copyWith({.kalin = v}));
                                  })
                                      : std::function<void(bool)>()));
    return kutu(w, QStringLiteral("Yazı"));
}

QWidget *EtiketSablonEkrani::alanlarKarti() {
    auto *w = new QWidget;
    auto *l = dpxDikeyDuzen(w, 8);
    auto *izgara = new QGridLayout;
    izgara->setSpacing(8);
    // The form column's width: the screen less its margins, the preview column when it stands
    // beside, the card's padding and the scroll bar.
    const int sutun = alanSutunu();
    // Remembered for resizeEvent(), which rebuilds the form when a new width gives another count.
    sutun_ = sutun;
    const bool yaz = d_->yazabilir();
    int i = 0;
    for (const SablonAlani &a : d_->meta().alanlar) {
        const QString anahtar = a.anahtar;
        // One switch card for each field the controller's meta lists, in that order. A field added
        // there appears here without further code.
        auto *k = new AnahtarKarti(a.ad, a.aciklama, d_->taslak()->acik(anahtar),
                                   yaz ? std::function<void(bool)>([this, anahtar](bool v) {
                                       if (d_->taslak())
                                           d_->degistir(d_->taslak()->alanDegistir(anahtar, v));
                                   })
                                       : std::function<void(bool)>());
        k->setObjectName(QStringLiteral("alan_") + anahtar);
        // Filled row by row: with two columns the sixth card, i = 5, goes to row 2, column 1.
        izgara->addWidget(k, i / sutun, i % sutun);
        ++i;
    }
    l->addLayout(izgara);
    l->addWidget(
        keYazi(QStringLiteral(
                   "Veri yoksa satır hiç basılmaz — alanı açmak boş satır oluşturmaz. Pazaryerlerinin çoğu "
                   "alıcı telefonunu paylaşmaz."),
               11, P::gri500));
    l->addWidget(
        keYazi(QStringLiteral(
                   "Hepsiburada siparişlerinde (HepsiJET / Aras) Hepsiburada'nın resmi etiketi basılır; bu "
                   "şablon yalnız resmi etiket alınamazsa kullanılır."),
               11, P::gri500));
    return kutu(w, QStringLiteral("Etikette görünecek alanlar"));
}

// ---- the preview card ----

QWidget *EtiketSablonEkrani::onizlemeKarti() {
    // Runs once, from the constructor. The labels are created empty and filled by
    // onizlemeGuncelle(), and the gift check box keeps its tick through form rebuilds because this
    // card is never built again.
    auto *w = new QWidget;
    auto *l = dpxDikeyDuzen(w, 8);
    pil_ = keYazi(QString(), 11, P::mavi600, QFont::DemiBold);
    pil_->setObjectName(QStringLiteral("onizlemePili"));
    l->addWidget(pil_, 0, Qt::AlignLeft);
    auto *panel = new QFrame;
    panel->setObjectName(QStringLiteral("onizlemePaneli"));
    panel->setStyleSheet(QStringLiteral("QFrame#onizlemePaneli { background: %1; border-radius: 10px; }")
                             .arg(Tema::stilRengi(P::gri100)));
    auto *pl = dpxDikeyDuzen(panel, -1, {12, 12, 12, 12});
    onizleme_ = new EtiketOnizleme({.veri = Json::object(),
                                    .sablon = Json::object(),
                                    .genislik = 300,
                                    .dpi = 203,
                                    .gecikme = std::chrono::milliseconds(120),
                                    .golge = true});
    onizleme_->setObjectName(QStringLiteral("sablonOnizlemesi"));
    pl->addWidget(onizleme_, 0, Qt::AlignHCenter);
    l->addWidget(panel);
    onizlemeAdi_ = keYazi(QString(), 12, P::gri700, QFont::DemiBold);
    onizlemeAdi_->setAlignment(Qt::AlignHCenter);
    l->addWidget(onizlemeAdi_);
    auto *hediye = new QCheckBox(QStringLiteral("Hediye paketi şeridini önizlemede göster"));
    hediye->setObjectName(QStringLiteral("hediyeOrnegi"));
    connect(hediye, &QCheckBox::toggled, this, [this](bool v) { d_->hediyeOrnegiAyarla(v); });
    l->addWidget(hediye);
    onizlemeNotu_ = keYazi(QString(), 11, P::gri500);
    l->addWidget(onizlemeNotu_);
    onizlemeHatasi_ = keYazi(QString(), 11, P::amber700);
    l->addWidget(onizlemeHatasi_);
    l->addWidget(keYazi(QStringLiteral("Test yazıcısı"), 12, P::gri700, QFont::DemiBold));
    auto *ys = new QHBoxLayout;
    yaziciSecimi_ = new QComboBox;
    yaziciSecimi_->setObjectName(QStringLiteral("testYazicisi"));
    // activated and not currentIndexChanged: filling the box in onizlemeGuncelle() moves the index
    // too, and that must not reach the controller as a choice of printer.
    connect(yaziciSecimi_, &QComboBox::activated, this,
            [this](int i) { d_->testYazicisiSec(yaziciSecimi_->itemData(i).toString()); });
    ys->addWidget(yaziciSecimi_, 1);
    auto *yenile = new DpxDugme({.simge = Ikon{0xf2f1},
                                 .eylem =
                                     [this] {
                                         d_->yazicilariOku();
                                         // The fresh list is put into the box right here, without
                                         // waiting for a signal from the controller.
                                         hafifGuncelle();
                                     },
                                 .ipucu = QStringLiteral("Yazıcı listesini yenile"),
                                 .ic = {6, 6, 6, 6}});
    ys->addWidget(yenile);
    l->addLayout(ys);
    testDugmesi_ = new DpxDugme({.etiket = QStringLiteral("Test etiketi yazdır"),
                                 .simge = Ikon{0xf02f},
                                 .eylem = [this] { d_->testYazdir(); },
                                 .ipucu = QStringLiteral("Formdaki ayarlarla örnek etiket (kâğıt harcar)")});
    testDugmesi_->setObjectName(QStringLiteral("testEtiketi"));
    l->addWidget(testDugmesi_);
    return kutu(w, QStringLiteral("Canlı önizleme"));
}

// Writes the draft and its sample data into the preview card, then brings the printer box and the
// test button up to date. It may run before there is a list or a draft, and leaves the card alone
// then.
void EtiketSablonEkrani::onizlemeGuncelle() {
    if (!d_->taslak() || !d_->liste().deger)
        return;
    const EtiketSablonu &t = *d_->taslak();
    const Json veri = d_->cizimVerisi();
    const int kartGenisligi = kart_->width() > 0 ? kart_->width() : 360;
    // 60 px less than the card, for the paddings around the picture: 360 gives 300, the width the
    // preview was made with. It never goes below 160.
    onizleme_->genislikAyarla(std::max(kartGenisligi - 60, 160));
    onizleme_->ayarla(veri, t.cizimHaritasi(), 203);
    // Sample data is marked as such; real data shows its channel and order number, so the user can
    // tell which order is drawn.
    if (d_->ornekVeri()) {
        pil_->setText(QStringLiteral("TEMSİLİ VERİ"));
    } else {
        QString kanal = QString::fromStdString(veri.value("pazaryeri_adi", std::string())).trimmed();
        // The written channel name may be missing or blank, and the name is then looked up from
        // the channel's key.
        if (kanal.isEmpty())
            kanal = kargoKanalAdi(QString::fromStdString(veri.value("pazaryeri", std::string())));
        pil_->setText(kanal + QStringLiteral(" · #") +
                      QString::fromStdString(veri.value("siparis_no", std::string())));
    }
    const QString ad = t.ad().trimmed();
    onizlemeAdi_->setText((ad.isEmpty() ? QStringLiteral("Adsız şablon") : ad) + QStringLiteral(" · ") +
                          QString::number(t.enMm()) + QStringLiteral(" × ") + QString::number(t.boyMm()) +
                          QStringLiteral(" mm"));
    onizlemeNotu_->setText(
        d_->ornekVeri() ? QStringLiteral("Firmada henüz uygun sipariş yok: temsili veri gösteriliyor.")
                        : QStringLiteral("Son siparişlerinizden birinin gerçek verisi. Önizleme basımla aynı "
                                         "çiziciyle bu bilgisayarda çizilir."));
    const auto &o = d_->onizleme();
    // Counts as an error only when nothing was loaded and no attempt is running, so a failed
    // refresh leaves an earlier result without a warning.
    const bool hata = !o.deger && !o.yukleniyor && o.hata;
    onizlemeHatasi_->setVisible(hata);
    if (hata)
        onizlemeHatasi_->setText(QStringLiteral("Önizleme verisi alınamadı (") + baskiHataMetni(o.hata) +
                                 QStringLiteral("); temsili veri gösteriliyor."));
    // The printers' items, rebuilt only when they changed.
    QList<std::pair<QString, QString>> ogeler;
    const QString secili = d_->testYazicisi();
    // The prompt is an entry with an empty value and exists only until a printer is chosen.
    if (secili.isEmpty())
        ogeler << std::pair{QString(), QStringLiteral("Yazıcı seçin")};
    bool var = false;
    for (const YaziciBilgisi &y : d_->yazicilar()) {
        ogeler << std::pair{y.ad, y.varsayilan ? y.ad + QStringLiteral(" (varsayılan)") : y.ad};
        var = var || y.ad == secili;
    }
    // A chosen printer that is no longer installed stays in the list with a note. Dropping it
    // would make the box show another printer while the controller still holds the old one.
    if (!secili.isEmpty() && !var)
        ogeler << std::pair{secili, secili + QStringLiteral(" (bulunamadı)")};
    // The sizes are compared first, so both lists can then be walked with one index; the loop
    // stops at the first difference.
    bool ayni = yaziciSecimi_->count() == ogeler.size();
    for (int i = 0; ayni && i < ogeler.size(); ++i)
        ayni = yaziciSecimi_->itemData(i).toString() == ogeler[i].first &&
               yaziciSecimi_->itemText(i) == ogeler[i].second;
    if (!ayni) {
        yaziciSecimi_->clear();
        for (const auto &[deger, metin] : ogeler)
            yaziciSecimi_->addItem(metin, deger);
    }
    // Set on every pass, as the choice can change while the entries stay the same.
    yaziciSecimi_->setCurrentIndex(std::max(0, yaziciSecimi_->findData(secili)));
    const bool test = d_->mesgul(QStringLiteral("test"));
    yaziciSecimi_->setEnabled(!test);
    testDugmesi_->setEtiket(test ? QStringLiteral("Gönderiliyor") : QStringLiteral("Test etiketi yazdır"));
    // The test label is printed from the form's values, so any field with an error blocks it.
    testDugmesi_->setEnabled(!test && d_->hatalar().isEmpty());
}

// ---- what typing and sliders change ----

void EtiketSablonEkrani::hafifGuncelle() {
    // Everything here runs at each change of the controller, down to a single keystroke, so it
    // works on standing widgets. The busy line and the save bar come before the test for a draft
    // because they must also be right while there is none.
    ilerleme_->setVisible(d_->yukleniyor());
    kaydetSeridiGuncelle();
    if (kirliNokta_)
        kirliNokta_->setVisible(d_->kirli());
    if (!d_->taslak() || !d_->liste().deger)
        return;
    const EtiketSablonu &t = *d_->taslak();
    const auto metinKoy = [](QLineEdit *g, const QString &m) {
        // setText() moves the cursor to the end. Writing only a differing text lets the user go on
        // typing in the middle of a word.
        if (g && g->text() != m)
            g->setText(m);
    };
    metinKoy(adGirdi_, d_->adMetni());
    metinKoy(enGirdi_, d_->enMetni());
    metinKoy(boyGirdi_, d_->boyMetni());
    const auto hataKoy = [this](QLabel *l, const char *alan) {
        if (!l)
            return;
        // The names passed in are the controller's keys for its errors. An empty answer means no
        // error, and the line is hidden so that it takes no room.
        const QString h = d_->hata(QLatin1String(alan));
        l->setText(h);
        l->setVisible(!h.isEmpty());
    };
    hataKoy(adHatasi_, "ad");
    hataKoy(enHatasi_, "en_mm");
    hataKoy(boyHatasi_, "boy_mm");
    if (barkodEtiketi_)
        barkodEtiketi_->setText(QStringLiteral("Üst barkod genişliği: %") + QString::number(t.barkodEn()) +
                                QStringLiteral(" (etikette ortalanır)"));
    if (barkodIpucu_)
        renkVer(barkodIpucu_, t.barkodEn() >= 70 ? P::gri500 : P::amber700, t.barkodEn() < 70);
    if (puntoEtiketi_)
        puntoEtiketi_->setText(QStringLiteral("Başlangıç puntosu: ") + puntoMetni(t.yaziPt()) +
                               QStringLiteral(" pt"));
    if (logoBoyEtiketi_)
        logoBoyEtiketi_->setText(QStringLiteral("Logo yüksekliği: ") + QString::number(t.logoBoyMm()) +
                                 QStringLiteral(" mm"));
    if (olcuCipleri_) {
        // The old chips may be the one being clicked: they go after this event.
        for (QWidget *c : olcuCipleri_->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            // Hidden at once, because deleteLater() leaves the old chips alive until the event
            // loop runs and they would show beside the new ones.
            c->hide();
            c->deleteLater();
        }
        const std::optional<HazirOlcu> secili = d_->seciliOlcu();
        auto *cl = static_cast<QHBoxLayout *>(olcuCipleri_->layout());
        // This frees the layout's items, among them the old stretch, and not the widgets, which
        // are already on their way out.
        while (cl->count())
            delete cl->takeAt(0);
        const bool yaz = d_->yazabilir();
        for (const HazirOlcu &o : d_->meta().hazirOlculer)
            cl->addWidget(new KeCip(o.ad, secili && secili->ad == o.ad,
                                    yaz ? std::function<void()>([this, o] { d_->hazirOlcu(o); })
                                        : std::function<void()>()));
        // Selected when the typed size matches no preset. It sets no size itself; a click only
        // moves the focus to the width field.
        cl->addWidget(new KeCip(QStringLiteral("Özel ölçü"), !secili,
                                yaz ? std::function<void()>([this] {
                                    if (enGirdi_)
                                        enGirdi_->setFocus(Qt::OtherFocusReason);
                                })
                                    : std::function<void()>()));
        cl->addStretch(1);
    }
    onizlemeGuncelle();
}

void EtiketSablonEkrani::kaydetSeridiGuncelle() {
    // Without write permission there is nothing to save and the bar is hidden. This test also
    // covers the draft, which is read further down without another check.
    const bool goster = d_->liste().deger && d_->taslak() && d_->gorebilir() && d_->yazabilir();
    kaydetSeridi_->setVisible(goster);
    if (!goster)
        return;
    const SablonSeritMesaji m = d_->seritMesaji();
    const QRgb renk = m.ton == SablonSeritMesaji::Ton::hata    ? P::kirmizi600
                      : m.ton == SablonSeritMesaji::Ton::uyari ? P::amber700
                                                               : P::gri500;
    seritMesaji_->setText(m.metin);
    seritMesaji_->setToolTip(m.metin);
    renkVer(seritMesaji_, renk);
    seritNokta_->setStyleSheet(
        QStringLiteral("background: %1; border-radius: 4px;").arg(Tema::stilRengi(renk)));
    // A plain information message has no dot; warnings and errors show it in the colour of their
    // text.
    seritNokta_->setVisible(m.ton != SablonSeritMesaji::Ton::bilgi);
    const bool kaydediyor = d_->mesgul(QStringLiteral("kaydet"));
    vazgecDugmesi_->setVisible(d_->kirli());
    vazgecDugmesi_->setEnabled(!kaydediyor);
    // A running save wins over the other captions. A draft with id 0 is not stored yet, so its
    // button speaks of creating.
    kaydetDugmesi_->setEtiket(kaydediyor                ? QStringLiteral("Kaydediliyor")
                              : d_->taslak()->id() == 0 ? QStringLiteral("Şablonu oluştur")
                                                        : QStringLiteral("Şablonu kaydet"));
    kaydetDugmesi_->setEnabled(d_->kaydedilebilir());
}

void EtiketSablonEkrani::logoSec() {
    // Reached from both the zone and the button, so permission and a running upload are checked
    // here once for the two.
    if (!d_->yazabilir() || d_->mesgul(QStringLiteral("logo")))
        return;
    QStringList desen;
    // Builds the dialog's pattern from the allowed extensions: png and svg would give "Logo (*.png
    // *.svg)".
    for (const QString &u : d_->meta().logoUzantilari())
        desen << QStringLiteral("*.") + u;
    const QString yol = QFileDialog::getOpenFileName(this, QStringLiteral("Logo seçin"), QString(),
                                                     QStringLiteral("Logo (") + desen.join(u' ') + u')');
    // A cancelled dialog returns an empty path, and the present logo stays.
    if (!yol.isEmpty())
        d_->logoYukle(yol);
}

} // namespace tarvix
