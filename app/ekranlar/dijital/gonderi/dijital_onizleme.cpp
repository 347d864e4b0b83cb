/*
 * Draws an approximate picture of a social post as Instagram, Facebook or LinkedIn would show it.
 * Input arrives through guncelle, which picks the tab, keeps the media index in range and compares
 * a key of everything that shapes the frame: an unchanged key only swaps the caption texts, a
 * changed one makes kur build new content. The media box holds no media itself; it reads the
 * input, index and pictures back from its owner while painting, and its arrows call medyaGoster.
 * Pictures are fetched on first use and cached by address, and each arrival rebuilds the frame.
 */
#include "app/ekranlar/dijital/gonderi/dijital_onizleme.h"

#include "app/core/tema.h"
#include "app/ekranlar/dijital/gonderi/dj_stil.h"
#include "app/kit/dpx_duzen.h"

#include "app/ekranlar/dijital/dj_gorsel.h"
#include "app/ekranlar/dijital/dj_gorunum.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_kart_basligi.h"
#include "app/kit/dpx_mini_secim.h"
#include "app/kit/ikon_etiketi.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBoundaryFinder>
#include <QVBoxLayout>

#include <utility>

namespace tarvix {

using namespace tarvix::dijital;

namespace {

const QColor kGri = QColor::fromRgba(Tema::Palet::gri500);

// Gives the capital drawn when an account has no picture. One "@" is dropped and the ends trimmed
// first, so "@ada" gives "A"; a name with nothing left gives "?".
QString ilkHarf(const QString &ad) {
    QString a = ad;
    if (const int at = int(a.indexOf(u'@')); at >= 0)
        a.remove(at, 1);
    a = a.trimmed();
    if (a.isEmpty())
        return QStringLiteral("?");
    // Cuts at a grapheme boundary rather than after one QChar, so a letter with combining marks or
    // an emoji made of several code units is not split in half.
    QTextBoundaryFinder f(QTextBoundaryFinder::Grapheme, a);
    const int son = int(f.toNextBoundary());
    return a.left(son > 0 ? son : 1).toUpper();
}

// An account's picture, or its first letter on a tint of the colour.
class Avatar : public QWidget {
public:
    // An invalid colour falls back to grey, which is what the Instagram row relies on when it
    // passes an empty one. The ring adds 6 pixels to the widget: a 30 pixel avatar with a ring
    // takes 36.
    Avatar(QImage resim, QString ad, int boyut, bool halka, bool kare, QColor renk, QWidget *ust = nullptr)
        : QWidget(ust), resim_(std::move(resim)), ad_(std::move(ad)), boyut_(boyut), halka_(halka),
          kare_(kare), renk_(renk.isValid() ? renk : QColor::fromRgba(Tema::Palet::gri600)) {
        const int dis = boyut_ + (halka_ ? 6 : 0);
        setFixedSize(dis, dis);
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QRectF r(0, 0, boyut_, boyut_);
        // The ring is three layers: a gradient disc over the whole widget, a white disc 1.5 pixels
        // inside it, and the picture moved in by 3. That leaves 1.5 pixels of colour and 1.5 of
        // white around the picture.
        if (halka_) {
            QLinearGradient g(0, height(), width(), 0);
            g.setColorAt(0, QColor::fromRgba(Tema::Palet::instagramTuruncu));
            g.setColorAt(0.5, QColor::fromRgba(Tema::Palet::instagramPembe));
            g.setColorAt(1, QColor::fromRgba(Tema::Palet::instagramMor));
            p.setBrush(g);
            p.setPen(Qt::NoPen);
            p.drawEllipse(rect());
            p.setBrush(QColor::fromRgba(Tema::Palet::beyaz));
            p.drawEllipse(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5));
            r.moveTo(3, 3);
        }
        QPainterPath yol;
        if (kare_)
            yol.addRoundedRect(r, boyut_ * 0.18, boyut_ * 0.18);
        else
            yol.addEllipse(r);
        // From here the painting is clipped to the circle or rounded square, so the picture and
        // the tint below can both be drawn as plain rectangles.
        p.setClipPath(yol);
        if (!resim_.isNull()) {
            // Scaled until both sides cover the square, then the middle is taken. A 60x30 picture
            // at size 30 stays 60 wide and is read from x = 15, losing 15 pixels on each side.
            const QImage k =
                resim_.scaled(boyut_, boyut_, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
            p.drawImage(r, k,
                        QRectF((k.width() - boyut_) / 2.0, (k.height() - boyut_) / 2.0, boyut_, boyut_));
            return;
        }
        // The tint is a 14 percent copy of the colour; the letter on it uses the full colour.
        QColor zemin = renk_;
        zemin.setAlphaF(0.14);
        p.fillRect(r, zemin);
        QFont f = font();
        f.setPixelSize(int(boyut_ * 0.42));
        f.setWeight(QFont::ExtraBold);
        p.setFont(f);
        p.setPen(renk_);
        p.drawText(r, Qt::AlignCenter, ilkHarf(ad_));
    }

private:
    QImage resim_;
    QString ad_;
    int boyut_;
    bool halka_, kare_;
    QColor renk_;
};

// The media box: the shown medium (a film icon for a video, the picture covering, a grey icon
// when there is none or it failed), its position, arrows and dots, and the overlays of the
// vertical views drawn over it.
class MedyaKutusu : public QWidget {
public:
    // Which overlays paintEvent draws: ust is the name strip at the top, cubuk the thin bar above
    // it (drawn only together with ust), alt the darkened foot with name and caption, sagSutun the
    // icon column at the right. kur sets them from the tab and the type.
    struct Katman {
        bool ust = false, cubuk = false, alt = false, sagSutun = false;
        QString ad, metin;
    };
    // The owner pointer is used in painting and in mouse handling, so the box must not outlive the
    // preview; kur places it inside the preview's own content, which ties their lifetimes.
    MedyaKutusu(DijitalPlatformOnizleme *o, bool dikey, Katman katman, QWidget *ust = nullptr)
        : QWidget(ust), o_(o), dikey_(dikey), katman_(std::move(katman)) {
        setObjectName(QStringLiteral("medyaKutusu"));
        setMinimumHeight(120);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    }
    // Takes a new caption without a rebuild. It repaints only when the foot overlay is on, since
    // no other part of the box shows the caption.
    void metinAyarla(const QString &metin) {
        if (katman_.metin == metin)
            return;
        katman_.metin = metin;
        if (katman_.alt)
            update();
    }
    bool hasHeightForWidth() const override { return true; }
    // Vertical boxes are 9:16 and the others square: a width of 360 gives a height of 640 or 360.
    // The layout asks for this through hasHeightForWidth.
    int heightForWidth(int w) const override { return dikey_ ? int(w / 0.5625) : w; }
    QSize sizeHint() const override { return {320, heightForWidth(320)}; }
    // Both the painting and the mouse test use these rectangles, so an arrow's click area stays
    // where it is drawn.
    QRectF solOk() const { return {6, height() / 2.0 - 12, 24, 24}; }
    QRectF sagOk() const { return {width() - 30.0, height() / 2.0 - 12, 24, 24}; }

protected:
    // The conditions match those under which paintEvent draws the arrows, so a click where no
    // arrow shows does nothing. medyaGoster may replace this very box, so nothing here touches the
    // widget after the call.
    void mouseReleaseEvent(QMouseEvent *e) override {
        const int n = int(o_->girdi().medya.size());
        const int i = o_->medyaIndeksi();
        if (n > 1 && i > 0 && solOk().contains(e->position()))
            o_->medyaGoster(i - 1);
        else if (n > 1 && i < n - 1 && sagOk().contains(e->position()))
            o_->medyaGoster(i + 1);
    }
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r = rect();
        p.fillRect(r, dikey_ ? QColor::fromRgba(Tema::Palet::gri800) : QColor::fromRgba(Tema::Palet::gri100));
        const QList<DjMedya> &m = o_->girdi().medya;
        const int n = int(m.size());
        // The empty list is handled apart because std::clamp needs its upper bound not below the
        // lower one; -1 then means there is no medium and leads to the picture icon.
        const int i = n ? std::clamp(o_->medyaIndeksi(), 0, n - 1) : -1;
        const auto simge = [&](char32_t kod) {
            QFont f = ikonYaziTipi(IkonStili::Dolu, 34);
            p.setFont(f);
            p.setPen(QColor::fromRgba(Tema::Palet::gri400));
            p.drawText(r, Qt::AlignCenter, QString::fromUcs4(&kod, 1));
        };
        if (i < 0) {
            simge(0xf03e);
        } else if (m[i].type == u"video") {
            // A video shows only its icon, and its address is not requested as a picture.
            simge(0xf008);
        } else {
            // Painting is what starts the download of a medium: the first call returns a null
            // picture and the icon is drawn, and when the picture arrives the owner rebuilds and a
            // new box paints it.
            const QImage g = o_->gorsel(m[i].url);
            if (g.isNull()) {
                simge(0xf03e);
            } else {
                // Covers the box like a centred crop: the picture is enlarged until no side falls
                // short, and the overflow is cut equally on both sides.
                const QImage k = g.scaled(size(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
                p.drawImage(
                    r, k,
                    QRectF((k.width() - width()) / 2.0, (k.height() - height()) / 2.0, width(), height()));
            }
        }
        QFont yazi = font();
        if (katman_.ust) {
            if (katman_.cubuk)
                p.fillRect(QRectF(8, 6, width() - 16, 2.5),
                           QColor::fromRgba(Tema::saydam(Tema::Palet::beyaz, 140)));
            yazi.setPixelSize(12);
            yazi.setBold(true);
            p.setFont(yazi);
            p.setPen(QColor::fromRgba(Tema::Palet::beyaz));
            p.drawText(QRectF(40, 12, width() - 90, 26), Qt::AlignVCenter | Qt::AlignLeft,
                       QFontMetrics(yazi).elidedText(katman_.ad, Qt::ElideRight, width() - 100));
            yazi.setBold(false);
            p.setFont(yazi);
            p.setPen(QColor::fromRgba(Tema::saydam(Tema::Palet::beyaz, 190)));
            p.drawText(QRectF(width() - 56, 12, 48, 26), Qt::AlignVCenter | Qt::AlignRight,
                       QStringLiteral("Şimdi"));
            p.setBrush(QColor::fromRgba(Tema::saydam(Tema::Palet::beyaz, 80)));
            p.setPen(Qt::NoPen);
            p.drawEllipse(QRectF(12, 13, 24, 24));
        }
        if (katman_.alt) {
            // The foot darkens from clear to dark over the lowest 110 pixels, so that white text
            // stays readable on a bright picture. It is painted after the medium and before the
            // texts for that reason.
            QLinearGradient g(0, height() - 110, 0, height());
            g.setColorAt(0, QColor::fromRgba(Tema::saydam(Tema::Palet::siyah, 0)));
            g.setColorAt(1, QColor::fromRgba(Tema::saydam(Tema::Palet::siyah, 170)));
            p.fillRect(QRectF(0, height() - 110, width(), 110), g);
            yazi.setPixelSize(12);
            yazi.setBold(true);
            p.setFont(yazi);
            p.setPen(QColor::fromRgba(Tema::Palet::beyaz));
            p.drawText(QRectF(40, height() - 86, width() - 100, 22), Qt::AlignVCenter,
                       QFontMetrics(yazi).elidedText(katman_.ad, Qt::ElideRight, width() - 100));
            p.setBrush(QColor::fromRgba(Tema::saydam(Tema::Palet::beyaz, 80)));
            p.setPen(Qt::NoPen);
            p.drawEllipse(QRectF(12, height() - 86, 22, 22));
            // The caption gets two lines. Line breaks are folded into spaces and the text is
            // elided to two line widths less 20 pixels, room for what word wrapping leaves unused:
            // a 320 pixel box gives 256 * 2 - 20 = 492.
            if (!katman_.metin.trimmed().isEmpty()) {
                yazi.setBold(false);
                p.setFont(yazi);
                p.setPen(QColor::fromRgba(Tema::Palet::beyaz));
                p.drawText(QRectF(12, height() - 60, width() - 64, 40), Qt::TextWordWrap,
                           QFontMetrics(yazi).elidedText(katman_.metin.trimmed().simplified(), Qt::ElideRight,
                                                         (width() - 64) * 2 - 20));
            }
        }
        if (katman_.sagSutun) {
            QFont f = ikonYaziTipi(IkonStili::Dolu, 18);
            p.setFont(f);
            p.setPen(QColor::fromRgba(Tema::Palet::beyaz));
            const char32_t kodlar[] = {0xf004, 0xf075, 0xf1d8};
            // The icons stack upwards from the bottom in steps of 34 pixels: in a box 568 high
            // their tops are at 448, 482 and 516.
            for (int k = 0; k < 3; ++k)
                p.drawText(QRectF(width() - 34, height() - 18 - 34.0 * (3 - k), 24, 28), Qt::AlignCenter,
                           QString::fromUcs4(&kodlar[k], 1));
        }
        if (n > 1) {
            // In the vertical views the counter starts at 44, below the name strip, which ends at
            // 38.
            const qreal ustBosluk = dikey_ ? 44 : 8;
            const QString sira = QStringLiteral("%1/%2").arg(i + 1).arg(n);
            yazi.setPixelSize(11);
            yazi.setBold(true);
            p.setFont(yazi);
            const qreal gw = QFontMetrics(yazi).horizontalAdvance(sira) + 14;
            p.setPen(Qt::NoPen);
            p.setBrush(QColor::fromRgba(Tema::saydam(Tema::Palet::gri900, 190)));
            p.drawRoundedRect(QRectF(8, ustBosluk, gw, 20), 10, 10);
            p.setPen(QColor::fromRgba(Tema::Palet::beyaz));
            p.drawText(QRectF(8, ustBosluk, gw, 20), Qt::AlignCenter, sira);
            const auto ok = [&](const QRectF &o, bool sol) {
                p.setPen(Qt::NoPen);
                p.setBrush(QColor::fromRgba(Tema::Palet::beyaz));
                p.drawEllipse(o);
                QFont f = ikonYaziTipi(IkonStili::Dolu, 11);
                p.setFont(f);
                p.setPen(QColor::fromRgba(Tema::Palet::gri700));
                const char32_t kod = sol ? 0xf053 : 0xf054;
                p.drawText(o, Qt::AlignCenter, QString::fromUcs4(&kod, 1));
            };
            // The first medium has no left arrow and the last no right one, so paging stops at the
            // ends instead of wrapping round.
            if (i > 0)
                ok(solOk(), true);
            if (i < n - 1)
                ok(sagOk(), false);
            const qreal alt = katman_.alt ? 4 : 8;
            // The dots stand 10 pixels apart and each takes half a step to either side of the
            // centre: four dots in a 320 pixel box start at 160 - 20 = 140 and follow at 150, 160
            // and 170.
            const qreal bas = width() / 2.0 - n * 5.0;
            for (int k = 0; k < n; ++k) {
                p.setPen(Qt::NoPen);
                p.setBrush(k == i ? QColor::fromRgba(Tema::Palet::mavi600)
                                  : QColor::fromRgba(Tema::saydam(Tema::Palet::beyaz, 190)));
                p.drawEllipse(QRectF(bas + k * 10.0, height() - alt - 6, 6, 6));
            }
        }
    }

private:
    DijitalPlatformOnizleme *o_;
    bool dikey_;
    Katman katman_;
};

// A plain label in a colour and size, without a style sheet: the preview is rebuilt often and
// a style sheet per label costs more than the rest of the frame.
QLabel *etiket(const QString &metin, QRgb renk, qreal piksel, bool kalin = false, QWidget *ust = nullptr) {
    auto *l = new QLabel(metin, ust);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor::fromRgba(renk));
    l->setPalette(p);
    QFont f = l->font();
    f.setPixelSize(qRound(piksel));
    f.setBold(kalin);
    l->setFont(f);
    return l;
}

// Builds the caption as rich text, with an optional bold name before it and tags and mentions in
// the given colour. A blank caption gives a grey hint in its place, still after the name.
QString zengin(const QString &ad, const QString &tamMetin, const QString &renk) {
    // At most six lines show: the rest of a long caption only costs layout.
    const QString metin = tamMetin.left(720);
    QString h;
    if (!ad.isEmpty())
        h += QStringLiteral("<b>") + ad.toHtmlEscaped() + QStringLiteral("</b> ");
    if (metin.trimmed().isEmpty())
        return h +
               djStil(QStringLiteral("<span style='color:{gri400}'>Paylaşım metni burada görünür.</span>"));
    // Every piece is escaped before it is put between tags, so "<" or "&" typed by the user shows
    // as typed. Line breaks become <br> only afterwards, or the escaping would turn those tags
    // into text.
    for (const DjMetinParcasi &p : djParcala(metin)) {
        QString t = p.metin.toHtmlEscaped();
        t.replace(u'\n', QStringLiteral("<br>"));
        // Colour and text go into one arg call, which fills both places in a single pass, so a
        // "%1" typed in the caption is not taken for a placeholder.
        h += p.baglanti ? QStringLiteral("<span style='color:%1'>%2</span>").arg(renk, t) : t;
    }
    return h;
}

// The label guncelle later refills with zengin, so the name and colour given here must also be
// kept in metinAdi_ and metinRengi_ by the caller.
QLabel *altyazi(const QString &ad, const QString &metin, const QString &renk, int satir) {
    auto *l = new QLabel;
    l->setObjectName(QStringLiteral("onizlemeMetni"));
    l->setTextFormat(Qt::RichText);
    l->setWordWrap(true);
    l->setText(zengin(ad, metin, renk));
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor::fromRgba(Tema::Palet::gri900));
    l->setPalette(p);
    QFont f = l->font();
    f.setPixelSize(13);
    l->setFont(f);
    // Limits the label to the given number of lines by height, cutting off the rest: with a line
    // spacing of 16, six lines give 100 pixels.
    l->setMaximumHeight(QFontMetrics(l->font()).lineSpacing() * satir + 4);
    l->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    return l;
}

// Each action gets an equal share of the width, and the stretches on both sides keep its icon and
// word in the middle of that share.
QWidget *eylemler(const QList<std::pair<char32_t, QString>> &l) {
    auto *w = new QWidget;
    auto *s = dpxYatayDuzen(w, -1, {4, 4, 4, 6});
    for (const auto &[kod, ad] : l) {
        auto *e = new QWidget;
        auto *es = dpxYatayDuzen(e, 5);
        es->addStretch(1);
        es->addWidget(new IkonEtiketi(Ikon{kod}, 12, kGri));
        es->addWidget(etiket(ad, Tema::Palet::gri500, 11.5));
        es->addStretch(1);
        s->addWidget(e, 1);
    }
    return w;
}

// "Şimdi · " and a small globe.
QWidget *simdiSatiri() {
    auto *w = new QWidget;
    auto *s = dpxYatayDuzen(w, 3);
    s->addWidget(etiket(QStringLiteral("Şimdi ·"), Tema::Palet::gri500, 11));
    s->addWidget(new IkonEtiketi(Ikon{0xf0ac}, 9, kGri));
    s->addStretch(1);
    return w;
}

QFrame *cizgi() {
    auto *c = new QFrame;
    c->setFrameShape(QFrame::HLine);
    c->setStyleSheet(djStil(QStringLiteral("color:{gri200};")));
    return c;
}

} // namespace

// Splits a text into plain and linked pieces that, joined again, give the text back unchanged.
// "Yeni #kampanya var" gives "Yeni ", "#kampanya" (linked) and " var"; a "#" or "@" with no
// letter, digit, underscore or dot after it stays plain.
QList<DjMetinParcasi> djParcala(const QString &metin) {
    static const QRegularExpression desen(QStringLiteral("[#@][\\p{L}\\p{N}_.]+"),
                                          QRegularExpression::UseUnicodePropertiesOption);
    QList<DjMetinParcasi> l;
    qsizetype son = 0;
    for (auto it = desen.globalMatch(metin); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // Skips the empty piece that would arise when a match opens the text or directly follows
        // another, as in "#bir#iki".
        if (m.capturedStart() > son)
            l << DjMetinParcasi{metin.mid(son, m.capturedStart() - son), false};
        l << DjMetinParcasi{m.captured(), true};
        son = m.capturedEnd();
    }
    if (son < metin.size())
        l << DjMetinParcasi{metin.mid(son), false};
    return l;
}

// Builds the lasting parts once: tabs, frame and footnote. kur runs last because it needs the
// frame's layout and the footnote label; it fills the frame from the still empty input, so the
// preview shows something before the first guncelle.
DijitalPlatformOnizleme::DijitalPlatformOnizleme(Kapsayici *oturum, QWidget *ust)
    : QWidget(ust), oturum_(oturum), cerceve_(new QWidget), dipNot_(new QLabel) {
    setObjectName(QStringLiteral("djOnizleme"));
    auto *govde = new QWidget;
    auto *d = dpxDikeyDuzen(govde, 10, {14, 4, 14, 14});
    sekmeler_ = new DpxMiniSecim<QString>(sekme_,
                                          {{QStringLiteral("instagram"), QStringLiteral("Instagram")},
                                           {QStringLiteral("facebook"), QStringLiteral("Facebook")},
                                           {QStringLiteral("linkedin"), QStringLiteral("LinkedIn")}},
                                          [this](const QString &s) { sekmeSec(s); });
    d->addWidget(sekmeler_, 0, Qt::AlignHCenter);
    cerceve_->setObjectName(QStringLiteral("onizlemeCercevesi"));
    cerceve_->setAttribute(Qt::WA_StyledBackground);
    cerceve_->setStyleSheet(djStil(QStringLiteral(
        "#onizlemeCercevesi{background:{beyaz};border:1px solid {gri200};border-radius:12px;}")));
    cerceveDizi_ = dpxDikeyDuzen(cerceve_, 0, {1, 1, 1, 1});
    d->addWidget(cerceve_);
    dipNot_->setObjectName(QStringLiteral("onizlemeDipNotu"));
    dipNot_->setAlignment(Qt::AlignHCenter);
    dipNot_->setWordWrap(true);
    dipNot_->setStyleSheet(djStil(QStringLiteral("color:{gri400};font-size:11px;")));
    d->addWidget(dipNot_);
    auto *kart = new DpxKart(
        new DpxKartBasligi(Ikon{0xf06e}, QColor::fromRgba(Tema::Palet::gri600), QStringLiteral("Önizleme")),
        govde);
    auto *dis = dpxDikeyDuzen(this);
    dis->addWidget(kart);
    kur();
}

// Any platform other than Facebook and LinkedIn, the empty one included, lands on the Instagram
// tab, so sekme_ holds one of three values from here on.
QString DijitalPlatformOnizleme::sekmeCoz(const QString &platform) {
    const QString p = platform.toLower();
    if (p == u"facebook" || p == u"linkedin")
        return p;
    return QStringLiteral("instagram");
}

void DijitalPlatformOnizleme::guncelle(DjOnizlemeGirdisi girdi) {
    // The first input decides the tab in every case. Later ones move it only when the platform
    // itself changed and the user has not picked a tab by hand.
    if (ilk_ || (!elleSecildi_ && girdi.platform != girdi_.platform))
        sekme_ = sekmeCoz(girdi.platform);
    ilk_ = false;
    // Copied before the move below, which leaves girdi without dependable content.
    const QString metin = girdi.metin;
    girdi_ = std::move(girdi);
    const int n = int(girdi_.medya.size());
    // Removing media can leave the index past the end: with the third of three shown and one
    // removed, it falls from 2 to 1; with none left it goes to 0.
    if (medyaIndeksi_ >= n)
        medyaIndeksi_ = n ? n - 1 : 0;
    // Done before the key is compared, so the tab bar follows sekme_ on both paths, with and
    // without a rebuild.
    sekmeler_->setDeger(sekme_);
    // A keystroke changes only the caption: the frame stays and its texts follow.
    if (icerik_ && yapi() == yapi_) {
        // The feed views have a caption label and the vertical ones only the box's overlay, so
        // each is updated if it exists. The label is refilled with the name and colour kur stored.
        if (metinEtiketi_)
            static_cast<QLabel *>(metinEtiketi_.data())->setText(zengin(metinAdi_, metin, metinRengi_));
        if (kutu_)
            static_cast<MedyaKutusu *>(kutu_.data())->metinAyarla(metin);
        return;
    }
    kur();
}

// The key that decides between swapping texts and rebuilding. Whatever changes the shape of the
// frame must be in it, or guncelle would leave the old frame standing. The flags take one bit
// each, so an editable post with both callbacks gives 2 + 4 = 6. Of the caption only blank or not
// counts, so typing within a filled caption keeps the frame.
QString DijitalPlatformOnizleme::yapi() const {
    QStringList l{sekme_,
                  girdi_.tur,
                  girdi_.hesapAdi,
                  girdi_.avatarUrl,
                  QString::number(medyaIndeksi_),
                  QString::number(girdi_.aiGorselIndeksi),
                  QString::number(int(girdi_.saltOkunur) | int(bool(girdi_.onKaldir)) << 1 |
                                  int(bool(girdi_.onYenidenUret)) << 2),
                  girdi_.yenidenUretEtiketi,
                  QString::number(gorseller_.size()),
                  girdi_.metin.trimmed().isEmpty() ? QStringLiteral("0") : QStringLiteral("1")};
    for (const DjMedya &m : girdi_.medya)
        l << m.url << m.type;
    // The separator is a control character, so neighbouring fields such as "ab", "c" and "a", "bc"
    // do not join to the same key.
    return l.join(QChar(0x1f));
}

// A tab picked by hand sets elleSecildi_, after which a change of platform in guncelle no longer
// moves it.
void DijitalPlatformOnizleme::sekmeSec(const QString &sekme) {
    sekme_ = sekmeCoz(sekme);
    elleSecildi_ = true;
    sekmeler_->setDeger(sekme_);
    kur();
}

// Indexes outside the list are clamped to its ends. With the AI picture at 2 and a regenerate
// callback set, going from 1 to 2 or from 2 to 1 rebuilds, while 0 to 1 only repaints.
void DijitalPlatformOnizleme::medyaGoster(int indeks) {
    const int n = int(girdi_.medya.size());
    const int once = medyaIndeksi_;
    medyaIndeksi_ = n ? std::clamp(indeks, 0, n - 1) : 0;
    // The box alone repaints unless the regenerate button comes or goes with the medium.
    const bool ai =
        girdi_.onYenidenUret && (once == girdi_.aiGorselIndeksi || medyaIndeksi_ == girdi_.aiGorselIndeksi);
    if (kutu_ && !ai) {
        // The key contains the media index, so it is renewed here; otherwise the next keystroke
        // would find a different key and rebuild the whole frame.
        yapi_ = yapi();
        kutu_->update();
        return;
    }
    kur();
}

QString DijitalPlatformOnizleme::gorunenAd() const {
    const QString a = girdi_.hesapAdi.trimmed();
    return a.isEmpty() ? QStringLiteral("Hesap seçin") : a;
}

bool DijitalPlatformOnizleme::dikey() const {
    return girdi_.tur == u"story" || girdi_.tur == u"reels";
}

QString DijitalPlatformOnizleme::dipNot() const {
    return dipNot_->text();
}

// Returns the cached picture or a null one, starting the request on the first miss. Without a
// session nothing is requested and the placeholders stay.
QImage DijitalPlatformOnizleme::gorsel(const QString &url) {
    if (url.isEmpty())
        return {};
    // Found by key and not by content: a null picture delivered for an address is kept as its
    // answer, so it is not requested again.
    if (const auto it = gorseller_.constFind(url); it != gorseller_.constEnd())
        return *it;
    if (oturum_ && !isteniyor_.value(url)) {
        // Marked before the request starts, because repeated paints and rebuilds ask for the same
        // address while it is still under way.
        isteniyor_.insert(url, true);
        // The answer can come after the preview is gone, so it is guarded by a weak pointer. The
        // rebuild is needed because avatars take their picture when they are created.
        QPointer<DijitalPlatformOnizleme> ben(this);
        djGorselGetir(*oturum_, url, this, [ben, url](const QImage &g) {
            if (!ben)
                return;
            ben->gorseller_.insert(url, g);
            ben->kur();
        });
    }
    return {};
}

// Replaces the whole content of the frame for the current tab, type and input. It also sets what
// the quick path of guncelle depends on: the key, the media box, the caption label and that
// label's name and colour.
void DijitalPlatformOnizleme::kur() {
    yapi_ = yapi();
    // The vertical views create no caption label, so the pointer is cleared first; otherwise
    // guncelle would go on writing into the label of the content being put away.
    metinEtiketi_ = nullptr;
    // The old content is hidden at once, which takes it out of the layout, but deleted only later:
    // a rebuild can start from a click on the media box or a button inside it, whose handler is
    // still running.
    if (icerik_) {
        icerik_->hide();
        icerik_->deleteLater();
    }
    icerik_ = new QWidget(cerceve_);
    auto *d = dpxDikeyDuzen(icerik_, 0);
    const QString ad = gorunenAd();
    const QString &tur = girdi_.tur;
    const bool dik = dikey();
    const QString platformKodu = sekme_;
    const QColor pRenk = platformRengi(platformKodu);
    const QImage avatar = gorsel(girdi_.avatarUrl);
    // The factor turns pixels into points at 96 dpi: 12.8 becomes 9.6. The ignored width policy
    // keeps a long account name from widening the preview; it is cut off instead.
    const auto adEtiketi = [&](qreal boyut) {
        auto *l = new QLabel;
        l->setObjectName(QStringLiteral("onizlemeAdi"));
        QFont f = l->font();
        f.setPointSizeF(boyut * 0.75);
        f.setBold(true);
        l->setFont(f);
        l->setText(ad);
        l->setMinimumWidth(40);
        l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        return l;
    };
    MedyaKutusu::Katman katman;
    katman.ad = ad;
    katman.metin = girdi_.metin;
    // LinkedIn uses the feed layout for a story or reel too; only its media box stays vertical,
    // since that follows the type and not the tab.
    const bool feed = sekme_ == u"linkedin" || !dik;
    if (!feed) {
        // A story gets the top strip with its bar and no caption. A reel gets the foot and the
        // icon column, and on Facebook the top strip as well, without the bar.
        if (tur == u"story") {
            katman.ust = katman.cubuk = true;
        } else if (sekme_ == u"instagram") {
            katman.alt = katman.sagSutun = true;
        } else {
            katman.ust = true;
            katman.alt = katman.sagSutun = true;
        }
    }
    auto *kutuSar = new QWidget;
    auto *kutu = new MedyaKutusu(this, dik, katman, kutuSar);
    kutu_ = kutu;
    auto *ks = dpxDikeyDuzen(kutuSar);
    ks->addWidget(kutu);
    // The action column over the shown medium.
    const int n = int(girdi_.medya.size());
    const int i = n ? std::clamp(medyaIndeksi_, 0, n - 1) : -1;
    // The column appears only over an existing medium in an editable post, and only when at least
    // one button would stand in it.
    if (i >= 0 && !girdi_.saltOkunur &&
        (girdi_.onKaldir || (girdi_.onYenidenUret && i == girdi_.aiGorselIndeksi))) {
        auto *sutun = new QWidget(kutu);
        sutun->setObjectName(QStringLiteral("onizlemeEylemleri"));
        auto *ss = dpxDikeyDuzen(sutun, 6);
        const auto dugme = [&](const char *adi, const QString &metin, const QString &renk,
                               std::function<void(int)> f) {
            auto *b = new QPushButton(metin, sutun);
            b->setObjectName(QLatin1String(adi));
            b->setCursor(Qt::PointingHandCursor);
            b->setStyleSheet(
                djStil(QStringLiteral("QPushButton{background:{beyaz@240};color:%1;border:none;"
                                      "border-radius:8px;padding:4px 9px;font-size:11.5px;font-weight:600;}"
                                      "QPushButton:hover{background:%1;color:{beyaz};}"))
                    .arg(renk));
            // The medium shown when pressed: paging keeps the buttons.
            QPointer<DijitalPlatformOnizleme> ben(this);
            // The callback is copied into the connection, so a rebuild that replaces the input
            // while it runs does not pull it away.
            QObject::connect(b, &QPushButton::clicked, b, [f, ben] {
                if (ben)
                    f(ben->medyaIndeksi());
            });
            ss->addWidget(b, 0, Qt::AlignRight);
        };
        // The colour names are resolved here because dugme puts them into a style that has already
        // been through djStil.
        if (girdi_.onKaldir)
            dugme("onizlemeKaldir", QStringLiteral("Kaldır"), djStil(QStringLiteral("{kirmizi600}")),
                  girdi_.onKaldir);
        if (girdi_.onYenidenUret && i == girdi_.aiGorselIndeksi)
            dugme("onizlemeYenidenUret", girdi_.yenidenUretEtiketi, djStil(QStringLiteral("{mor700}")),
                  girdi_.onYenidenUret);
        sutun->adjustSize();
        // A starting place for a box of the hinted 320 pixels; the first resize puts the column
        // where it belongs.
        sutun->move(std::max(0, 320 - sutun->width()), dik ? 44 : 8);
        // Kept at the right edge as the box grows.
        class Sag : public QObject {
        public:
            // The helper is a child of the column and goes with it, which also ends its filter on
            // the box. On each resize it sets the column 8 pixels from the right edge: a 90 pixel
            // column in a 320 pixel box moves to x = 222.
            Sag(QWidget *s, QWidget *k, int y) : QObject(s), s_(s), y_(y) { k->installEventFilter(this); }
            bool eventFilter(QObject *o, QEvent *e) override {
                if (e->type() == QEvent::Resize)
                    s_->move(static_cast<QWidget *>(o)->width() - s_->width() - 8, y_);
                // Returning false lets the box handle the resize itself as well.
                return false;
            }
            QWidget *s_;
            int y_;
        };
        new Sag(sutun, kutu, dik ? 44 : 8);
    }
    const auto satir = [](QWidget *w, QMargins m = {10, 10, 10, 10}) {
        auto *s = dpxYatayDuzen(w, 8, m);
        return s;
    };
    // The author's row of a Facebook or LinkedIn post: the avatar, then the name over what each
    // network puts under it (the caller adds those and what stands at the right).
    const auto yazarSatiri = [&](int boy, bool kare) {
        auto *bas = new QWidget;
        auto *s = satir(bas);
        s->addWidget(new Avatar(avatar, ad, boy, false, kare, pRenk));
        auto *ads = dpxDikeyDuzen(nullptr, 0);
        ads->addWidget(adEtiketi(12.8));
        s->addLayout(ads, 1);
        d->addWidget(bas);
        return std::pair{s, ads};
    };
    // Their caption above the medium (no name before it, in the network's colour), then a rule.
    const auto metinVeMedya = [&](const QString &renk, int satirlar) {
        // The name is cleared, since one left from the Instagram tab would be put before the
        // caption by the next keystroke.
        metinAdi_.clear();
        metinRengi_ = djStil(renk);
        auto *m = altyazi({}, girdi_.metin, metinRengi_, satirlar);
        metinEtiketi_ = m;
        m->setContentsMargins(10, 0, 10, 8);
        d->addWidget(m);
        d->addWidget(kutuSar);
        d->addWidget(cizgi());
    };
    if (sekme_ == u"instagram" && feed) {
        auto *bas = new QWidget;
        auto *s = satir(bas);
        s->addWidget(new Avatar(avatar, ad, 30, true, false, {}));
        s->addWidget(adEtiketi(12.6), 1);
        s->addWidget(new IkonEtiketi(Ikon{0xf141}, 13, kGri));
        d->addWidget(bas);
        d->addWidget(kutuSar);
        auto *ey = new QWidget;
        auto *es = satir(ey, {10, 8, 10, 4});
        for (const char32_t k : {char32_t(0xf004), char32_t(0xf075), char32_t(0xf1d8)})
            es->addWidget(
                new IkonEtiketi(Ikon{k, IkonStili::Cizgi}, 16, QColor::fromRgba(Tema::Palet::gri900)));
        es->addStretch(1);
        es->addWidget(
            new IkonEtiketi(Ikon{0xf02e, IkonStili::Cizgi}, 16, QColor::fromRgba(Tema::Palet::gri900)));
        d->addWidget(ey);
        // Instagram puts the account name before the caption, so it is stored for guncelle, which
        // writes the label anew on each keystroke.
        metinAdi_ = ad;
        metinRengi_ = djStil(QStringLiteral("{instagramBaglanti}"));
        auto *m = altyazi(ad, girdi_.metin, metinRengi_, 6);
        metinEtiketi_ = m;
        m->setContentsMargins(10, 2, 10, 0);
        d->addWidget(m);
        auto *z = etiket(QStringLiteral("Şimdi"), Tema::Palet::gri400, 10.5);
        z->setContentsMargins(10, 4, 10, 10);
        d->addWidget(z);
    } else if (sekme_ == u"facebook" && feed) {
        const auto [s, ads] = yazarSatiri(34, false);
        ads->addWidget(simdiSatiri());
        s->addWidget(new IkonEtiketi(Ikon{0xf141}, 13, kGri));
        metinVeMedya(QStringLiteral("{facebook}"), 6);
        d->addWidget(eylemler({{0xf164, QStringLiteral("Beğen")},
                               {0xf075, QStringLiteral("Yorum Yap")},
                               {0xf064, QStringLiteral("Paylaş")}}));
    } else if (sekme_ == u"linkedin") {
        const auto [s, ads] = yazarSatiri(36, true);
        ads->addWidget(etiket(QStringLiteral("Takipçiler"), Tema::Palet::gri500, 11));
        ads->addWidget(simdiSatiri());
        s->addWidget(etiket(QStringLiteral("+ Takip et"), Tema::Palet::linkedin, 12, true));
        metinVeMedya(QStringLiteral("{linkedin}"), 5);
        d->addWidget(eylemler({{0xf164, QStringLiteral("Beğen")},
                               {0xf075, QStringLiteral("Yorum")},
                               {0xf079, QStringLiteral("Paylaş")},
                               {0xf1d8, QStringLiteral("Gönder")}}));
    } else {
        // A story or reel on Instagram or Facebook is the box alone; name and caption, where
        // shown, are painted by its overlays.
        d->addWidget(kutuSar);
    }
    cerceveDizi_->addWidget(icerik_);
    dipNot_->setText(
        tur == u"story" && sekme_ == u"instagram"
            ? QStringLiteral("Hikayede açıklama metni görünmez. Görünüm yaklaşıktır; son hâli platform "
                             "belirler.")
            : QStringLiteral("Görünüm yaklaşıktır; son hâli platform belirler."));
}

} // namespace tarvix
