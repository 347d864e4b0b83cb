/*
 * Builds a small calendar popup and keeps it current from three sources: month data watched
 * through aylar_, two lists loaded through kaynak_, and the reply to a quick-add send. What is
 * shown lives in plain members; click handlers and finished loads change those members and then
 * call kur(), which discards the sections and builds them again. The title field is the exception:
 * it is made once and moved in and out of the rebuilt box. Loads and the send are coroutines that
 * can resume after the panel has gone, so they check a QPointer before touching members. The
 * painted buttons hold copies of what they show and know nothing of the panel.
 */
#include "app/ekranlar/takvim/ust/mini_takvim_paneli.h"

#include "app/ekranlar/takvim/ust/mini_takvim_aylari.h"
#include "app/ekranlar/takvim/ust/mini_takvim_hesap.h"
#include "app/core/tema.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_yazi_tipi.h"
#include "app/kit/sarmali_duzen.h"

#include <QAbstractButton>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>
#include <stdexcept>
#include <utility>

namespace tarvix {

namespace {

constexpr QRgb kMavi = Tema::Palet::mavi600;
constexpr QRgb kKoyu = Tema::Palet::kul800;
constexpr QRgb kSoluk = Tema::Palet::gri300;
constexpr QRgb kGri = Tema::Palet::gri500;
constexpr QRgb kAcikGri = Tema::Palet::gri400;
constexpr QRgb kCizgi = Tema::kabukCizgisi;
constexpr QRgb kKahve = Tema::Palet::amber800;
constexpr int kGenislik = 330;
constexpr int kEnFazlaYukseklik = 640;

QLabel *etiket(const QString &metin, qreal boyut, QFont::Weight agirlik, QRgb renk, QWidget *ust) {
    auto *e = dpxDuzEtiket(metin, ust);
    e->setFont(dpxYazi(boyut, agirlik));
    e->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(renk)));
    return e;
}

// A grey placeholder line.
QLabel *bos(const QString &metin, QWidget *ust) {
    auto *e = etiket(metin, 12, QFont::Normal, kAcikGri, ust);
    e->setObjectName(QStringLiteral("mini-takvim-bos"));
    return e;
}

// A section header: bold title, grey text at the right.
QWidget *bolum(const QString &baslik, const QString &sag, QWidget *ust) {
    auto *w = new QWidget(ust);
    auto *d = dpxYatayDuzen(w, -1, {0, 6, 0, 2});
    auto *b = etiket(baslik, 12.5, QFont::Bold, kKoyu, w);
    b->setObjectName(QStringLiteral("mini-takvim-bolum"));
    d->addWidget(b, 1);
    // An empty sag makes no second label at all, so a lookup of mini-takvim-bolum-sag finds
    // nothing in such a header.
    if (!sag.isEmpty()) {
        auto *s = etiket(sag, 11.5, QFont::Normal, kGri, w);
        s->setObjectName(QStringLiteral("mini-takvim-bolum-sag"));
        d->addWidget(s);
    }
    return w;
}

// A button the painter draws (antialiased), drawn again as the pointer comes and goes so that
// boya can tint it under the pointer.
class BoyananDugme : public QAbstractButton {
public:
    explicit BoyananDugme(QWidget *ust) : QAbstractButton(ust) { setCursor(Qt::PointingHandCursor); }

protected:
    // Called once per paint with a fresh antialiased painter, so an implementation must set its
    // own font, pen and brush.
    virtual void boya(QPainter &p) = 0;
    // The hover tint: a rounded patch of renk behind what is drawn next.
    static void zemin(QPainter &p, const QRectF &kutu, const QColor &renk, qreal yaricap) {
        // The painter is left without a pen and with renk as its brush; a caller that draws text
        // or an outline next has to set the pen first.
        p.setPen(Qt::NoPen);
        p.setBrush(renk);
        p.drawRoundedRect(kutu, yaricap, yaricap);
    }

    void enterEvent(QEnterEvent *) override { update(); }
    void leaveEvent(QEvent *) override { update(); }
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        boya(p);
    }
};

// A flat button drawn by the painter: text or glyph, hover tint.
class DuzDugme : public BoyananDugme {
public:
    DuzDugme(const QString &metin, QSize boyut, QRgb renk, QWidget *ust)
        : BoyananDugme(ust), boyut_(boyut), renk_(renk) {
        setText(metin);
        setFont(dpxYazi(13, QFont::DemiBold));
    }
    QSize sizeHint() const override {
        // A default QSize() is invalid and means "fit the text": a label 60 pixels wide then asks
        // for 72 by 26. The width is measured with the current font, so a setFont() made after
        // construction is still taken into account.
        if (boyut_.isValid())
            return boyut_;
        return QSize(QFontMetrics(font()).horizontalAdvance(text()) + 12, 26);
    }

protected:
    void boya(QPainter &p) override {
        if (underMouse() && isEnabled())
            zemin(p, QRectF(rect()), QColor(Tema::Palet::gri100), 6);
        p.setFont(font());
        p.setPen(QColor::fromRgba(renk_));
        p.drawText(rect(), Qt::AlignCenter, text());
    }

private:
    QSize boyut_;
    QRgb renk_;
};

// A day of the grid: the number and up to three dots in the events' colours.
class GunHucresi : public BoyananDugme {
public:
    GunHucresi(const QDate &gun, bool ayda, bool secili, bool bugun, QList<QRgb> noktalar, QWidget *ust)
        : BoyananDugme(ust), ayda_(ayda), secili_(secili), bugun_(bugun), noktalar_(std::move(noktalar)) {
        setObjectName(QStringLiteral("mini-takvim-gun-") + gunAnahtari(gun));
        setText(QString::number(gun.day()));
        // The painted state has no child widgets to inspect, so it is mirrored in dynamic
        // properties. boya reads the members and not these, so setting a property later does not
        // change the picture.
        setProperty("secili", secili);
        setProperty("bugun", bugun);
        setProperty("ayda", ayda);
        setProperty("nokta", int(noktalar_.size()));
        setMinimumHeight(36);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    QSize sizeHint() const override { return {40, 36}; }

protected:
    void boya(QPainter &p) override {
        // In a cell 36 high the box runs from 1.5 to 34.5. The number takes 4.5 to 22.5 and the
        // dots 26.5 to 30.5, so the two do not overlap.
        const QRectF kutu = QRectF(rect()).adjusted(2.5, 1.5, -2.5, -1.5);
        QColor yazi = QColor::fromRgba(ayda_ ? kKoyu : kSoluk);
        // Selection wins over hover and over today's ring. A selected today is still told apart by
        // its bold number, which is chosen below whatever the fill.
        if (secili_) {
            zemin(p, kutu, QColor::fromRgba(kMavi), 8);
            yazi = QColor(Tema::Palet::beyaz);
        } else {
            if (underMouse())
                zemin(p, kutu, QColor(Tema::Palet::gri100), 8);
            if (bugun_) {
                p.setPen(QPen(QColor::fromRgba(kMavi), 1.5));
                p.setBrush(Qt::NoBrush);
                p.drawRoundedRect(kutu, 8, 8);
            }
        }
        p.setFont(dpxYazi(12, bugun_ ? QFont::Bold : QFont::Medium));
        p.setPen(yazi);
        p.drawText(QRectF(kutu.left(), kutu.top() + 3, kutu.width(), 18), Qt::AlignCenter, text());
        const qreal y = kutu.bottom() - 8;
        // Dots are 4 wide with gaps of 2, hence the step of 6 below. Three dots take 3*4 + 2*2 =
        // 16, so the first starts 8 left of the centre. With no dots the formula gives -2, which
        // does no harm because the loop does not run.
        const qreal genislik = noktalar_.size() * 4 + (noktalar_.size() - 1) * 2;
        qreal x = kutu.center().x() - genislik / 2;
        p.setPen(Qt::NoPen);
        for (QRgb r : noktalar_) {
            // The dots turn white on a selected day, where an event colour could vanish against
            // the blue fill.
            p.setBrush(secili_ ? QColor(Tema::Palet::beyaz) : QColor::fromRgba(r));
            p.drawEllipse(QRectF(x, y, 4, 4));
            x += 6;
        }
    }

private:
    bool ayda_;
    bool secili_;
    bool bugun_;
    QList<QRgb> noktalar_;
};

// One event: its colour's dot, the title (struck through when completed) and the day and time.
class EtkinlikSatiri : public BoyananDugme {
public:
    EtkinlikSatiri(const MiniOlay &olay, bool tarihli, QWidget *ust) : BoyananDugme(ust), olay_(olay) {
        setObjectName(QStringLiteral("mini-takvim-etkinlik"));
        baslik_ = olay.baslik.isEmpty() ? QStringLiteral("(başlıksız)") : olay.baslik;
        QStringList parcalar;
        // The day is added only when the caller asks for it and the event has one. A dated event
        // at 14:30 reads as its day, " · " and 14:30; an all-day event, or one with an empty time,
        // shows "Tüm gün" in place of the time.
        if (tarihli && olay.gun)
            parcalar << gunVeAy(*olay.gun);
        parcalar << (!olay.tumGun && !olay.saat.isEmpty() ? olay.saat : QStringLiteral("Tüm gün"));
        sag_ = parcalar.join(QStringLiteral(" · "));
        setText(baslik_);
        setToolTip(baslik_);
        setProperty("baslik", baslik_);
        setProperty("sag", sag_);
        setProperty("ustuCizili", olay.tamamlandi);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    QSize sizeHint() const override { return {kGenislik - 32, 28}; }

protected:
    void boya(QPainter &p) override {
        if (underMouse())
            zemin(p, QRectF(rect()), QColor(Tema::satirUzerinde), 6);
        const qreal orta = height() / 2.0;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(olay_.renk));
        p.drawEllipse(QRectF(6, orta - 4, 8, 8));
        const QFont sagYazi = dpxYazi(11);
        // The right-hand text is measured first because the title gets whatever width it leaves.
        const int sagGenislik = QFontMetrics(sagYazi).horizontalAdvance(sag_);
        p.setFont(sagYazi);
        p.setPen(QColor::fromRgba(kGri));
        p.drawText(QRect(width() - 6 - sagGenislik, 0, sagGenislik, height()),
                   Qt::AlignVCenter | Qt::AlignRight, sag_);
        QFont baslikYazisi = dpxYazi(12.5, QFont::Medium);
        // The strike-out must be set before the font is used for both drawing and eliding, so that
        // the measured text is the text drawn.
        baslikYazisi.setStrikeOut(olay_.tamamlandi);
        p.setFont(baslikYazisi);
        p.setPen(QColor::fromRgba(olay_.tamamlandi ? kGri : kKoyu));
        // The title starts at 22, after the dot. In a row 298 wide with right text of 60, the
        // title gets 298 - 22 - 60 - 12 = 204 and ends at 226, while the right text starts at 232,
        // a gap of 6.
        const int alan = width() - 22 - sagGenislik - 12;
        p.drawText(QRect(22, 0, alan, height()), Qt::AlignVCenter | Qt::AlignLeft,
                   QFontMetrics(baslikYazisi).elidedText(baslik_, Qt::ElideRight, alan));
    }

private:
    MiniOlay olay_;
    QString baslik_;
    QString sag_;
};

// A choice chip, with an optional colour dot.
class Cip : public QAbstractButton {
public:
    Cip(const QString &etiket, const QString &anahtar, std::optional<QRgb> renk, bool secili, QWidget *ust)
        : QAbstractButton(ust), renk_(renk), secili_(secili) {
        setObjectName(anahtar);
        setText(etiket);
        setProperty("secili", secili);
        setCursor(Qt::PointingHandCursor);
        setFont(dpxYazi(11.5, QFont::Medium));
    }
    QSize sizeHint() const override {
        // This has to stay in step with paintEvent. Without a dot the text starts at 9 and keeps 6
        // free at the right, 15 in all out of 18; with a dot it starts at 21, which makes 27 out
        // of 28. Less room here would cut the label.
        return {QFontMetrics(font()).horizontalAdvance(text()) + (renk_ ? 28 : 18), 26};
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The half-pixel inset centres the one-pixel outline on whole pixels and keeps it inside
        // the widget, so it is neither blurred nor clipped.
        const QRectF kutu = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        p.setPen(QPen(QColor::fromRgba(secili_ ? kMavi : Tema::Palet::gri200), 1));
        p.setBrush(QColor::fromRgba(secili_ ? Tema::Palet::civit50 : Tema::Palet::beyaz));
        p.drawRoundedRect(kutu, kutu.height() / 2, kutu.height() / 2);
        qreal x = 9;
        if (renk_) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor::fromRgba(*renk_));
            p.drawEllipse(QRectF(x, height() / 2.0 - 4, 8, 8));
            x += 12;
        }
        p.setFont(font());
        p.setPen(QColor::fromRgba(secili_ ? kMavi : Tema::Palet::gri700));
        p.drawText(QRectF(x, 0, width() - x - 6, height()), Qt::AlignVCenter | Qt::AlignLeft, text());
    }

private:
    std::optional<QRgb> renk_;
    bool secili_;
};

// A section named ad for tests, its layout without margins or room between its cells.
template <class Duzen> std::pair<QWidget *, Duzen *> bolumKutusu(const QString &ad, QWidget *ust) {
    // Both objects belong to ust through w, so the caller has nothing to delete; kur() disposes of
    // the whole section by deleting w.
    auto *w = new QWidget(ust);
    w->setObjectName(ad);
    auto *d = new Duzen(w);
    d->setContentsMargins(0, 0, 0, 0);
    d->setSpacing(0);
    return {w, d};
}

// An event's row at the end of d; a click runs tik.
void olaySatiri(QVBoxLayout *d, const MiniOlay &olay, bool tarihli, QWidget *ust, std::function<void()> tik) {
    auto *satir = new EtkinlikSatiri(olay, tarihli, ust);
    // The row is also the context object of the connection, so tik and everything it captured go
    // away with the row.
    QObject::connect(satir, &QAbstractButton::clicked, satir, std::move(tik));
    d->addWidget(satir);
}

} // namespace

// The initialisers of ay_ and secili_ read bugun_, which works because bugun_ is declared before
// them. The tarvix:: prefix is needed here and below because the member ayKaydir(int) hides the
// free function of the same name.
MiniTakvimPaneli::MiniTakvimPaneli(MiniTakvimAylari &aylar, MiniTakvimKaynagi &kaynak, bool ekleyebilir,
                                   std::function<void()> kapat, Git git, QWidget *ust)
    : QWidget(ust), aylar_(aylar), kaynak_(kaynak), ekleyebilir_(ekleyebilir), kapat_(std::move(kapat)),
      git_(std::move(git)), bugun_(QDate::currentDate()), ay_(tarvix::ayKaydir(bugun_, 0)), secili_(bugun_) {
    setObjectName(QStringLiteral("mini-takvim-panel"));
    // A QWidget subclass does not paint a style sheet background unless this attribute is set.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#mini-takvim-panel { background: %2; border: 1px solid %1; "
                                 "border-radius: 12px; }")
                      .arg(Tema::stilRengi(kCizgi), Tema::stilRengi(Tema::Palet::beyaz)));
    setFixedWidth(kGenislik);

    // Made once and kept across rebuilds, so the typed text and the returnPressed connection
    // survive. It starts hidden as a child of the panel, since the add box that shows it does not
    // exist yet.
    baslik_ = new QLineEdit(this);
    baslik_->setObjectName(QStringLiteral("mini-takvim-baslik"));
    baslik_->setMaxLength(255);
    baslik_->setFont(dpxYazi(12.5));
    baslik_->hide();
    connect(baslik_, &QLineEdit::returnPressed, this, &MiniTakvimPaneli::ekle);

    auto *dis = dpxDikeyDuzen(this, -1, {1, 1, 1, 1});
    auto *kaydirma = dpxDikeyKaydirma(this);
    kaydirma->setObjectName(QStringLiteral("mini-takvim-kaydirma"));
    kaydirma->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: %1; }")
                                .arg(Tema::stilRengi(Tema::Palet::beyaz)));
    icerik_ = new QWidget(kaydirma);
    icerikDuzeni_ = dpxDikeyDuzen(icerik_, 6, {14, 12, 14, 12});
    kaydirma->setWidget(icerik_);
    dis->addWidget(kaydirma);

    // Other months may change too, so a rebuild happens only when the signal names the month on
    // show. The connection is made before izle() so that no change reported from then on is
    // missed.
    connect(&aylar_, &MiniTakvimAylari::degisti, this, [this](QDate ay) {
        if (ay == ay_)
            kur();
    });
    aylar_.izle(ay_, this);
    // A load can finish at once, for example when its source function is empty, and then calls
    // kur() from inside this call. The content widget and its layout must therefore exist before
    // these lines.
    listeYukle(Liste::yaklasan);
    listeYukle(Liste::ozelGun);
    // Draws the first picture while the loads may still be waiting; each of them rebuilds again
    // when it ends.
    kur();
}

MiniTakvimPaneli::~MiniTakvimPaneli() = default;

QSize MiniTakvimPaneli::sizeHint() const {
    // The wish follows the content up to 640: content of 500 asks for 504, content of 700 asks for
    // 640 and scrolls. The 400 is used while icerik_ has not been made.
    const int icerik = icerik_ ? icerik_->sizeHint().height() + 4 : 400;
    return {kGenislik, std::min(icerik, kEnFazlaYukseklik)};
}

void MiniTakvimPaneli::gitVeKapat(const QString &rota) {
    // The callbacks may delete this panel: take copies first.
    const Git git = git_;
    // The popup closes before the navigation starts. No member may be read after this call, which
    // is why git is a local copy. Either callback may be empty and is then skipped.
    if (kapat_)
        kapat_();
    if (git)
        git(rota);
}

void MiniTakvimPaneli::gunSec(const QDate &gun) {
    // gun may refer to a value held by the clicked cell's own connection. It stays valid through
    // this method because kur() defers the deletion of that cell.
    secili_ = gun;
    // The grid also shows days of the neighbouring months, and clicking one turns the page to its
    // month. The old month is released before ay_ is overwritten, because birak() needs the same
    // value that izle() was given.
    if (gun.month() != ay_.month() || gun.year() != ay_.year()) {
        aylar_.birak(ay_, this);
        ay_ = tarvix::ayKaydir(gun, 0);
        aylar_.izle(ay_, this);
    }
    // Picking a day opens the add box only for users who may add. The old message is dropped, as
    // it spoke of an earlier attempt.
    if (ekleyebilir_)
        kutuAcik_ = true;
    mesaj_.clear();
    kur();
}

void MiniTakvimPaneli::ayKaydir(int delta) {
    // Only the page turns: secili_ stays as it was, so the highlight disappears once that day is
    // not among the cells, and the add box still refers to that day.
    aylar_.birak(ay_, this);
    ay_ = tarvix::ayKaydir(ay_, delta);
    aylar_.izle(ay_, this);
    kur();
}

void MiniTakvimPaneli::bugun() {
    // The date is read again because the panel may have been left open past midnight; today's ring
    // moves only here. Unlike gunSec(), this does not open the add box.
    bugun_ = QDate::currentDate();
    secili_ = bugun_;
    if (ay_ != tarvix::ayKaydir(bugun_, 0)) {
        aylar_.birak(ay_, this);
        ay_ = tarvix::ayKaydir(bugun_, 0);
        aylar_.izle(ay_, this);
    }
    kur();
}

void MiniTakvimPaneli::kur() {
    // Focus has to be read before the field is hidden, because hiding takes it away.
    const bool odakta = baslik_ && baslik_->hasFocus();
    if (baslik_) {
        baslik_->hide();
        // Moving the field back to the panel takes it out of the old add box. Left there, it would
        // be deleted with the box and the typed text would be lost.
        baslik_->setParent(this);
    }
    // The old sections go later: kur() often runs inside a click of one of their buttons.
    while (QLayoutItem *oge = icerikDuzeni_->takeAt(0)) {
        if (QWidget *w = oge->widget()) {
            // Deletion waits for the event loop, so the old section is hidden now or it would show
            // together with the new one. Until then two widgets may carry the same object name.
            w->hide();
            w->deleteLater();
        }
        // takeAt() hands the layout item over to the caller, so it is deleted here. The trailing
        // stretch has no widget and needs nothing more than this.
        delete oge;
    }
    icerikDuzeni_->addWidget(baslikSatiri(icerik_));
    icerikDuzeni_->addWidget(izgara(icerik_));
    // The error line is added under the grid and does not replace it, so whatever days the month
    // data holds remain on view.
    if (aylar_.durum(ay_).hata) {
        auto *hata =
            etiket(QStringLiteral("Takvim alınamadı"), 12, QFont::Normal, Tema::takvimHatasi, icerik_);
        hata->setObjectName(QStringLiteral("mini-takvim-hata"));
        icerikDuzeni_->addWidget(hata);
    }
    if (ekleKutusuAcik())
        icerikDuzeni_->addWidget(ekleKutusu(icerik_));
    icerikDuzeni_->addWidget(seciliGun(icerik_));
    icerikDuzeni_->addWidget(yaklasanBolumu(icerik_));
    icerikDuzeni_->addWidget(ozelGunler(icerik_));

    auto *cizgi = new QFrame(icerik_);
    cizgi->setFixedHeight(1);
    cizgi->setStyleSheet(QStringLiteral("background: %1;").arg(Tema::stilRengi(kCizgi)));
    icerikDuzeni_->addWidget(cizgi);
    auto *ac = new DuzDugme(QStringLiteral("Takvimi aç →"), QSize(), kMavi, icerik_);
    ac->setObjectName(QStringLiteral("mini-takvim-ac"));
    connect(ac, &QAbstractButton::clicked, this, [this] { gitVeKapat(QStringLiteral("/takvim")); });
    icerikDuzeni_->addWidget(ac, 0, Qt::AlignRight);
    // Takes up spare height, so that the sections stay packed at the top when the scroll area is
    // taller than they are.
    icerikDuzeni_->addStretch(1);
    if (odakta && baslik_ && baslik_->isVisible())
        baslik_->setFocus();
    // sizeHint() depends on the sections just built, so the surrounding layout has to be told to
    // ask again.
    updateGeometry();
}

QWidget *MiniTakvimPaneli::baslikSatiri(QWidget *ust) {
    auto *w = new QWidget(ust);
    auto *d = dpxYatayDuzen(w, 4);
    auto *onceki = new DuzDugme(QStringLiteral("‹"), QSize(28, 28), kKoyu, w);
    onceki->setObjectName(QStringLiteral("mini-takvim-onceki"));
    connect(onceki, &QAbstractButton::clicked, this, [this] { ayKaydir(-1); });
    auto *baslik = etiket(ayBasligi(ay_), 14, QFont::Bold, kKoyu, w);
    baslik->setObjectName(QStringLiteral("mini-takvim-ay"));
    auto *bugunDugmesi = new DuzDugme(QStringLiteral("Bugün"), QSize(), kMavi, w);
    bugunDugmesi->setObjectName(QStringLiteral("mini-takvim-bugun"));
    bugunDugmesi->setFont(dpxYazi(12, QFont::DemiBold));
    connect(bugunDugmesi, &QAbstractButton::clicked, this, &MiniTakvimPaneli::bugun);
    auto *sonraki = new DuzDugme(QStringLiteral("›"), QSize(28, 28), kKoyu, w);
    sonraki->setObjectName(QStringLiteral("mini-takvim-sonraki"));
    connect(sonraki, &QAbstractButton::clicked, this, [this] { ayKaydir(1); });
    d->addWidget(onceki);
    d->addWidget(baslik, 1, Qt::AlignCenter);
    d->addWidget(bugunDugmesi);
    d->addWidget(sonraki);
    return w;
}

QWidget *MiniTakvimPaneli::izgara(QWidget *ust) {
    const auto [w, g] = bolumKutusu<QGridLayout>(QStringLiteral("mini-takvim-izgara"), ust);
    for (int c = 0; c < 7; ++c) {
        auto *e = etiket(haftaGunleri().at(c), 10.5, QFont::Medium, kAcikGri, w);
        e->setAlignment(Qt::AlignCenter);
        g->addWidget(e, 0, c);
    }
    // One copy serves the whole grid, so all cells are filled from the same state of the month.
    const MiniAyVerisi veri = aylar_.durum(ay_).veri;
    const QDate ilk = ilkHucre(ay_);
    const QString seciliAnahtar = gunAnahtari(secili_);
    // Six weeks are laid out whatever the month, so the grid keeps its height when the page turns.
    // Row 0 holds the weekday names: i = 10 goes to row 1 + 10/7 = 2, column 3, and the last cell,
    // i = 41, to row 6, column 6.
    for (int i = 0; i < 42; ++i) {
        const QDate gun = ilk.addDays(i);
        const QString anahtar = gunAnahtari(gun);
        QList<QRgb> noktalar;
        for (const MiniOlay &o : veri.value(anahtar)) {
            // The first three events in list order give the dots; further ones leave no mark in
            // the cell.
            if (noktalar.size() == 3)
                break;
            noktalar.append(o.renk);
        }
        // Comparing the month without the year is enough, since 42 consecutive days cannot reach
        // the same month of another year.
        auto *hucre = new GunHucresi(gun, gun.month() == ay_.month(), anahtar == seciliAnahtar, gun == bugun_,
                                     noktalar, w);
        connect(hucre, &QAbstractButton::clicked, this, [this, gun] { gunSec(gun); });
        g->addWidget(hucre, 1 + i / 7, i % 7);
    }
    return w;
}

QWidget *MiniTakvimPaneli::ekleKutusu(QWidget *ust) {
    auto *kutu = new QFrame(ust);
    kutu->setObjectName(QStringLiteral("mini-takvim-ekle"));
    kutu->setStyleSheet(QStringLiteral("#mini-takvim-ekle { background: %2; border: 1px solid %1; "
                                       "border-radius: 10px; }")
                            .arg(Tema::stilRengi(kCizgi), Tema::stilRengi(Tema::Palet::gri50)));
    auto *d = dpxDikeyDuzen(kutu, 6, {10, 8, 10, 10});

    auto *ust_ = new QHBoxLayout;
    auto *baslik = etiket(gunVeAy(secili_) + QStringLiteral(" — hızlı ekle"), 12.5, QFont::Bold, kKoyu, kutu);
    baslik->setObjectName(QStringLiteral("mini-takvim-ekle-baslik"));
    auto *kapat = new DuzDugme(QStringLiteral("×"), QSize(24, 24), kGri, kutu);
    kapat->setObjectName(QStringLiteral("mini-takvim-ekle-kapat"));
    // Closing keeps the text, the kind and the time, so they are back when a day is picked again.
    connect(kapat, &QAbstractButton::clicked, this, [this] {
        kutuAcik_ = false;
        kur();
    });
    ust_->addWidget(baslik, 1);
    ust_->addWidget(kapat);
    d->addLayout(ust_);

    // The chips wrap: five of them do not fit the panel's width on one line.
    auto *turKutusu = new QWidget(kutu);
    auto *turler = new SarmaliDuzen(4, 4, false, turKutusu);
    for (const HizliTur &t : hizliTurler()) {
        auto *cip =
            new Cip(t.etiket, QStringLiteral("mini-takvim-tur-") + t.kod, t.renk, t.kod == tur_, turKutusu);
        // kod is copied into the handler because t ends with the loop. The choice needs a full
        // rebuild, as the field's placeholder changes with the kind as well as the chips.
        connect(cip, &QAbstractButton::clicked, this, [this, kod = t.kod] {
            tur_ = kod;
            kur();
        });
        turler->addWidget(cip);
    }
    d->addWidget(turKutusu);

    // Borrows the lasting field for this box; kur() takes it back before the box is deleted.
    // setParent() hides a widget, hence the show() below.
    baslik_->setParent(kutu);
    baslik_->setPlaceholderText(hizliTur(tur_).ipucu);
    baslik_->show();
    d->addWidget(baslik_);

    auto *saatKutusu = new QWidget(kutu);
    auto *saatler = new SarmaliDuzen(4, 4, false, saatKutusu);
    for (const QString &saat : hizliSaatler()) {
        auto *cip =
            new Cip(saat.isEmpty() ? QStringLiteral("Tüm gün") : saat,
                    QStringLiteral("mini-takvim-saat-") + (saat.isEmpty() ? QStringLiteral("tum") : saat),
                    std::nullopt, saat == saat_, saatKutusu);
        connect(cip, &QAbstractButton::clicked, this, [this, saat] {
            saat_ = saat;
            kur();
        });
        saatler->addWidget(cip);
    }
    d->addWidget(saatKutusu);

    auto *kaydet =
        new QPushButton(gonderiliyor_ ? QStringLiteral("Ekleniyor…") : QStringLiteral("Ekle"), kutu);
    kaydet->setObjectName(QStringLiteral("mini-takvim-kaydet"));
    // Stops a second click during a send. The Enter key does not pass through this button, so
    // ekle() tests gonderiliyor_ as well.
    kaydet->setEnabled(!gonderiliyor_);
    kaydet->setCursor(Qt::PointingHandCursor);
    kaydet->setFont(dpxYazi(12.5, QFont::DemiBold));
    kaydet->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: %3; border: none; "
                       "border-radius: 8px; padding: 6px 14px; }"
                       "QPushButton:disabled { background: %2; }")
            .arg(Tema::stilRengi(kMavi), Tema::stilRengi(kAcikGri), Tema::stilRengi(Tema::Palet::beyaz)));
    connect(kaydet, &QAbstractButton::clicked, this, &MiniTakvimPaneli::ekle);
    d->addWidget(kaydet);

    if (!mesaj_.isEmpty()) {
        auto *mesaj = etiket(mesaj_, 12, QFont::Normal, Tema::Palet::gri700, kutu);
        mesaj->setObjectName(QStringLiteral("mini-takvim-mesaj"));
        mesaj->setWordWrap(true);
        d->addWidget(mesaj);
    }
    return kutu;
}

QWidget *MiniTakvimPaneli::seciliGun(QWidget *ust) {
    const auto [w, d] = bolumKutusu<QVBoxLayout>(QStringLiteral("mini-takvim-secili-gun"), ust);
    const QList<MiniOlay> olaylar = aylar_.durum(ay_).veri.value(gunAnahtari(secili_));
    // The count covers all the day's events though at most eight rows follow: with 11 events the
    // header says "11 etkinlik" above 8 rows. Each row opens the day, not the single event.
    d->addWidget(bolum(
        gunVeAy(secili_),
        olaylar.isEmpty() ? QString() : QString::number(olaylar.size()) + QStringLiteral(" etkinlik"), w));
    if (olaylar.isEmpty())
        d->addWidget(bos(QStringLiteral("Bu gün boş"), w));
    const QString rota = QStringLiteral("/takvim?tarih=") + gunAnahtari(secili_);
    for (int i = 0; i < olaylar.size() && i < 8; ++i)
        olaySatiri(d, olaylar.at(i), false, w, [this, rota] { gitVeKapat(rota); });
    return w;
}

QWidget *MiniTakvimPaneli::yaklasanBolumu(QWidget *ust) {
    const auto [w, d] = bolumKutusu<QVBoxLayout>(QStringLiteral("mini-takvim-yaklasan"), ust);
    d->addWidget(bolum(QStringLiteral("Yaklaşan"), QString(), w));
    const ListeDurumu &durum = yaklasanDurumu_;
    // Loading, failure and an empty result are told apart here. yuklendi stays true after the
    // first success, so when a later reload fails the earlier list remains and no error is shown.
    if (!durum.yuklendi && !durum.hata)
        d->addWidget(bos(QStringLiteral("…"), w));
    else if (!durum.yuklendi)
        d->addWidget(bos(QStringLiteral("Takvim alınamadı"), w));
    else if (yaklasanlar_.isEmpty())
        d->addWidget(bos(QStringLiteral("Yaklaşan etkinlik yok"), w));
    for (const MiniOlay &o : yaklasanlar_) {
        const QString rota = QStringLiteral("/takvim?tarih=") + o.baslangicTarihi;
        olaySatiri(d, o, true, w, [this, rota] { gitVeKapat(rota); });
    }
    return w;
}

QWidget *MiniTakvimPaneli::ozelGunler(QWidget *ust) {
    auto *kutu = new QFrame(ust);
    kutu->setObjectName(QStringLiteral("mini-takvim-ozel-kutu"));
    kutu->setStyleSheet(QStringLiteral("#mini-takvim-ozel-kutu { background: %1; border-radius: 10px; }")
                            .arg(Tema::stilRengi(Tema::Palet::amber50)));
    auto *d = dpxDikeyDuzen(kutu, 2, {10, 6, 10, 8});

    auto *baslik = new QPushButton(kutu);
    baslik->setObjectName(QStringLiteral("mini-takvim-ozel-gunler"));
    baslik->setCursor(Qt::PointingHandCursor);
    baslik->setFlat(true);
    baslik->setStyleSheet(
        QStringLiteral("QPushButton { border: none; background: transparent; text-align: left; }"));
    auto *bd = dpxYatayDuzen(baslik, -1, {0, 2, 0, 2});
    auto *yildiz = new QLabel(ikon(0xF005), baslik);
    yildiz->setFont(ikonYaziTipi(IkonStili::Dolu, 12));
    yildiz->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::amber500)));
    bd->addWidget(yildiz);
    bd->addWidget(etiket(QStringLiteral("Özel Günler"), 12.5, QFont::Bold, kKoyu, baslik), 1);
    bd->addWidget(etiket(QStringLiteral("Tümü →"), 11.5, QFont::DemiBold, kKahve, baslik));
    // The labels cover the button, so mouse events must pass through them or clicks on the text
    // would not reach it.
    for (QLabel *e : baslik->findChildren<QLabel *>())
        e->setAttribute(Qt::WA_TransparentForMouseEvents);
    // QPushButton works out its size from its own text and icon, not from a layout placed inside
    // it, so the height is given by hand.
    baslik->setMinimumHeight(24);
    connect(baslik, &QAbstractButton::clicked, this,
            [this] { gitVeKapat(QStringLiteral("/takvim/ozel-gunler")); });
    d->addWidget(baslik);

    // Still loading, failed and empty all end in the same neutral line; this section shows no
    // error.
    if (!ozelGunDurumu_.yuklendi || ozelGunler_.isEmpty()) {
        auto *e =
            etiket(QStringLiteral("Yaklaşan günler ve kampanya planı"), 11.5, QFont::Normal, kGri, kutu);
        e->setObjectName(QStringLiteral("mini-takvim-ozel-bos"));
        d->addWidget(e);
        return kutu;
    }
    for (int i = 0; i < ozelGunler_.size() && i < 4; ++i) {
        const MiniOzelGun &g = ozelGunler_.at(i);
        auto *satir = new QWidget(kutu);
        satir->setObjectName(QStringLiteral("mini-takvim-ozel-gun"));
        auto *sd = dpxYatayDuzen(satir);
        auto *ad = etiket(g.baslik, 12, QFont::Normal, kKoyu, satir);
        ad->setMinimumWidth(0);
        // The name asks for no width of its own, so a long one cannot push the row wider than the
        // panel. It is cut at 330 - 110 = 220 pixels, which leaves room for the days at the right,
        // and the tooltip holds it in full.
        ad->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        ad->setText(QFontMetrics(ad->font()).elidedText(g.baslik, Qt::ElideRight, kGenislik - 110));
        ad->setToolTip(g.baslik);
        const QString kalan =
            g.kalan > 0 ? QString::number(g.kalan) + QStringLiteral(" gün") : QStringLiteral("bugün");
        auto *sag = etiket(kalan, 11.5, QFont::DemiBold, kKahve, satir);
        sag->setObjectName(QStringLiteral("mini-takvim-ozel-kalan"));
        sd->addWidget(ad, 1);
        sd->addWidget(sag);
        d->addWidget(satir);
    }
    return kutu;
}

void MiniTakvimPaneli::listeYukle(Liste hangi) {
    ListeDurumu &d = hangi == Liste::yaklasan ? yaklasanDurumu_ : ozelGunDurumu_;
    // A waiting retry is cancelled, as this load takes its place.
    if (d.zamanlayici)
        d.zamanlayici->stop();
    static quint64 nesiller = 0;
    // The new number makes any load of this list still on its way outdated. If load 5 is waiting
    // when load 7 starts, the answer to 5 is dropped when it arrives. The counter is shared by
    // both lists and all panels, so a number is not used twice.
    d.nesil = ++nesiller;
    listeYukleIs(hangi, d.nesil);
}

QCoro::Task<> MiniTakvimPaneli::listeYukleIs(Liste hangi, quint64 nesil) {
    // Tracks the panel across the wait: it becomes null if the popup is closed before the answer
    // comes.
    QPointer<MiniTakvimPaneli> ben(this);
    std::exception_ptr hata;
    QList<MiniOlay> olaylar;
    QList<MiniOzelGun> gunler;
    try {
        if (hangi == Liste::yaklasan) {
            // The function is copied into the coroutine, so it stays alive during the wait even if
            // the panel and its source do not.
            auto cagri = kaynak_.yaklasan;
            if (!cagri)
                throw std::logic_error("takvim kaynağı yok");
            olaylar = co_await cagri();
        } else {
            auto cagri = kaynak_.ozelGunler;
            if (!cagri)
                throw std::logic_error("takvim kaynağı yok");
            gunler = co_await cagri();
        }
    } catch (...) {
        hata = std::current_exception();
    }
    // This test must come before the next lines, because d refers to a member of the panel. The
    // generation test follows, so an outdated answer changes neither the list nor the retry count.
    if (!ben)
        co_return;
    ListeDurumu &d = hangi == Liste::yaklasan ? yaklasanDurumu_ : ozelGunDurumu_;
    if (d.nesil != nesil)
        co_return;
    if (!hata) {
        d.yuklendi = true;
        d.hata = false;
        // The count covers failures in a row, so a success gives the next trouble its full set of
        // retries.
        d.tekrar = 0;
        if (hangi == Liste::yaklasan)
            yaklasanlar_ = olaylar;
        else
            ozelGunler_ = gunler;
    } else {
        d.hata = true;
        // Errors for which miniKaynakEksik() is true are not retried. For others the count is
        // raised first, so the first retry waits beklemeMs(1). After kEnFazlaTekrar retries the
        // timer is not started again and the error state stays.
        if (!miniKaynakEksik(hata) && d.tekrar < MiniTakvimAylari::kEnFazlaTekrar) {
            ++d.tekrar;
            // The timer is made at the first failure and used again later. It belongs to the
            // panel, so no retry can fire once the popup is gone.
            if (!d.zamanlayici) {
                d.zamanlayici = new QTimer(this);
                d.zamanlayici->setSingleShot(true);
                d.zamanlayici->setTimerType(Qt::PreciseTimer);
                connect(d.zamanlayici, &QTimer::timeout, this, [this, hangi] { listeYukle(hangi); });
            }
            d.zamanlayici->start(MiniTakvimAylari::beklemeMs(d.tekrar));
        }
    }
    kur();
}

void MiniTakvimPaneli::ekle() {
    const QString baslik = baslik_ ? baslik_->text().trimmed() : QString();
    // A title of blanks counts as empty and is ignored without a message. The second test covers
    // Enter pressed while a send is running.
    if (baslik.isEmpty() || gonderiliyor_)
        return;
    gonderiliyor_ = true;
    mesaj_.clear();
    // The body is fixed before the send starts, so picking another day, kind or time meanwhile
    // does not alter what is sent.
    Json govde = hizliEkleGovdesi(baslik, secili_, tur_, saat_);
    kur();
    ekleIs(std::move(govde), baslik);
}

// Both parameters are taken by value because the coroutine outlives the call in ekle(); references
// to that method's locals would dangle after the first wait.
QCoro::Task<> MiniTakvimPaneli::ekleIs(Json govde, QString baslik) {
    QPointer<MiniTakvimPaneli> ben(this);
    // The month data belongs to the session and outlives the panel; the send goes on without it.
    QPointer<MiniTakvimAylari> aylar(&aylar_);
    auto cagri = kaynak_.olustur_;
    std::exception_ptr hata;
    try {
        if (!cagri)
            throw std::logic_error("takvim kaynağı yok");
        co_await cagri(std::move(govde));
    } catch (...) {
        hata = std::current_exception();
    }
    if (!ben)
        co_return;
    gonderiliyor_ = false;
    if (!hata) {
        // Only a success empties the field; after a failure the title stays for another try. The
        // box stays open in both cases.
        baslik_->clear();
        if (aylar)
            aylar->gecersizKil();
        // Earlier failures may have used up the retries; this reload starts with a full set.
        yaklasanDurumu_.tekrar = 0;
        listeYukle(Liste::yaklasan);
        mesaj_ = QStringLiteral("✓ Eklendi: ") + baslik;
    } else {
        mesaj_ = miniTakvimHataMetni(kaynak_, hata);
    }
    kur();
}

} // namespace tarvix
