/*
 * Draws the bell's drop-down from the state in kutu_ and passes clicks on to zil_ and kutu_. Parts
 * are not updated in place: kur() discards header, body and footer and builds them anew, both on
 * the box's degisti signal and when a row's own state changes. What must outlive a rebuild, a row
 * being busy or showing its snooze choices, is kept in satirlar_ under the row's key. A row action
 * goes through calistir(), which marks the row busy, then calistirIs(), which awaits the box,
 * reports through the bell and releases the row.
 */
#include "app/ekranlar/takvim/ust/hatirlatma_paneli.h"

#include "app/core/tema.h"
#include "app/ekranlar/takvim/hatirlatma_kutusu.h"
#include "app/ekranlar/takvim/tk_bildirim.h"
#include "app/ekranlar/takvim/tk_hata_metni.h"
#include "app/ekranlar/takvim/ust/hatirlatma_zili.h"
#include "app/kit/dpx_donen_simge.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/iki_satir_etiket.h"
#include "app/kit/ikon_yazi_tipi.h"
#include "app/kit/sarmali_duzen.h"

#include <QAbstractButton>
#include <QFrame>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tarvix {

namespace {

constexpr QRgb kMavi = Tema::Palet::mavi600;
constexpr QRgb kKoyu = Tema::Palet::kul800;
constexpr QRgb kGri = Tema::Palet::gri500;
constexpr QRgb kYesil = Tema::Palet::yesil700;
constexpr QRgb kCizgi = Tema::kabukCizgisi;

// The colour sits in the label's own style sheet, so a caller that sets another sheet replaces it
// and has to name the colour again.
QLabel *yazi(const QString &metin, qreal boyut, QFont::Weight agirlik, QRgb renk, QWidget *ust) {
    auto *e = dpxDuzEtiket(metin, ust);
    e->setFont(dpxYazi(boyut, agirlik));
    e->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(Tema::stilRengi(renk)));
    return e;
}

QLabel *simge(char32_t kod, IkonStili stil, qreal boyut, QRgb renk, QWidget *ust) {
    auto *e = dpxDuzEtiket(ikon(kod), ust);
    e->setFont(ikonYaziTipi(stil, boyut));
    e->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(Tema::stilRengi(renk)));
    return e;
}

// The rows' small buttons: 26 px high; without a handler disabled and drawn greyed out.
class KucukDugme : public QAbstractButton {
public:
    // An ikonKodu of 0 means no icon: sizeHint() then reserves less width and paintEvent() starts
    // the text at the left padding.
    KucukDugme(const QString &etiket, char32_t ikonKodu, QRgb renk, QWidget *ust)
        : QAbstractButton(ust), ikon_(ikonKodu), renk_(renk) {
        setText(etiket);
        setFont(dpxYazi(11.5, QFont::DemiBold));
        setCursor(Qt::PointingHandCursor);
    }
    // The extra width has to cover the offsets used in paintEvent(). Text starts at 8, or at 23
    // after an icon, and 6 px stay free on the right, so 14 or 29 px are needed and 18 or 32 are
    // given. A 40 px text makes a button 58 px wide, or 72 with an icon.
    QSize sizeHint() const override {
        return {QFontMetrics(font()).horizontalAdvance(text()) + (ikon_ ? 32 : 18), 26};
    }

protected:
    // A disabled button gets the plain arrow, as it takes no clicks. The base class still has to
    // see the event to do its own handling of the change.
    void changeEvent(QEvent *olay) override {
        if (olay->type() == QEvent::EnabledChange)
            setCursor(isEnabled() ? Qt::PointingHandCursor : Qt::ArrowCursor);
        QAbstractButton::changeEvent(olay);
    }
    // The colours depend on underMouse(), so entering and leaving must each ask for a repaint.
    void enterEvent(QEnterEvent *) override { update(); }
    void leaveEvent(QEvent *) override { update(); }
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const bool etkin = isEnabled();
        QColor renk = QColor::fromRgba(etkin ? renk_ : Tema::Palet::kul500);
        if (!etkin)
            p.setOpacity(0.6);
        QColor zemin = QColor(Tema::Palet::beyaz), kenar = QColor(Tema::Palet::kul200);
        // Hovering tints the button with its own colour, 8 % for the fill and 45 % for the border;
        // a disabled button keeps the plain look under the mouse.
        if (etkin && underMouse()) {
            zemin = renk;
            zemin.setAlphaF(0.08);
            kenar = renk;
            kenar.setAlphaF(0.45);
        }
        // Half a pixel inward, the 1 px pen runs along pixel centres; on the bare rectangle it
        // would be smeared over two pixels and cut at the widget's edge.
        const QRectF kutu = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        p.setPen(QPen(kenar, 1));
        p.setBrush(zemin);
        p.drawRoundedRect(kutu, 6, 6);
        qreal x = 8;
        if (ikon_) {
            ikonCiz(p, QRectF(x, 0, 12, height()), {ikon_, IkonStili::Dolu}, 10.5, renk);
            x += 15;
        }
        p.setFont(font());
        p.setPen(renk);
        p.drawText(QRectF(x, 0, width() - x - 6, height()), Qt::AlignVCenter | Qt::AlignLeft, text());
    }

private:
    char32_t ikon_;
    QRgb renk_;
};

// A reminder's row: a click outside its buttons opens the reminder's event.
class SatirCercevesi : public QFrame {
public:
    SatirCercevesi(std::function<void()> tiklandi, QWidget *ust)
        : QFrame(ust), tiklandi_(std::move(tiklandi)) {
        setCursor(Qt::PointingHandCursor);
        setAttribute(Qt::WA_Hover);
    }

protected:
    void paintEvent(QPaintEvent *) override {
        if (!underMouse())
            return;
        QPainter p(this);
        p.fillRect(rect(), QColor(Tema::satirUzerinde));
    }
    void enterEvent(QEnterEvent *) override { update(); }
    void leaveEvent(QEvent *) override { update(); }
    void mouseReleaseEvent(QMouseEvent *olay) override {
        // A press that is dragged off the row and released outside does nothing, and an empty
        // handler is skipped.
        if (olay->button() == Qt::LeftButton && rect().contains(olay->position().toPoint()) && tiklandi_) {
            // The call runs on a copy, because the handler may lead to this row being destroyed,
            // and tiklandi_ with it.
            const auto tiklandi = tiklandi_;
            tiklandi();
        }
    }

private:
    std::function<void()> tiklandi_;
};

QPushButton *metinDugmesi(const QString &metin, char32_t ikonKodu, const QString &ad, QWidget *ust) {
    auto *d = new QPushButton(ikon(ikonKodu) + QStringLiteral("  ") + metin, ust);
    d->setObjectName(ad);
    d->setText(metin);
    d->setFont(dpxYazi(12, QFont::DemiBold));
    d->setCursor(Qt::PointingHandCursor);
    d->setFlat(true);
    d->setStyleSheet(
        QStringLiteral("QPushButton { color: %1; border: none; background: transparent; padding: 6px 8px; }"
                       "QPushButton:hover { background: %2; border-radius: 6px; }"
                       "QPushButton:disabled { color: %3; }")
            .arg(Tema::stilRengi(kMavi), Tema::stilRengi(Tema::Palet::mavi50),
                 Tema::stilRengi(Tema::Palet::kul400)));
    return d;
}

} // namespace

// The panel keeps references to the bell and the box and owns neither, so both have to outlive its
// ordinary use; only calistirIs() guards against their going away.
HatirlatmaPaneli::HatirlatmaPaneli(HatirlatmaZili &zil, HatirlatmaKutusu &kutu, QWidget *ust)
    : QWidget(ust), zil_(zil), kutu_(kutu) {
    setObjectName(QStringLiteral("zil-panel"));
    // A QWidget subclass does not paint a style sheet's background and border without this
    // attribute. The sheet names the panel by its object name so that the border is not inherited
    // by the child widgets.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#zil-panel { background: %2; border: 1px solid %1; border-radius: 12px; }")
                      .arg(Tema::stilRengi(kCizgi), Tema::stilRengi(Tema::Palet::beyaz)));
    setFixedWidth(kGenislik);
    // The 1 px margins keep the children off the border drawn by the style sheet; sizeHint()
    // counts the top and bottom ones as its starting 2.
    duzen_ = dpxDikeyDuzen(this, 0, {1, 1, 1, 1});
    connect(&kutu_, &HatirlatmaKutusu::degisti, this, &HatirlatmaPaneli::kur);
    kur();
}

QSize HatirlatmaPaneli::sizeHint() const {
    int y = 2;
    for (int i = 0; i < duzen_->count(); ++i) {
        QWidget *w = duzen_->itemAt(i)->widget();
        // The scroll area counts with the full height of its content, not with its own hint, so
        // the panel grows with the list and scrolls only once the cap is reached. With 80 px of
        // header and footer, a 300 px body gives 382, while a 900 px body gives 982 and is cut to
        // 540.
        if (auto *k = qobject_cast<QScrollArea *>(w))
            y += k->widget() ? k->widget()->sizeHint().height() : 0;
        else if (w)
            y += w->sizeHint().height();
    }
    return {kGenislik, std::min(y, kEnFazlaYukseklik)};
}

void HatirlatmaPaneli::ertelemeAc(const QString &anahtar, bool acik) {
    // Creates the row's entry if it has none yet; the other flag keeps its value. The rebuild then
    // shows either the snooze choices or the usual buttons.
    satirlar_[anahtar].ertelemeAcik = acik;
    kur();
}

void HatirlatmaPaneli::kur() {
    // The old parts go later: kur() often runs inside a click of one of their buttons.
    while (QLayoutItem *oge = duzen_->takeAt(0)) {
        // Deletion waits for the event loop, so the old widgets are hidden now or they would still
        // show among the new ones. The layout item itself belongs to the caller after takeAt() and
        // is deleted directly.
        if (QWidget *w = oge->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete oge;
    }
    duzen_->addWidget(baslik(this));
    auto *kaydirma = dpxDikeyKaydirma(this);
    kaydirma->setObjectName(QStringLiteral("zil-kaydirma"));
    kaydirma->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: %1; }")
                                .arg(Tema::stilRengi(Tema::Palet::beyaz)));
    kaydirma->setWidget(govde(kaydirma));
    // The stretch gives the body whatever height header and footer leave, so those two stay in
    // view while the list scrolls.
    duzen_->addWidget(kaydirma, 1);
    duzen_->addWidget(alt(this));
    // A panel shown inside its own popup window changes that window's height to fit the new
    // content, for instance when a row leaves the list. As a child of an ordinary widget, or
    // before the popup is visible, it leaves the size alone.
    if (auto *acilir = parentWidget(); acilir && acilir->isWindow() && acilir->isVisible())
        acilir->resize(acilir->width(), sizeHint().height());
}

QWidget *HatirlatmaPaneli::baslik(QWidget *ust) {
    const HatirlatmaKutusuDurumu &d = kutu_.durum();
    auto *w = new QWidget(ust);
    w->setObjectName(QStringLiteral("zil-baslik"));
    auto *s = dpxYatayDuzen(w, 8, {14, 10, 8, 8});
    s->addWidget(simge(0xF0F3, IkonStili::Dolu, 13, kMavi, w));
    s->addWidget(yazi(QStringLiteral("Hatırlatmalar"), 14, QFont::Bold, kKoyu, w));
    if (d.okunmamis > 0) {
        auto *hap = yazi(QStringLiteral("%1 okunmamış").arg(d.okunmamis), 11, QFont::DemiBold, kMavi, w);
        hap->setObjectName(QStringLiteral("zil-okunmamis"));
        // This replaces the sheet set by yazi(), hence the colour is given once more.
        hap->setStyleSheet(QStringLiteral("color: %1; background: %2; border-radius: 9px; padding: 2px 8px;")
                               .arg(Tema::stilRengi(kMavi), Tema::stilRengi(Tema::Palet::mavi50)));
        s->addWidget(hap);
    }
    // Marks a reload over a list that is already there. During the very first load govde() shows
    // its own, larger spinner, so the two do not appear together.
    if (d.yukleniyor && d.yuklendi) {
        auto *doner = new DpxDonenSimge(11, kGri, w);
        doner->setObjectName(QStringLiteral("zil-yukleniyor"));
        s->addWidget(doner);
    }
    s->addStretch(1);
    auto *yenile = new KucukDugme(QString(), 0xF2F1, kGri, w);
    yenile->setObjectName(QStringLiteral("zil-yenile"));
    yenile->setToolTip(QStringLiteral("Yenile"));
    // No second refresh can be asked for while one is running; the rebuild after the load enables
    // the button again.
    yenile->setEnabled(!d.yukleniyor);
    connect(yenile, &QAbstractButton::clicked, &zil_, &HatirlatmaZili::yenile);
    auto *kapat = new KucukDugme(QString(), 0xF00D, kGri, w);
    kapat->setObjectName(QStringLiteral("zil-kapat"));
    kapat->setToolTip(QStringLiteral("Kapat"));
    connect(kapat, &QAbstractButton::clicked, &zil_, &HatirlatmaZili::kapat);
    s->addWidget(yenile);
    s->addWidget(kapat);
    return w;
}

// Picks one of three bodies, and the order matters. A first load in progress shows only a spinner,
// even if an error from an earlier try is still set; a failed first load shows the error and a
// retry button; otherwise the lists are drawn, empty or not.
QWidget *HatirlatmaPaneli::govde(QWidget *ust) {
    const HatirlatmaKutusuDurumu &d = kutu_.durum();
    auto *w = new QWidget(ust);
    w->setObjectName(QStringLiteral("zil-govde"));
    auto *s = dpxDikeyDuzen(w, 4, {10, 4, 10, 8});
    if (!d.yuklendi && d.yukleniyor) {
        auto *doner = new DpxDonenSimge(18, kGri, w);
        doner->setObjectName(QStringLiteral("zil-ilk-yukleme"));
        doner->setMinimumHeight(80);
        s->addWidget(doner);
        return w;
    }
    if (!d.yuklendi && !d.hata.isEmpty()) {
        s->addSpacing(12);
        auto *uyari = simge(0xF071, IkonStili::Dolu, 18, Tema::Palet::amber600, w);
        uyari->setAlignment(Qt::AlignCenter);
        s->addWidget(uyari);
        auto *metin = yazi(d.hata, 12.5, QFont::Normal, kKoyu, w);
        metin->setObjectName(QStringLiteral("zil-hata"));
        metin->setWordWrap(true);
        metin->setAlignment(Qt::AlignCenter);
        s->addWidget(metin);
        auto *tekrar = metinDugmesi(QStringLiteral("Tekrar dene"), 0xF2F1, QStringLiteral("zil-tekrar"), w);
        connect(tekrar, &QAbstractButton::clicked, &zil_, &HatirlatmaZili::yenile);
        s->addWidget(tekrar, 0, Qt::AlignCenter);
        s->addSpacing(12);
        return w;
    }
    // An error that gets this far belongs to a reload, since a first load with an error has
    // returned above. The earlier lists are still valid to look at, so the error becomes a band
    // over them instead of taking their place.
    if (!d.hata.isEmpty()) {
        auto *bant = yazi(QStringLiteral("Liste yenilenemedi: ") + d.hata, 11.5, QFont::Normal,
                          Tema::Palet::amber800, w);
        bant->setObjectName(QStringLiteral("zil-uyari"));
        bant->setWordWrap(true);
        bant->setStyleSheet(
            QStringLiteral("color: %1; background: %2; border-radius: 6px; padding: 6px 8px;")
                .arg(Tema::stilRengi(Tema::Palet::amber800), Tema::stilRengi(Tema::Palet::amber50)));
        s->addWidget(bant);
    }
    // Counts the rows listed below, while the header's pill shows the box's own okunmamis number;
    // the two need not agree.
    auto *okunmamisBasligi =
        yazi(QStringLiteral("OKUNMAMIŞ (%1)").arg(d.okunmamislar.size()), 10.5, QFont::Bold, kGri, w);
    okunmamisBasligi->setObjectName(QStringLiteral("zil-bolum"));
    s->addWidget(okunmamisBasligi);
    if (d.okunmamislar.isEmpty()) {
        auto *bos =
            yazi(QStringLiteral("Okunmamış hatırlatma yok."), 12, QFont::Normal, Tema::Palet::gri400, w);
        bos->setObjectName(QStringLiteral("zil-bos"));
        s->addWidget(bos);
    }
    for (const TkBildirim &h : d.okunmamislar)
        s->addWidget(satir(h, false, w));
    // The read part, with its line and heading, is left out when empty, whereas the unread part
    // says that there is nothing. The seven days of the heading are not checked here: okunanlar is
    // drawn as it comes.
    if (!d.okunanlar.isEmpty()) {
        auto *cizgi = new QFrame(w);
        cizgi->setFixedHeight(1);
        cizgi->setStyleSheet(QStringLiteral("background: %1;").arg(Tema::stilRengi(kCizgi)));
        s->addWidget(cizgi);
        auto *okunanBasligi = yazi(QStringLiteral("SON 7 GÜN OKUNAN"), 10.5, QFont::Bold, kGri, w);
        okunanBasligi->setObjectName(QStringLiteral("zil-bolum"));
        s->addWidget(okunanBasligi);
        for (const TkBildirim &h : d.okunanlar)
            s->addWidget(satir(h, true, w));
    }
    s->addStretch(1);
    return w;
}

QWidget *HatirlatmaPaneli::satir(const TkBildirim &h, bool okunan, QWidget *ust) {
    // The prefix keeps the two lists apart: reminder 42 is "o42" when unread and "r42" when read,
    // so a busy or snoozing state in one list does not carry over to the other.
    const QString anahtar = (okunan ? QStringLiteral("r") : QStringLiteral("o")) + QString::number(h.id());
    // value() gives a default state for an unknown key without adding an entry, so drawing leaves
    // satirlar_ as it was.
    const SatirDurumu durum = satirlar_.value(anahtar);
    HatirlatmaZili *zil = &zil_;
    // The reminder is captured by value, because h refers into the box's list and the click comes
    // long after this call, perhaps after that list has changed.
    auto *w = new SatirCercevesi([zil, h] { zil->etkinligiAc(h); }, ust);
    w->setObjectName(QStringLiteral("zil-satir-") + anahtar);
    w->setProperty("mesgul", durum.mesgul);
    if (okunan) {
        // The effect dims the whole row, its buttons included, and belongs to the row once set.
        auto *saydam = new QGraphicsOpacityEffect(w);
        saydam->setOpacity(0.72);
        w->setGraphicsEffect(saydam);
    }
    auto *yatay = dpxYatayDuzen(w, 8, {6, 6, 6, 6});
    auto *cubuk = new QFrame(w);
    cubuk->setFixedSize(4, 36);
    cubuk->setStyleSheet(
        QStringLiteral("background: %1; border-radius: 2px;").arg(Tema::stilRengi(h.renk())));
    yatay->addWidget(cubuk, 0, Qt::AlignTop);
    auto *dikey = new QVBoxLayout;
    dikey->setSpacing(2);
    yatay->addLayout(dikey, 1);

    auto *ilk = new QHBoxLayout;
    auto *baslik = new IkiSatirEtiket(h.baslik(), w);
    baslik->setFont(dpxYazi(12.5, okunan ? QFont::Medium : QFont::DemiBold));
    baslik->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(Tema::stilRengi(kKoyu)));
    baslik->setObjectName(QStringLiteral("zil-satir-baslik"));
    // Room for two lines of text and 2 px to spare: with a line spacing of 18 the title may be 38
    // px high.
    baslik->setMaximumHeight(QFontMetrics(baslik->font()).lineSpacing() * 2 + 2);
    ilk->addWidget(baslik, 1);
    // A read row tells how long ago it was read, or falls back to the planned time when no reading
    // time is known; an unread row goes by the planned time.
    const QString zaman =
        hatirlatmaGoreceliZaman(okunan && !h.okunma().isEmpty() ? h.okunma() : h.planlanan());
    if (!zaman.isEmpty()) {
        auto *z = yazi(zaman, 11, QFont::Normal, kGri, w);
        z->setObjectName(QStringLiteral("zil-satir-zaman"));
        ilk->addWidget(z, 0, Qt::AlignTop);
    }
    dikey->addLayout(ilk);

    QStringList parcalar;
    // Blank parts are dropped before joining, so the dot stands only between two texts, and with
    // both blank the line is not made at all.
    for (const QString &p : {h.etiket(), hatirlatmaZamanMetni(h)})
        if (!p.trimmed().isEmpty())
            parcalar << p;
    if (!parcalar.isEmpty()) {
        auto *ikinci = yazi(parcalar.join(QStringLiteral(" · ")), 11.5, QFont::Normal, kGri, w);
        ikinci->setObjectName(QStringLiteral("zil-satir-zamani"));
        dikey->addWidget(ikinci);
    }
    if (!h.konum().isEmpty()) {
        auto *konumSatiri = new QHBoxLayout;
        konumSatiri->setSpacing(4);
        konumSatiri->addWidget(simge(0xF3C5, IkonStili::Dolu, 10, kGri, w));
        auto *konum = yazi(h.konum(), 11.5, QFont::Normal, kGri, w);
        konum->setObjectName(QStringLiteral("zil-satir-konum"));
        konumSatiri->addWidget(konum, 1);
        dikey->addLayout(konumSatiri);
    }

    const qint64 id = h.id();
    QList<QAbstractButton *> dugmeler;
    // The line wraps: the snooze choices do not fit the panel's width on one line.
    auto *eylemSatiri = new QWidget(w);
    auto *eylemler = new SarmaliDuzen(4, 4, false, eylemSatiri);
    eylemler->satirHizasiAyarla(SarmaliDuzen::SatirHizasi::orta);
    // The open snooze choices replace the usual buttons. A read row ignores the flag and goes to
    // the other branch, where it can offer nothing but completing.
    if (durum.ertelemeAcik && !okunan) {
        eylemler->addWidget(yazi(QStringLiteral("Ertele:"), 11.5, QFont::DemiBold, kGri, eylemSatiri));
        for (const ErtelemeSecenegi &s : hatirlatmaErtelemeSecenekleri()) {
            auto *d = new KucukDugme(s.etiket, 0, kMavi, eylemSatiri);
            d->setObjectName(QStringLiteral("zil-ertele-%1").arg(s.dk));
            const qint64 dakika = s.dk;
            // The lambda holds copies of key, id and minutes, since the option and the reminder it
            // was built from may be gone by the time of the click.
            connect(d, &QAbstractButton::clicked, this,
                    [this, anahtar, id, dakika] { calistir(anahtar, Eylem::ertele, id, dakika); });
            dugmeler << d;
        }
        auto *vazgec = new KucukDugme(QStringLiteral("Vazgeç"), 0, Tema::Palet::gri500, eylemSatiri);
        vazgec->setObjectName(QStringLiteral("zil-vazgec"));
        connect(vazgec, &QAbstractButton::clicked, this, [this, anahtar] { ertelemeAc(anahtar, false); });
        dugmeler << vazgec;
    } else {
        if (!okunan && h.okunabilir()) {
            auto *d = new KucukDugme(QStringLiteral("Okundu"), 0xF00C, kGri, eylemSatiri);
            d->setObjectName(QStringLiteral("zil-okundu"));
            connect(d, &QAbstractButton::clicked, this,
                    [this, anahtar, id] { calistir(anahtar, Eylem::okundu, id); });
            dugmeler << d;
        }
        if (!okunan && h.ertelenebilir()) {
            auto *d = new KucukDugme(QStringLiteral("Ertele"), 0xF017, kGri, eylemSatiri);
            d->setObjectName(QStringLiteral("zil-ertele"));
            connect(d, &QAbstractButton::clicked, this, [this, anahtar] { ertelemeAc(anahtar, true); });
            dugmeler << d;
        }
        // Unlike the two actions above, completing is offered on read rows as well, as long as the
        // reminder allows it.
        if (h.tamamlanabilirEylem()) {
            auto *d = new KucukDugme(QStringLiteral("Tamamla"), 0xF058, kYesil, eylemSatiri);
            d->setObjectName(QStringLiteral("zil-tamamla"));
            connect(d, &QAbstractButton::clicked, this,
                    [this, anahtar, id] { calistir(anahtar, Eylem::tamamla, id); });
            dugmeler << d;
        }
    }
    if (!dugmeler.isEmpty()) {
        for (QAbstractButton *d : dugmeler) {
            // One running action locks every button of its row, the snooze choices and cancel
            // included; other rows stay usable.
            d->setEnabled(!durum.mesgul);
            eylemler->addWidget(d);
        }
        if (durum.mesgul) {
            auto *doner = new DpxDonenSimge(10, kGri, eylemSatiri);
            doner->setObjectName(QStringLiteral("zil-satir-mesgul"));
            eylemler->addWidget(doner);
        }
        dikey->addWidget(eylemSatiri);
    } else {
        // The line is not in a layout yet and no signal of it is running, so it can be deleted at
        // once. Left alive, it would remain an unplaced child of the row.
        delete eylemSatiri;
    }
    return w;
}

QWidget *HatirlatmaPaneli::alt(QWidget *ust) {
    const HatirlatmaKutusuDurumu &d = kutu_.durum();
    auto *w = new QFrame(ust);
    w->setObjectName(QStringLiteral("zil-alt"));
    w->setStyleSheet(QStringLiteral("#zil-alt { border-top: 1px solid %1; background: transparent; }")
                         .arg(Tema::stilRengi(kCizgi)));
    auto *s = dpxYatayDuzen(w, -1, {8, 4, 8, 6});
    const bool isaretleniyor = zil_.isaretleniyor();
    auto *tumu =
        metinDugmesi(isaretleniyor ? QStringLiteral("İşaretleniyor…") : QStringLiteral("Tümünü okundu yap"),
                     0xF560, QStringLiteral("zil-tumunu-oku"), w);
    // Either sign of unread reminders is enough: the box's count or a row in its list. With a
    // count of 3 and an empty list the button still works, but not while a marking is under way.
    tumu->setEnabled(!isaretleniyor && (d.okunmamis >= 1 || !d.okunmamislar.isEmpty()));
    HatirlatmaZili *zil = &zil_;
    connect(tumu, &QAbstractButton::clicked, zil, [zil] { zil->tumunuOku(); });
    auto *gecmis = metinDugmesi(QStringLiteral("Bildirim geçmişi"), 0xF061, QStringLiteral("zil-gecmis"), w);
    connect(gecmis, &QAbstractButton::clicked, zil, &HatirlatmaZili::gecmis);
    s->addWidget(tumu);
    s->addStretch(1);
    s->addWidget(gecmis);
    return w;
}

void HatirlatmaPaneli::calistir(const QString &anahtar, Eylem eylem, qint64 id, qint64 dakika) {
    if (satirlar_.value(anahtar).mesgul)
        return;
    // The flag must be set before the coroutine starts. calistirIs() runs at once up to its first
    // suspension and could even finish, and a flag set after that would leave the row busy for
    // good.
    satirlar_[anahtar].mesgul = true;
    kur();
    calistirIs(anahtar, eylem, id, dakika);
}

// Key and numbers are taken by value, because the coroutine goes on after the caller has returned
// and the clicked button, whose lambda held the key, has been deleted by the rebuild.
QCoro::Task<> HatirlatmaPaneli::calistirIs(QString anahtar, Eylem eylem, qint64 id, qint64 dakika) {
    // Panel and bell may be destroyed while the box is awaited, so after the wait they are reached
    // only through these pointers, which turn null in that case.
    QPointer<HatirlatmaPaneli> ben(this);
    QPointer<HatirlatmaZili> zil(&zil_);
    QPointer<HatirlatmaKutusu> kutu(&kutu_);
    QString mesaj;
    QString hata;
    try {
        // Marking as read sets no message; the other two take the one in the returned record and
        // fall back to a fixed text when it is empty.
        if (eylem == Eylem::okundu) {
            co_await kutu->okundu(id);
        } else if (eylem == Eylem::ertele) {
            const TkKayit kayit = co_await kutu->ertele(id, dakika);
            mesaj = kayit.mesaj.isEmpty() ? QStringLiteral("Hatırlatma ertelendi.") : kayit.mesaj;
        } else {
            const TkKayit kayit = co_await kutu->tamamla(id);
            mesaj = !kayit.mesaj.isEmpty()       ? kayit.mesaj
                    : kayit.etkinlikTamamlandi() ? QStringLiteral("Etkinlik tamamlandı olarak işaretlendi.")
                                                 : QStringLiteral("Hatırlatma kapatıldı.");
        }
    } catch (...) {
        hata = tkHataMetni(std::current_exception());
    }
    // The report comes before the check on the panel, so the user still hears the outcome when the
    // drop-down has been closed and destroyed meanwhile. The second argument tells the bell that
    // the text is an error.
    if (zil)
        zil->bildir(hata.isEmpty() ? mesaj : hata, !hata.isEmpty());
    // From here on members are used, which is allowed only while the panel exists.
    if (!ben)
        co_return;
    // Clears both flags, on success and on failure alike. After a failed snooze the row therefore
    // shows its usual buttons again, and the choices have to be opened anew for another try.
    satirlar_[anahtar] = SatirDurumu{};
    kur();
}

} // namespace tarvix
